#pragma once

#include "Sounds.h"

#include <QString>

class QWidget;

// The one message box every window uses: the window's caption and text, the
// buttons "Sim", "Não", "Cancelar", "Ok" in the interface language, a type and
// a sound. Information and warnings play "okay", questions "ding-dong".
namespace MessageBoxes {

enum class Type
{
    Information,
    Warning,
    Error,
    Confirmation
};
enum Button
{
    NoButton = 0x0,
    Ok = 0x1,
    Yes = 0x2,
    No = 0x4,
    Cancel = 0x8
};

// Shows the box modally and returns the button chosen (Cancel when closed).
// "\r" in the text stands for a line break. `sound` -1 plays the type's sound.
// `defaultButton` is the answer Enter gives; questions that delete or discard
// name their safe answer here. Without a "Cancelar" button it is also the
// answer of Escape and of closing the box, so that no key dismisses such a
// question with the destructive answer. NoButton keeps the usual choice
// ("Sim" or "Ok" on Enter, "Cancelar" or "Não" on Escape). `details`, when
// not empty, is the technical text behind "Mais detalhes".
Button show(QWidget *parent, const QString &caption, const QString &text, Type type,
            int buttons = Ok, int sound = -1, Button defaultButton = NoButton,
            const QString &details = QString());

// The usual boxes: information and warnings with "Ok" and the sound "okay".
void inform(QWidget *parent, const QString &caption, const QString &text);
void warn(QWidget *parent, const QString &caption, const QString &text);

// A question with "Sim" and "Não" and the sound "ding-dong"; true for "Sim".
// Enter, Escape and closing the box give `safe`, "Não" unless the question
// is harmless either way and says "Sim".
bool ask(QWidget *parent, const QString &caption, const QString &text, Button safe = No);

// A question with "Sim", "Não" and "Cancelar"; Enter gives `safe`, Escape and
// closing the box "Cancelar".
Button askOrCancel(QWidget *parent, const QString &caption, const QString &text, Button safe = No);

// An error box for a failure: the text in words, the technical text behind
// "Mais detalhes" when there is one.
void showFailure(QWidget *parent, const QString &caption, const QString &text,
                 const QString &details);

} // namespace MessageBoxes
