#pragma once

#include <QString>

class QApplication;

namespace VisualStyle {

// The program's look over the whole application: the Cyan Night style sheet,
// and Tahoma, which the windows were designed with, where Wine's copy is
// installed.
void apply(QApplication &app);
// The text of that style sheet; empty when it cannot be read.
QString styleSheet();

} // namespace VisualStyle
