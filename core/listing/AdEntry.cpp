/*
 * Maps a part of an ad to its translated label and to the seller's text in AdContent, in switches
 * that name each enumerator and have no default, so a compiler can warn here when AdEntry grows.
 */
#include "core/listing/AdEntry.h"

#include <utility>

#include <QCoreApplication>

QString adEntryName(AdEntry entry)
{
    switch (entry) {
    case AdEntry::Heading:
        return QCoreApplication::translate("AdEntry", "Heading");
    case AdEntry::Picture:
        return QCoreApplication::translate("AdEntry", "Title Picture");
    case AdEntry::Description:
        return QCoreApplication::translate("AdEntry", "Description");
    case AdEntry::Picture2:
        return QCoreApplication::translate("AdEntry", "Second Picture");
    case AdEntry::Shipping:
        return QCoreApplication::translate("AdEntry", "Shipping And Payment Info");
    case AdEntry::Counter:
        return QCoreApplication::translate("AdEntry", "Ruby Lane Counter");
    case AdEntry::WholeAd:
        break;
    }
    // WholeAd ends up here, and so would a value outside the enumerators.
    return QCoreApplication::translate("AdEntry", "Whole ad");
}

const std::string* entryText(const AdContent& content, AdEntry entry)
{
    switch (entry) {
    case AdEntry::Heading:
        return &content.Heading;
    case AdEntry::Picture:
        return &content.Picture;
    case AdEntry::Description:
        return &content.Description;
    case AdEntry::Picture2:
        return &content.Picture2;
    case AdEntry::Shipping:
        return &content.Shipping;
    // Callers must be ready for null from these two.
    case AdEntry::Counter:
    case AdEntry::WholeAd:
        break;
    }
    return nullptr;
}

std::string* entryText(AdContent& content, AdEntry entry)
{
    // Casting const away is allowed since CONTENT came in non-const; as_const picks the other
    // overload, without which this one would call itself endlessly.
    return const_cast<std::string*>(entryText(std::as_const(content), entry));
}
