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
    };

    Kind kind = Kind::Remove;
    // What the fix's button says ("Remove <script>").
    QString label;
    EntryEdit edit;
    // UseHttps: the picture's address now, and the one the fix gives it.
    std::string plainAddress;
    std::string secureAddress;

    bool operator==(const ListingFix&) const = default;
};
