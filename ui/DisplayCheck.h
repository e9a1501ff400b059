#pragma once

#include <optional>
#include <string>
#include <string_view>

// Qt aborts when it finds no display; this tells the user in one line instead. Returns the line
// to print when no platform can be opened, else nothing. PROGRAM is the program as it was started
// (argv[0]), so the virtual-display command it suggests works from where the user is.
std::optional<std::string> missingDisplayMessage(std::string_view program);
