/*
 * Reads and writes one settings value, opening QSettings afresh on each call.
 */
#include "ui/mainwindow/ListingProfileSetting.h"

#include "core/common/ProgramSettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

const QString key = QStringLiteral("Preview/ListingProfile");

} // namespace

QString storedListingProfile()
{
    const QSettings settings(settingsOrganization(), settingsApplication());
    const QVariant value = settings.value(key);
    // A missing key gives an invalid variant and a list a QStringList; neither counts as text.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

Result<> storeListingProfile(const QString& id)
{
    QSettings settings(settingsOrganization(), settingsApplication());
    settings.setValue(key, id);
    // setValue() only changes the copy in memory; sync() writes it out, so status() can report a
    // failed write.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return Failure{QCoreApplication::translate("ListingProfileSetting", "%1 cannot be written.")
                           .arg(settings.fileName())};
    return Result<>::success();
}
