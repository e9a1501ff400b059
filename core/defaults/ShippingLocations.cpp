#include "core/defaults/ShippingLocations.h"

#include "core/defaults/ShippingFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool userCopyExists(const ShippingLocations& locations)
{
    return !locations.userFolder.isEmpty() &&
           QFileInfo::exists(shippingFilePath(locations.userFolder));
}

bool saveUserCopy(const ShippingLocations& locations, const QString& text)
{
    return !locations.userFolder.isEmpty() && QDir().mkpath(locations.userFolder) &&
           saveShippingText(locations.userFolder, text) == ShippingSave::Saved;
}

} // namespace

std::optional<QString> loadShippingTextFrom(const ShippingLocations& locations)
{
    if (userCopyExists(locations))
        return loadShippingText(locations.userFolder);
    return loadShippingText(locations.programFolder);
}

bool saveShippingTextTo(const ShippingLocations& locations, const QString& text)
{
    if (userCopyExists(locations))
        return saveShippingText(locations.userFolder, text) == ShippingSave::Saved;
    switch (saveShippingText(locations.programFolder, text)) {
    case ShippingSave::Saved:
        return true;
    case ShippingSave::NotCreated:
        return saveUserCopy(locations, text);
    case ShippingSave::NotWritten:
        break;
    }
    return false;
}
