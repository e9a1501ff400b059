#pragma once

#include "core/upload/UploadPlugin.h"
#include "modules/upload/UploadSettings.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

class QObject;
class QWidget;

// The upload passwords. Kept in the desktop's secret store (SecretStore.h) where one answers,
// and in memory for the run; asked when neither has one, and forgotten in both when the server
// refuses it. Never written to a file or a log.
class PasswordKeeper
{
public:
    // The one keeper of the run.
    static PasswordKeeper& ofThisRun();

    // The password for SETTINGS' server and user, from memory, else from the secret store, else
    // asked through ASK over PARENT; THEN gets it (nothing when the seller cancelled), unless
    // CONTEXT is gone by then.
    void password(const UploadSettings& settings, QWidget* parent, const PasswordQuestion& ask,
                  QObject* context, std::function<void(std::optional<QString>)> then);
    // The server refused it: the next upload asks again.
    void forget(const UploadSettings& settings);

    // Where in the secret store the password for SETTINGS is kept.
    static QString key(const UploadSettings& settings);

private:
    QHash<QString, QString> m_passwords;
};
