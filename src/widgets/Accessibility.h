#pragma once

class QLabel;
class QString;
class QWidget;

namespace Accessibility {

// Puts the toolbar buttons under `root` in the Tab order, and gives every
// control under `root` that has no accessible name one: its
// caption without the "&" marks, or for a picture button its hint. Labels
// with a text are left without a fixed name, so what assistive technology
// reads follows their text. Grids and lists give Tab to the next control,
// and toolbar buttons take it. Also installs the tool button interface below.
void nameControls(QWidget *root);

// `label` names `control`: it becomes the control's buddy, and the control's
// accessible name is the label's text without "&" marks and closing colon.
// A control that is itself a label (a figure) reads as that caption and its
// own text, "caption: figure", with the figure as its value.
void nameAfter(QWidget *control, QLabel *label);

// `figure` shows a figure that `caption` describes: assistive technology
// reads "caption: figure", and the figure as its value, whatever it shows.
void nameFigure(QLabel *figure, const QString &caption);

// Tool buttons (toolbars, arrows, number and star buttons, navigation) get an
// accessible interface whose press and toggle actions click the button from
// the event loop: the request returns at once, even when the command behind
// the button asks a question or opens a dialog. Idempotent; needs the
// application object.
void install();

} // namespace Accessibility
