#include "ToolCommandLine.h"

#include <QCoreApplication>

#include <cstdio>

ToolCommandLine::ToolCommandLine(const QStringList &synopsis, const QString &description)
    : m_synopsis(synopsis), m_description(description)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(SORTEIRA_VERSION));
    // The parser's own help and version options would add -?, -v and
    // --help-all; these are the two every program of Sorteira answers.
    m_parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                        QStringLiteral("Print this help and end.")});
    m_parser.addOption(
        {QStringLiteral("version"), QStringLiteral("Print the version and build and end.")});
}

std::optional<int> ToolCommandLine::parse(const QStringList &arguments)
{
    if (!m_parser.parse(arguments))
        return usageError(m_parser.errorText());
    if (m_parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(helpText()), stdout);
        return 0;
    }
    if (m_parser.isSet(QStringLiteral("version"))) {
        std::printf("%s\n", qPrintable(versionText()));
        return 0;
    }
    return std::nullopt;
}

int ToolCommandLine::usageError(const QString &problem) const
{
    const QString name = QCoreApplication::applicationName();
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", qPrintable(name),
                 qPrintable(problem), qPrintable(name));
    return UsageError;
}

QString ToolCommandLine::helpText() const
{
    const QString name = QCoreApplication::applicationName();
    QString text = QStringLiteral("Usage:\n");
    for (const QString &form : m_synopsis)
        text += QStringLiteral("  ") + name + QLatin1Char(' ') + form + QLatin1Char('\n');
    text += QLatin1Char('\n') + m_description + QStringLiteral("\n\nOptions:\n");
    // The parser's own list of options, without its usage line.
    const QString own = m_parser.helpText();
    const qsizetype at = own.indexOf(QStringLiteral("Options:\n"));
    text += at >= 0 ? own.mid(at + 9) : own;
    return text;
}

QString ToolCommandLine::versionText()
{
    return QStringLiteral("%1 %2 (build %3)")
        .arg(QCoreApplication::applicationName(), QStringLiteral(SORTEIRA_VERSION))
        .arg(SORTEIRA_BUILD);
}
