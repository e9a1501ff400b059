/*
 * Applies an edit in one pass over the old text, copying what lies between the changes and giving
 * up at the first change that does not fit.
 */
#include "core/listing/EntryEdit.h"

std::optional<std::string> editedText(std::string_view text, const EntryEdit& edit)
{
    std::string result;
    result.reserve(text.size());
    std::size_t copied = 0;
    for (const TextChange& change : edit.changes) {
        // The range tests come first because substr throws when begin lies past the end.
        if (change.begin < copied || change.end < change.begin || change.end > text.size() ||
            text.substr(change.begin, change.end - change.begin) != change.replaced)
            return std::nullopt;
        result.append(text.substr(copied, change.begin - copied));
        result += change.replacement;
        copied = change.end;
    }
    result.append(text.substr(copied));
    return result;
}
