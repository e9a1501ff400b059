#include "core/defaults/ShippingLocations.h"

#include "core/common/OwnedFile.h"
#include "core/defaults/ShippingFile.h"

#include <QDir>

namespace {

bool userCopyExists(const ShippingLocations& locations)
{
    // Whatever is there, even a FIFO or a link to nothing: it is the user's and is not passed over.
    return !locations.userFolder.isEmpty() &&
           OwnedFile::inspect(shippingFilePath(locations.userFolder)) != OwnedFile::Kind::Missing;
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
