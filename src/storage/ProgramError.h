#pragma once

#include <QString>

#include <stdexcept>

// The program's one error type: a failure on one of its files or in the
// database, with a message in words that names what failed. Windows let it
// reach the application's error box; start-up and exit catch it themselves.
class ProgramError : public std::runtime_error
{
public:
    // `forUser`: the message is already in the user's words, to be shown as
    // it is; otherwise it is the technical text (often the engine's), shown
    // under the details of a message that says what failed.
    explicit ProgramError(const QString &message, bool forUser = false)
        : std::runtime_error(message.toStdString()), m_message(message), m_forUser(forUser)
    {
    }
    QString message() const { return m_message; }
    bool isForUser() const { return m_forUser; }

private:
    QString m_message;
    bool m_forUser = false;
};

// The names the throw sites use: a file of the program, or the database.
using FileError = ProgramError;
using DataError = ProgramError;
