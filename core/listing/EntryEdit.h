#pragma once

#include "core/listing/AdEntry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One change in an entry's 8-bit text: the bytes from BEGIN to END, which held REPLACED when the
// change was worked out, become REPLACEMENT.
struct TextChange
{
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string replaced;
    std::string replacement;

    bool operator==(const TextChange&) const = default;
};

// A change of one of the seller's entries, made in the entry as one step the seller can undo.
// Its changes come in the order of the text and do not overlap.
struct EntryEdit
{
    AdEntry entry = AdEntry::Description;
    std::vector<TextChange> changes;

    bool operator==(const EntryEdit&) const = default;
};

// TEXT with EDIT made, or none when TEXT no longer holds what the edit replaces (the seller typed
// on since the edit was worked out).
std::optional<std::string> editedText(std::string_view text, const EntryEdit& edit);
