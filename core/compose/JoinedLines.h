#pragma once

#include <optional>
#include <string>
#include <string_view>

// The way back from the line-joining rule: a multi-line text whose lines, joined as the composer
// joins them after a ">", give JOINED. Several texts give the same joined form (a blank between
// two lines, or inside one line); the reading keeps each paragraph on one line and reads a "<p>"
// as an empty line wherever it can be one. Lines are separated by "\n". None when no text the
// composer would write (one with something other than blanks and control characters) gives it.
std::optional<std::string> splitJoinedLines(std::string_view joined);
