#pragma once

#include <QString>

// The parts of an ad a listing finding can be about, in the order the wizard asks for them.
enum class AdEntry { Heading, Picture, Description, Picture2, Shipping, Counter, WholeAd };

// The entry as the wizard's labels name it, so the seller knows where to look.
QString adEntryName(AdEntry entry);
