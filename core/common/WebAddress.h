#pragma once

#include <QString>

#include <string_view>

class QUrl;

// What kind of address a picture has: only a web address can be seen by buyers, and marketplaces
// increasingly take only secure ones.
enum class AddressKind {
    Secure, // https://
    Plain,  // http://
    NotWeb  // a file on the seller's computer (C:\..., /home/..., file:...), a bare file name,
            // or any other scheme
};

// A web address is "http://" or "https://", in any case, followed by a host.
AddressKind addressKind(std::string_view address);
AddressKind addressKind(const QUrl& address);
bool isWebAddress(const QUrl& address);

// Why a picture that is no web address is never fetched nor shown.
QString notWebAddressReason();
