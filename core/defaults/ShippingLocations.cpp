#include "defaults/ShippingLocations.h"

#include "defaults/ShippingFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool userCopyExists(const ShippingLocations& locations)
{
    return !locations.userFolder.isEmpty() &&
           QFileInfo::exists(ShippingFilePath(locations.userFolder));
}

bool saveUserCopy(const ShippingLocations& locations, const QString& text)
{
    return !locations.userFolder.isEmpty() && QDir().mkpath(locations.userFolder) &&
           SaveShippingText(locations.userFolder, text) == ShippingSave::Saved;
}

} // namespace

std::optional<QString> LoadShippingTextFrom(const ShippingLocations& locations)
{
    if (userCopyExists(locations))
        return LoadShippingText(locations.userFolder);
    return LoadShippingText(locations.programFolder);
}

bool SaveShippingTextTo(const ShippingLocations& locations, const QString& text)
{
    if (userCopyExists(locations))
        return SaveShippingText(locations.userFolder, text) == ShippingSave::Saved;
    switch (SaveShippingText(locations.programFolder, text)) {
    case ShippingSave::Saved:
        return true;
    case ShippingSave::NotCreated:
        return saveUserCopy(locations, text);
    case ShippingSave::NotWritten:
        break;
    }
    return false;
}
