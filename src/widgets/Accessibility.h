#pragma once

class QWidget;

namespace Accessibility {

// Gives every control under `root` that has no accessible name one: its
// caption without the "&" marks, or for a picture button its hint. Labels
// keep their text as their name.
void nameControls(QWidget *root);

} // namespace Accessibility
