#pragma once

#include <QString>

#include <optional>

// "shipping.cfg" in the given folder: the executable's folder in the program, a temporary one in
// tests. Texts here use "\n" line breaks, as the memo does; the file uses CR LF.
QString shippingFilePath(const QString& directory);

// The stored text, or nothing when the file is missing or cannot be read whole. Only a regular
// file is read, through a link only under the rule of core/common/OwnedFile.h.
std::optional<QString> loadShippingText(const QString& directory);

enum class ShippingSave {
    Saved,
    // The file could not be created: the folder cannot be written (or does not exist).
    NotCreated,
    // It was created but not every byte reached the disk.
    NotWritten,
};

// How a save ended, and why when the text was not saved. Where it stopped decides whether the
// user's own copy is tried next (see ShippingLocations.h).
struct ShippingSaveResult
{
    ShippingSave stage = ShippingSave::Saved;
    QString reason;

    explicit operator bool() const { return stage == ShippingSave::Saved; }
};

// Replaces the file with the text in one atomic step. When that fails, the old file is left
// exactly as it was. What OwnedFile::mayReplace refuses is NotCreated.
ShippingSaveResult saveShippingText(const QString& directory, const QString& text);
