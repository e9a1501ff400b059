#pragma once

#include <string_view>

// What kind of address a picture has: only a web address can be seen by buyers, and marketplaces
// increasingly take only secure ones.
enum class AddressKind {
    Secure, // https://
    Plain,  // http://
    NotWeb  // a file on the seller's computer (C:\..., /home/..., file:...), a bare file name,
            // or any other scheme
};

AddressKind addressKind(std::string_view address);
