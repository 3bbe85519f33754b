#pragma once

#include <QColor>

// The designed text colours, lightened where the designed tone would not
// read on the program's dark surface (#12323F): each keeps its hue and
// stands out from the surface by at least 4.5 to 1.
namespace SurfaceColours {

inline const QColor Maroon(255, 140, 140);
inline const QColor Fuchsia(255, 110, 255);
inline const QColor Navy(150, 170, 255);
inline const QColor Blue(120, 160, 255);
inline const QColor Green(80, 200, 80);
inline const QColor Red(255, 110, 110);

} // namespace SurfaceColours
