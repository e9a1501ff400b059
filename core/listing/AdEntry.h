#pragma once

#include "core/compose/AdContent.h"

#include <QString>

#include <string>

// The parts of an ad a listing finding can be about, in the order the wizard asks for them.
enum class AdEntry { Heading, Picture, Description, Picture2, Shipping, Counter, WholeAd };

// The entry as the wizard's labels name it, so the seller knows where to look.
QString adEntryName(AdEntry entry);

// The seller's own text of ENTRY in CONTENT; none for the counter and the whole ad.
const std::string* entryText(const AdContent& content, AdEntry entry);
std::string* entryText(AdContent& content, AdEntry entry);
