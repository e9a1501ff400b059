#pragma once

#include <QString>

#include <string>

// The entries are 8-bit text in the locale's encoding; the database holds them as Unicode text,
// so that its word search sees letters on every platform. The window makes the entries from
// Unicode text, so the way back gives the same bytes.
inline QString toStoredText(const std::string& text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string fromStoredText(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}
