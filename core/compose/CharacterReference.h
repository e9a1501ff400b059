#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// An HTML character reference ("&amp;", "&eacute;", "&#233;", "&#xE9;") at the start of TEXT.
struct CharacterReference
{
    // How many bytes of TEXT it takes, the ";" included.
    std::size_t length;
    // The character it stands for, in UTF-8 (the ad's text on this system).
    std::string character;
};

// None when TEXT does not start with a reference this reader knows: numeric ones, and the named
// ones of HTML 4 for Latin-1 and common punctuation.
std::optional<CharacterReference> characterReferenceAt(std::string_view text);
