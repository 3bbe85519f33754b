#pragma once

#include <QString>

#include <stdexcept>

// An error raised by the database engine or the dataset layer. Windows let it
// reach the application's error box; start-up and exit catch it themselves.
class DataError : public std::runtime_error
{
public:
    explicit DataError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};
