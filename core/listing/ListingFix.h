#pragma once

#include "core/listing/EntryEdit.h"

#include <QString>

#include <string>

// What a finding offers to put right: an edit of the seller's own entry, never of the HTML the
// program writes around it.
struct ListingFix
{
    enum class Kind {
        // Takes out an active element or attribute.
        Remove,
        // Gives a picture by https:// instead of http://. Made only once the https address has
        // been seen to show the same picture as PLAIN_ADDRESS.
        UseHttps,
        // Puts a mobile summary at the start of the description, for the seller to edit.
        AddSummary,
        // Writes a '<' that starts no tag as "&lt;", which shows the same.
        EscapeLessThan,
        // Uploads the photo at PHOTO_PATH and gives its web address in place of the picture
        // entry's text (which EDIT holds as the text it replaces). The photo upload makes it, and
        // changes the entry only once the address is seen to show the uploaded file.
        UploadPhoto,
    };

    Kind kind = Kind::Remove;
    // What the fix's button says ("Remove <script>").
    QString label;
    EntryEdit edit;
    // UseHttps: the picture's address now, and the one the fix gives it.
    std::string plainAddress;
    std::string secureAddress;
    // UploadPhoto: the photo on this computer.
    QString photoPath;

    bool operator==(const ListingFix&) const = default;
};
