#pragma once

#include <QString>

#include <optional>

// "shipping.cfg" in the given folder: the executable's folder in the program, a temporary one in
// tests. Texts here use "\n" line breaks, as the memo does; the file uses CR LF.
QString ShippingFilePath(const QString& directory);

// The stored text, or nothing when the file is missing or cannot be read whole.
std::optional<QString> LoadShippingText(const QString& directory);

// Replaces the file with the text in one atomic step. False when that failed; the old file is
// then left exactly as it was.
bool SaveShippingText(const QString& directory, const QString& text);
