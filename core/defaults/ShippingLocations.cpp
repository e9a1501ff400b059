#include "core/defaults/ShippingLocations.h"

#include "core/common/OwnedFile.h"
#include "core/defaults/ShippingFile.h"

#include <QCoreApplication>
#include <QDir>

namespace {

bool userCopyExists(const ShippingLocations& locations)
{
    // Whatever is there, even a FIFO or a link to nothing: it is the user's and is not passed over.
    return !locations.userFolder.isEmpty() &&
           OwnedFile::inspect(shippingFilePath(locations.userFolder)) != OwnedFile::Kind::Missing;
}

ShippingSaveOutcome saveIn(const QString& folder, const QString& text, ShippingSave& result)
{
    ShippingSaveOutcome outcome;
    outcome.failedFile = shippingFilePath(folder);
    result = saveShippingText(folder, text, &outcome.reason);
    if (result == ShippingSave::Saved)
        return {true, {}, {}};
    return outcome;
}

ShippingSaveOutcome saveUserCopy(const ShippingLocations& locations, const QString& text)
{
    if (!QDir().mkpath(locations.userFolder))
        return {false, shippingFilePath(locations.userFolder),
                QCoreApplication::translate("ShippingLocations", "its folder cannot be made")};
    ShippingSave result{};
    return saveIn(locations.userFolder, text, result);
}

} // namespace

std::optional<QString> loadShippingTextFrom(const ShippingLocations& locations)
{
    if (userCopyExists(locations))
        return loadShippingText(locations.userFolder);
    return loadShippingText(locations.programFolder);
}

ShippingSaveOutcome saveShippingTextTo(const ShippingLocations& locations, const QString& text)
{
    ShippingSave result{};
    if (userCopyExists(locations))
        return saveIn(locations.userFolder, text, result);
    const ShippingSaveOutcome beside = saveIn(locations.programFolder, text, result);
    if (result == ShippingSave::NotCreated && !locations.userFolder.isEmpty())
        return saveUserCopy(locations, text);
    return beside;
}
