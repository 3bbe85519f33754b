#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

// The command-line conventions every program of Sorteira follows: -h/--help
// prints the usage to the standard output and ends with 0, --version prints
// the version and build, and a usage error names the problem and a one-line
// hint on the error output and ends with 2. A write past the file-size
// limit is a failed write to report, not the end of the tool.
class ToolCommandLine
{
public:
    static constexpr int UsageError = 2;

    // `synopsis` lists the forms of the command, one a line, without the
    // program's name; `description` follows it in the help.
    ToolCommandLine(const QStringList &synopsis, const QString &description);

    QCommandLineParser &parser() { return m_parser; }
    void addOption(const QCommandLineOption &option) { m_parser.addOption(option); }

    // Parses the program's arguments, its own path first; it needs no
    // application object, so a tool can answer before it sets one up.
    // Returns the status to end with after
    // --help, --version or an unknown option; nothing when the program goes on.
    std::optional<int> parse(const QStringList &arguments);

    bool isSet(const QString &name) const { return m_parser.isSet(name); }
    QString value(const QString &name) const { return m_parser.value(name); }
    QStringList positionalArguments() const { return m_parser.positionalArguments(); }

    // Says `problem` and the hint on the error output; returns UsageError.
    int usageError(const QString &problem) const;

    QString helpText() const;

    // What a person can do about a failure whose technical text is
    // `details`: free disk space, close the program, restore a backup...
    static QString adviceFor(const QString &details);
    QString versionText() const;

    // What to say when the data folder `folder` holds no data files yet:
    // that, and how to make them (the program's first start, or the data
    // tool's init). Nothing has been created in it.
    static QString noDataFiles(const QString &folder);

private:
    QCommandLineParser m_parser;
    QStringList m_synopsis;
    QString m_description;
    QString m_name;
};
