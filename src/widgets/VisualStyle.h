#pragma once

#include <QString>

class QApplication;
class QWidget;

namespace VisualStyle {

// The program's look over the whole application: the Cyan Night style sheet,
// and Tahoma, which the windows were designed with, where Wine's copy is
// installed.
void apply(QApplication &app);
// The text of that style sheet; empty when it cannot be read.
QString styleSheet();

// The placeholder of a field or selector ("[seleccione o ano]") in a colour
// that reads on the fields' light surface: a style sheet writes it in the
// text colour at half strength, and sets that again whenever it polishes.
void keepPlaceholderReadable(QWidget *field);

} // namespace VisualStyle
