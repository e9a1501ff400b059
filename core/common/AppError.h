#pragma once

#include <QString>

#include <stdexcept>

// An error a command raises to end itself; the guard around the command shows its message.
class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
