/*
 * Chooses between the user's copy of the shipping text and the one beside the program. Both
 * loading and saving first ask whether the user's copy exists; only saving can create it, and once
 * it is there it is used from then on.
 */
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

ShippingSaveOutcome outcomeOf(const QString& folder, const ShippingSaveResult& result)
{
    if (result)
        return {true, {}, {}};
    return {false, shippingFilePath(folder), result.reason};
}

ShippingSaveOutcome saveUserCopy(const ShippingLocations& locations, const QString& text)
{
    // mkpath() also succeeds when the folder already exists.
    if (!QDir().mkpath(locations.userFolder))
        return {false, shippingFilePath(locations.userFolder),
                QCoreApplication::translate("ShippingLocations", "its folder cannot be made")};
    return outcomeOf(locations.userFolder, saveShippingText(locations.userFolder, text));
}

} // namespace

std::optional<QString> loadShippingTextFrom(const ShippingLocations& locations)
{
    // Existence decides, not readability: a user's copy that cannot be read gives nothing, not the
    // program's text.
    if (userCopyExists(locations))
        return loadShippingText(locations.userFolder);
    return loadShippingText(locations.programFolder);
}

ShippingSaveOutcome saveShippingTextTo(const ShippingLocations& locations, const QString& text)
{
    if (userCopyExists(locations))
        return outcomeOf(locations.userFolder, saveShippingText(locations.userFolder, text));
    const ShippingSaveResult beside = saveShippingText(locations.programFolder, text);
    // Only NotCreated moves on to the user's folder; a write that broke off is reported for the
    // program's file.
    if (beside.stage == ShippingSave::NotCreated && !locations.userFolder.isEmpty())
        return saveUserCopy(locations, text);
    return outcomeOf(locations.programFolder, beside);
}
