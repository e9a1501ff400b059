#pragma once

#include <optional>
#include <string>

// Qt aborts when it finds no display; this tells the user in one line instead. Returns the line
// to print when no platform can be opened, else nothing.
std::optional<std::string> missingDisplayMessage();
