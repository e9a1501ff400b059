#pragma once

#include <QString>

#include <string>
#include <string_view>

// The ad and its entries are 8-bit text in the locale's encoding (UTF-8 on Linux): the composer,
// the clipboard and the history take them so. The controls hold Unicode text, and the way back
// gives the same bytes.
inline std::string toAdText(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

inline QString fromAdText(std::string_view text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}
