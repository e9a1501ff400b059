#pragma once

#include <string>
#include <string_view>
#include <vector>

// The address of every img tag's src in a piece of HTML, in order and decoded as a browser reads
// it, duplicates included. These are the pictures a buyer's browser would fetch.
std::vector<std::string> imageSources(std::string_view html);

// The address a picture entry gives once the composer has written it into "<img src=ENTRY>":
// what a browser reads as that tag's src.
std::string pictureSource(std::string_view entry);
