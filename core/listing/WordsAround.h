#pragma once

#include <QString>

#include <cstddef>
#include <string_view>

// The words of TEXT around its bytes from BEGIN to END, on one line, for a finding to show where
// the problem is: a few words either side, whole words only, "…" where the text goes on. A long
// problem is shortened in its middle.
QString wordsAround(std::string_view text, std::size_t begin, std::size_t end);
