/*
 * Gives every tool the same command-line front end. The constructor registers -h/--help and
 * --version and ignores SIGXFSZ. parse() runs the wrapped parser and answers those two options
 * itself, and the tool then reads its own options and positional arguments through it. parse must
 * run before usageError, helpText or versionText, because they print m_name, which is taken from
 * the first argument and stays empty until then. adviceFor and noDataFiles are static texts for
 * failures and empty data folders and need no parser.
 */
#include "ToolCommandLine.h"

#include "ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <cstdio>

ToolCommandLine::ToolCommandLine(const QStringList &synopsis, const QString &description)
    : m_synopsis(synopsis), m_description(description)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(SORTEIRA_VERSION));
    // A write past the file-size limit (ulimit -f) fails as any write does,
    // and the tool reports it, instead of ending at once without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // The parser's own help and version options would add -?, -v and
    // --help-all; these are the two every program of Sorteira answers.
    m_parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                        QStringLiteral("Print this help and end.")});
    // Only a long name, so "-v" is not taken.
    m_parser.addOption(
        {QStringLiteral("version"), QStringLiteral("Print the version and build and end.")});
}

std::optional<int> ToolCommandLine::parse(const QStringList &arguments)
{
    // The first argument is the program's path, so "/usr/bin/sorteira-datafile" names the tool
    // "sorteira-datafile"; an empty list keeps the previous name.
    if (!arguments.isEmpty())
        m_name = QFileInfo(arguments.first()).fileName();
    // An unknown option or a missing option value goes through usageError and ends with
    // UsageError, 2.
    if (!m_parser.parse(arguments))
        return usageError(m_parser.errorText());
    // Help is checked first, so when both options are given only the help is printed.
    if (m_parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(helpText()), stdout);
        return 0;
    }
    if (m_parser.isSet(QStringLiteral("version"))) {
        std::printf("%s\n", qPrintable(versionText()));
        return 0;
    }
    // Nothing to end with: the caller goes on to check its own options and arguments.
    return std::nullopt;
}

int ToolCommandLine::usageError(const QString &problem) const
{
    // For an unknown command x this prints "sorteira-datafile: unknown command 'x'." followed by
    // the hint line.
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", qPrintable(m_name),
                 qPrintable(problem), qPrintable(m_name));
    return UsageError;
}

QString ToolCommandLine::helpText() const
{
    QString text = QStringLiteral("Usage:\n");
    for (const QString &form : m_synopsis)
        text += QStringLiteral("  ") + m_name + QLatin1Char(' ') + form + QLatin1Char('\n');
    text += QLatin1Char('\n') + m_description + QStringLiteral("\n\nOptions:\n");
    // The parser's own list of options, without its usage line.
    const QString own = m_parser.helpText();
    // 9 is the length of "Options:\n", so mid() starts right after that heading; when the heading
    // is missing, the parser's whole text is appended.
    const qsizetype at = own.indexOf(QStringLiteral("Options:\n"));
    text += at >= 0 ? own.mid(at + 9) : own;
    return text;
}

QString ToolCommandLine::versionText() const
{
    return QStringLiteral("%1 %2 (build %3)")
        .arg(m_name, QStringLiteral(SORTEIRA_VERSION))
        .arg(SORTEIRA_BUILD);
}

QString ToolCommandLine::adviceFor(const QString &details)
{
    // Lower-cased once so every word matches in any case. The groups are tried in order (space,
    // damage, lock, permission), and the first hit decides: "database or disk is full" gets the
    // space advice and "database is locked" gets the lock advice.
    const QString d = details.toLower();
    auto any = [&d](std::initializer_list<const char *> words) {
        for (const char *w : words)
            if (d.contains(QLatin1String(w)))
                return true;
        return false;
    };
    if (any({"full", "no space", "too large", "disk i/o", "quota"}))
        return QStringLiteral("Free some space on the disk (or raise the file-size limit) and try "
                              "again.");
    if (any({"malformed", "not a database", "damaged", "corrupt"}))
        return QStringLiteral("A stored file is damaged: restore a backup with the program "
                              "(Ficheiro, Restaurar).");
    if (any({"locked", "busy", "is running"}))
        return QStringLiteral("Another program is using the data files: close Sorteira and try "
                              "again.");
    if (any({"permission", "read-only", "readonly", "access"}))
        return QStringLiteral("The data folder cannot be written: check its permissions.");
    return QStringLiteral("Try again; if it fails again, keep the files as they are and report "
                          "the details below.");
}

QString ToolCommandLine::noDataFiles(const QString &folder)
{
    const QString shown = QDir::toNativeSeparators(folder);
    // When the folder is the one the program uses by default, starting the program creates the
    // files. For any other folder the text names init with that folder, or SORTEIRA_HOME.
    if (ProgramPaths::forFolder(folder).programFolder ==
        ProgramPaths::fromEnvironment().programFolder)
        return QStringLiteral("There are no data files in %1 yet. Start Sorteira once, which "
                              "creates them, or run 'sorteira-datafile init'.")
            .arg(shown);
    return QStringLiteral("There are no data files in %1 yet. Run 'sorteira-datafile init %1' "
                          "to create them, or start Sorteira once with SORTEIRA_HOME=%1.")
        .arg(shown);
}
