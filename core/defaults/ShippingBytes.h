#pragma once

#include <string>
#include <string_view>

// The bytes of the shipping file for a memo text: the text as it stands, every line break (CR LF,
// lone LF, lone CR) written as CR LF. Nothing is added: no byte-order mark, no NUL, no final line
// break; an empty text gives no bytes.
std::string shippingFileBytes(std::string_view memoText);

// The memo text for the bytes of a shipping file: everything before the first NUL, with each
// CR LF, lone LF and lone CR as one CR LF line break. A byte-order mark stays as ordinary bytes.
std::string shippingTextFromFile(std::string_view fileBytes);
