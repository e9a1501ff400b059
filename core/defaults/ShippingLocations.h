#pragma once

#include <QString>

#include <optional>

// Where the shipping text is kept. Beside the program, as a portable copy always has it (and
// where an administrator may put a default for everyone); and the user's own copy in the
// program's data folder, which takes over once the program's folder cannot be written, as with
// a program installed for all users.
struct ShippingLocations
{
    QString programFolder;
    // Empty: the user has no copy of their own, and nothing is saved anywhere else.
    QString userFolder;
};

// The user's own copy when it exists, else the one beside the program; nothing when the file
// chosen is missing or cannot be read whole.
std::optional<QString> loadShippingTextFrom(const ShippingLocations& locations);

// How saving the shipping text went: where it could not be written, and why (the file tried
// last, when it was saved nowhere).
struct ShippingSaveOutcome
{
    bool saved = false;
    QString failedFile;
    QString reason;

    explicit operator bool() const { return saved; }
};

// To the user's own copy when it exists; else beside the program, and when that folder cannot be
// written, to the user's own copy.
ShippingSaveOutcome saveShippingTextTo(const ShippingLocations& locations, const QString& text);
