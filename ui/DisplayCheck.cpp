#include "ui/DisplayCheck.h"

#include <cstdlib>

namespace {

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

std::optional<std::string> missingDisplayMessage()
{
#if defined(Q_OS_WIN) || defined(_WIN32) || defined(__APPLE__)
    return std::nullopt;
#else
    if (isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        return std::nullopt;
    return "plakaro: no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it on a "
           "desktop, or under a virtual one with: xvfb-run -a plakaro";
#endif
}
