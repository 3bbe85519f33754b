/*
 * Shows start-up and exit messages as Qt message boxes, on the error output, or both, as chosen by
 * SORTEIRA_MESSAGES at each call. Every text goes through `lines`, which turns its "\r" breaks
 * into "\n". Every box runs modally through `exec`, which records it in `g_open` so that `dismiss`
 * can close it while it waits. The two settings messages share one dialog layout with a fixed
 * "More Information" part.
 */
#include "StartupMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <cstdio>

namespace StartupMessages {

namespace {

// The message box waiting for a click, for `dismiss`.
QPointer<QMessageBox> g_open;

enum class Mode
{
    Box,
    StandardError,
    Echo
};

Mode mode()
{
    // The variable is read on each call, so a change takes effect at the next message; any value
    // other than the two below, unset included, gives boxes.
    const QString value = qEnvironmentVariable("SORTEIRA_MESSAGES");
    if (value == QLatin1String("stderr"))
        return Mode::StandardError;
    if (value == QLatin1String("echo"))
        return Mode::Echo;
    return Mode::Box;
}

QString lines(QString text)
{
    // Example: "a\rb" becomes "a\nb"; the argument is a copy, so the caller's text keeps its "\r".
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void toStandardError(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    // Flushed at once so that a test reading the error output sees the line before the following
    // box blocks.
    std::fflush(stderr);
}

void exec(QMessageBox &box)
{
    // The QPointer turns null by itself when the box is destroyed, so `dismiss` cannot reach a box
    // that has gone.
    g_open = &box;
    box.exec();
    g_open = nullptr;
}

// The task dialog of the settings file: caption, title, one "Close" button
// and the "More Information" part.
void showSettingsDialog(const QString &text)
{
    const QString more = QStringLiteral("The default settings will be used.\r"
                                        "The file will be created when you restart the program.");
    if (mode() != Mode::Box)
        toStandardError(QStringLiteral("Sorteira: Attention: ") + lines(text) + QLatin1Char('\n') +
                        lines(more));
    if (mode() == Mode::StandardError)
        return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Sorteira"),
                    QStringLiteral("<b>Attention</b>"));
    box.setInformativeText(lines(text));
    box.setDetailedText(lines(more));
    box.addButton(QStringLiteral("Close"), QMessageBox::AcceptRole);
    // The details button reads "More Information".
    for (QAbstractButton *button : box.buttons())
        if (box.buttonRole(button) == QMessageBox::ActionRole)
            button->setText(QStringLiteral("More Information"));
    exec(box);
}

} // namespace

// In echo mode the text is written first and the box shown afterwards; the details line is added
// only when details are given.
void show(Kind kind, const QString &caption, const QString &text, const QString &details)
{
    if (mode() != Mode::Box)
        toStandardError(caption + QStringLiteral(": ") + lines(text) +
                        (details.isEmpty() ? QString() : QLatin1Char('\n') + lines(details)));
    if (mode() == Mode::StandardError)
        return;
    QMessageBox box(kind == Kind::Information ? QMessageBox::Information
                    : kind == Kind::Warning   ? QMessageBox::Warning
                                              : QMessageBox::Critical,
                    caption, lines(text), QMessageBox::Ok);
    if (!details.isEmpty()) {
        box.setDetailedText(lines(details));
        for (QAbstractButton *button : box.buttons())
            if (box.buttonRole(button) == QMessageBox::ActionRole)
                button->setText(QCoreApplication::translate("StartupMessages", "Mais detalhes"));
    }
    exec(box);
}

void notifyReady()
{
    if (mode() != Mode::Box)
        toStandardError(QStringLiteral("Sorteira: ready"));
}

void showSettingsMissing()
{
    showSettingsDialog(QStringLiteral("File 'sets.dll' was not founded on computer.\r"
                                      "Please, do not change nor delete the file!"));
}

void showSettingsReplaced()
{
    showSettingsDialog(QStringLiteral("File 'sets.dll' could not be read: it is damaged or was "
                                      "written with another pass phrase.\r"
                                      "Please, do not change nor delete the file!"));
}

void dismiss()
{
    if (g_open)
        g_open->done(QMessageBox::Close);
}

} // namespace StartupMessages
