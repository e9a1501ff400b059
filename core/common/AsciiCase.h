#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Comparisons of the ad's 8-bit text where only ASCII letters have a case: HTML's tag and
// attribute names, and the schemes of addresses. Bytes of other characters compare as they are,
// whatever the C locale says of them.
inline char asciiLowered(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

inline std::string asciiLowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& ch : lower)
        ch = asciiLowered(ch);
    return lower;
}

inline bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return asciiLowered(a) == asciiLowered(b); });
}

inline bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && startsWithIgnoringCase(a, b);
}
