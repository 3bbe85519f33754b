#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// One SQLite connection of the data module. It opens only a database file that
// exists (never creates one), registers the SQL functions the statements rely
// on, and can attach a second file by absolute path.
class Connection
{
public:
    explicit Connection(const QString &connectionName);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens the file at `path` (for reading only when `readOnly`); on failure
    // returns false with the engine's words.
    bool open(const QString &path, QString *error = nullptr, bool readOnly = false);
    // Attaches another existing database file under `schemaName`.
    bool attach(const QString &path, const QString &schemaName, QString *error = nullptr);
    // Closes the connection; afterwards no journal file is left beside the file.
    void close();

    bool isOpen() const;
    bool isReadOnly() const { return m_readOnly; }
    QString name() const { return m_name; }
    QString path() const { return m_path; }
    QSqlDatabase database() const;

    // Prepares `statement`, binds `values` in order and runs it, forward only.
    // Throws DataError with the engine's words when either step fails.
    QSqlQuery run(const QString &statement, const QVariantList &values = {}) const;

    // A file URI that opens an existing file for reading and writing only.
    static QString existingFileUri(const QString &path);

private:
    QString m_name;
    QString m_path;
    bool m_readOnly = false;
};
