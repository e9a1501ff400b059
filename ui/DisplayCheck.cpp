/*
 * Looks for a platform setting or display in the environment and, if none is set, builds a
 * one-line message whose suggested command can be pasted into a shell.
 */
#include "ui/DisplayCheck.h"

#include <cstdlib>

namespace {

// A variable set to an empty string counts as unset.
bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// PROGRAM as a shell word: unchanged when it is plain, else in single quotes.
std::string shellWord(std::string_view program)
{
    const bool plain =
        !program.empty() &&
        program.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                  "0123456789_./+-") == std::string_view::npos;
    if (plain)
        return std::string(program);
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote
    // and reopens them: it's becomes 'it'\''s'.
    for (const char c : program)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

std::optional<std::string> missingDisplayMessage(std::string_view program)
{
#if defined(Q_OS_WIN) || defined(_WIN32) || defined(__APPLE__)
    return std::nullopt;
#else
    if (isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        return std::nullopt;
    return "plakaro: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it on a "
           "desktop, or under a virtual one with: xvfb-run -a " +
           shellWord(program.empty() ? std::string_view("plakaro") : program);
#endif
}
