/*
 * Builds one QMessageBox per call. Type chooses the icon; only the requested buttons are added,
 * from a fixed table in the order Sim, Não, Ok, Cancelar, and each widget is mapped to its Button
 * value. The Enter and Escape buttons are then chosen from that map, the sound plays, and the box
 * runs modally. The answer is the clicked widget looked up in the map.
 */
#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace MessageBoxes {

Button show(QWidget *parent, const QString &caption, const QString &text, Type type, int buttons,
            int sound, Button defaultButton, const QString &details)
{
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (type) {
    case Type::Information:
        icon = QMessageBox::Information;
        break;
    case Type::Warning:
        icon = QMessageBox::Warning;
        break;
    case Type::Error:
        icon = QMessageBox::Critical;
        break;
    case Type::Confirmation:
        icon = QMessageBox::Question;
        break;
    }
    QString body = text;
    // "\r" in callers' text stands for a line break.
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon, caption, body, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    struct Choice
    {
        Button button;
        const char *text;
        QMessageBox::ButtonRole role;
    };
    // Texts are only marked for translation here and translated when added; the source text, with
    // '&' removed, names the button's object, so the name stays the same in every language.
    static const Choice choices[] = {
        {Yes, QT_TRANSLATE_NOOP("MessageBoxes", "&Sim"), QMessageBox::YesRole},
        {No, QT_TRANSLATE_NOOP("MessageBoxes", "&Não"), QMessageBox::NoRole},
        {Ok, QT_TRANSLATE_NOOP("MessageBoxes", "Ok"), QMessageBox::AcceptRole},
        {Cancel, QT_TRANSLATE_NOOP("MessageBoxes", "Cancelar"), QMessageBox::RejectRole},
    };
    QHash<QAbstractButton *, Button> byWidget;
    for (const Choice &c : choices) {
        if (!(buttons & c.button))
            continue;
        QPushButton *b = box.addButton(QCoreApplication::translate("MessageBoxes", c.text), c.role);
        b->setObjectName(QString::fromUtf8(c.text).remove(QLatin1Char('&')));
        byWidget.insert(b, c.button);
    }
    // When `buttons` holds no known bit, 0 for instance, an Ok button is added so the box can
    // still be closed.
    if (byWidget.isEmpty())
        byWidget.insert(box.addButton(QCoreApplication::translate("MessageBoxes", "Ok"),
                                      QMessageBox::AcceptRole),
                        Ok);
    if (!details.isEmpty()) {
        QString more = details;
        more.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        box.setDetailedText(more);
        // Setting detailed text makes QMessageBox add its own button with ActionRole, and this
        // table adds none with that role, so only that button is renamed.
        for (QAbstractButton *button : box.buttons())
            if (box.buttonRole(button) == QMessageBox::ActionRole)
                button->setText(QCoreApplication::translate("StartupMessages", "Mais detalhes"));
    }
    if (buttons & Cancel)
        box.setEscapeButton(byWidget.key(Cancel));
    // A default that was not among the added buttons, NoButton included, finds no widget, and Qt's
    // own default choice stands.
    if (QAbstractButton *safe = byWidget.key(defaultButton, nullptr)) {
        box.setDefaultButton(qobject_cast<QPushButton *>(safe));
        // Without Cancel, Escape and closing give the safe answer instead of a destructive one.
        if (!(buttons & Cancel))
            box.setEscapeButton(safe);
    }

    // A negative sound means the type's sound: "ding-dong" for questions, "okay" for all other
    // types.
    if (sound < 0)
        sound = type == Type::Confirmation ? Sounds::DingDong : Sounds::Okay;
    Sounds::play(sound);
    box.exec();
    // A clicked widget not found in the map gives Cancel when that button was offered, else Ok.
    return byWidget.value(box.clickedButton(), (buttons & Cancel) ? Cancel : Ok);
}

void inform(QWidget *parent, const QString &caption, const QString &text)
{
    show(parent, caption, text, Type::Information, Ok, Sounds::Okay);
}

void warn(QWidget *parent, const QString &caption, const QString &text)
{
    show(parent, caption, text, Type::Warning, Ok, Sounds::Okay);
}

bool ask(QWidget *parent, const QString &caption, const QString &text, Button safe)
{
    // Only "Sim" gives true; "Não", Escape and closing all give false unless `safe` is Yes.
    return show(parent, caption, text, Type::Confirmation, Yes | No, Sounds::DingDong, safe) == Yes;
}

Button askOrCancel(QWidget *parent, const QString &caption, const QString &text, Button safe)
{
    return show(parent, caption, text, Type::Confirmation, Yes | No | Cancel, Sounds::DingDong,
                safe);
}

void showFailure(QWidget *parent, const QString &caption, const QString &text,
                 const QString &details)
{
    show(parent, caption, text, Type::Error, Ok, Sounds::Okay, NoButton, details);
}

} // namespace MessageBoxes
