#include "StartupMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace StartupMessages {

static bool toStandardError()
{
    return qEnvironmentVariable("SORTEIRA_MESSAGES") == QLatin1String("stderr");
}

static QString lines(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void show(Kind kind, const QString &caption, const QString &text)
{
    if (toStandardError()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(lines(text)));
        std::fflush(stderr);
        return;
    }
    QMessageBox box(kind == Kind::Information ? QMessageBox::Information
                    : kind == Kind::Warning   ? QMessageBox::Warning
                                              : QMessageBox::Critical,
                    caption, lines(text), QMessageBox::Ok);
    box.exec();
}

void notifyReady()
{
    if (toStandardError()) {
        std::fprintf(stderr, "Sorteira: ready\n");
        std::fflush(stderr);
    }
}

void showSettingsMissing()
{
    const QString text = QStringLiteral("File 'sets.dll' was not founded on computer.\r"
                                        "Please, do not change nor delete the file!");
    const QString more = QStringLiteral("The default settings will be used.\r"
                                        "The file will be created when you restart the program.");
    if (toStandardError()) {
        std::fprintf(stderr, "Sorteira: Attention: %s\n%s\n", qPrintable(lines(text)),
                     qPrintable(lines(more)));
        std::fflush(stderr);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Sorteira"),
                    QStringLiteral("<b>Attention</b>"));
    box.setInformativeText(lines(text));
    box.setDetailedText(lines(more));
    box.addButton(QStringLiteral("Close"), QMessageBox::AcceptRole);
    // The details button reads "More Information".
    for (QAbstractButton *button : box.buttons())
        if (box.buttonRole(button) == QMessageBox::ActionRole)
            button->setText(QStringLiteral("More Information"));
    box.exec();
}

} // namespace StartupMessages
