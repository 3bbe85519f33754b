#pragma once

#include <QString>

#include <stdexcept>

// An input/output error on one of the program's files; the message names it.
class FileError : public std::runtime_error
{
public:
    explicit FileError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};
