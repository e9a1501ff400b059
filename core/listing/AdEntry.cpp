#include "core/listing/AdEntry.h"

QString adEntryName(AdEntry entry)
{
    switch (entry) {
    case AdEntry::Heading:
        return QStringLiteral("Heading");
    case AdEntry::Picture:
        return QStringLiteral("Title Picture");
    case AdEntry::Description:
        return QStringLiteral("Description");
    case AdEntry::Picture2:
        return QStringLiteral("Second Picture");
    case AdEntry::Shipping:
        return QStringLiteral("Shipping And Payment Info");
    case AdEntry::Counter:
        return QStringLiteral("Ruby Lane Counter");
    case AdEntry::WholeAd:
        break;
    }
    return QStringLiteral("Whole ad");
}
