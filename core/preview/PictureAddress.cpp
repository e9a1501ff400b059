#include "preview/PictureAddress.h"

#include "preview/HtmlTagScanner.h"

namespace {

// SCHEME followed by a host: "https://" alone is no address.
bool hasWebScheme(std::string_view address, std::string_view scheme)
{
    return startsWithIgnoringCase(address, scheme) && address.size() > scheme.size() &&
           address[scheme.size()] != '/';
}

} // namespace

AddressKind addressKind(std::string_view address)
{
    if (hasWebScheme(address, "https://"))
        return AddressKind::Secure;
    if (hasWebScheme(address, "http://"))
        return AddressKind::Plain;
    return AddressKind::NotWeb;
}
