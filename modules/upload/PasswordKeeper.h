#pragma once

#include "core/upload/UploadPlugin.h"
#include "core/upload/UploadSettings.h"

#include <QHash>
#include <QString>

#include <optional>

class QWidget;

// The upload passwords of this run. Asked the first time a server needs one and kept in memory
// only, until the program ends or the server refuses it; never written to a file or a log.
class PasswordKeeper
{
public:
    // The one keeper of the run.
    static PasswordKeeper& ofThisRun();

    // The password for SETTINGS' server and user: the one kept, else asked through ASK (nothing
    // when the seller cancels).
    std::optional<QString> password(const UploadSettings& settings, QWidget* parent,
                                    const PasswordQuestion& ask);
    // The server refused it: the next upload asks again.
    void forget(const UploadSettings& settings);

private:
    static QString key(const UploadSettings& settings);

    QHash<QString, QString> m_passwords;
};
