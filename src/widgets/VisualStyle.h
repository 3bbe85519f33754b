#pragma once

class QApplication;

namespace VisualStyle {

// The program's look over the whole application: the Cyan Night style sheet,
// and Tahoma, which the windows were designed with, where Wine's copy is
// installed.
void apply(QApplication &app);

} // namespace VisualStyle
