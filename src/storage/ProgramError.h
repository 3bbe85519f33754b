#pragma once

#include <QString>

#include <stdexcept>

// The program's one error type: a failure on one of its files or in the
// database, with a message in words that names what failed. Windows let it
// reach the application's error box; start-up and exit catch it themselves.
class ProgramError : public std::runtime_error
{
public:
    explicit ProgramError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The names the throw sites use: a file of the program, or the database.
using FileError = ProgramError;
using DataError = ProgramError;
