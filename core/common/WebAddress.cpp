/*
 * Sorts an address by its scheme into secure, plain or not a web address, without fetching
 * anything. The QUrl forms end in the same text check, which looks only at the scheme and the
 * character after it.
 */
#include "core/common/WebAddress.h"

#include "core/common/AsciiCase.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

// SCHEME followed by a host: "https://" alone, or a path right after it, is no address.
bool hasWebScheme(std::string_view address, std::string_view scheme)
{
    // The size test also keeps the index below within the text.
    if (!startsWithIgnoringCase(address, scheme) || address.size() == scheme.size())
        return false;
    const char first = address[scheme.size()];
    return first != '/' && first != '?' && first != '#';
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

AddressKind addressKind(const QUrl& address)
{
    if (!address.isValid())
        return AddressKind::NotWeb;
    return addressKind(address.toString(QUrl::FullyEncoded).toStdString());
}

bool isWebAddress(const QUrl& address)
{
    return addressKind(address) != AddressKind::NotWeb;
}

QString notWebAddressReason()
{
    return QCoreApplication::translate("WebAddress", "not a web address");
}
