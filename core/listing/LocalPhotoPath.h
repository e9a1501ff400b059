#pragma once

#include <QString>

#include <optional>
#include <string_view>

// The file on this computer that a picture entry names, when it names one the seller can upload:
// an absolute path ("/home/…/photo.jpg"), one under the home folder ("~/…"), or a local file
// address ("file:///…"), each perhaps in quotes. TYPED_ADDRESS is the entry without the blanks
// around it. A bare file name says nothing of its folder, and a Windows path names no file here,
// so neither gives one.
std::optional<QString> localPhotoPath(std::string_view typedAddress);
