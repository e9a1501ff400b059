/*
 * Connects UploadSettings with the program's settings file, opening it anew for each load and
 * save.
 */
#include "modules/upload/UploadSettingsFile.h"

#include "core/common/ProgramSettings.h"
#include "core/common/SettingsError.h"

#include <QCoreApplication>
#include <QSettings>

UploadSettings loadUploadSettings()
{
    const QSettings settings(settingsOrganization(), settingsApplication());
    return UploadSettings::load(settings);
}

void saveUploadSettings(const UploadSettings& upload)
{
    QSettings settings(settingsOrganization(), settingsApplication());
    upload.save(settings);
    // setValue() alone may leave the writing for later. sync() writes now, so status() can show a
    // failure while it can still be thrown.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw SettingsError(
            QCoreApplication::translate("UploadSettingsFile",
                                        "The upload settings could not be saved in %1")
                .arg(settings.fileName()));
}
