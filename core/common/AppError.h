#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

// An error a command raises to end itself; the guard around the command shows its message. Its
// text is UTF-8, as every exception's text in the program is.
class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The text of any exception, for a person to read.
inline QString errorText(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}
