/*
 * Looks a password up in memory, then in the secret store, then by asking, and passes it to a
 * callback. What a later place gives is kept in the earlier ones, so the next call with the same
 * key ends sooner. Forgetting clears both under that key.
 */
#include "modules/upload/PasswordKeeper.h"

#include "modules/upload/ElidedValue.h"
#include "modules/upload/SecretStore.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

PasswordKeeper& PasswordKeeper::ofThisRun()
{
    static PasswordKeeper keeper;
    return keeper;
}

QString PasswordKeeper::key(const UploadSettings& settings)
{
    return settings.kindName() + QLatin1Char(' ') + settings.user + QLatin1Char('@') +
           settings.server;
}

void PasswordKeeper::password(const UploadSettings& settings, QWidget* parent,
                              const PasswordQuestion& ask, QObject* context,
                              std::function<void(std::optional<QString>)> then)
{
    const QString storeKey = key(settings);
    const auto kept = m_passwords.constFind(storeKey);
    // A hit calls THEN before this method returns, without a look at CONTEXT.
    if (kept != m_passwords.constEnd())
        return then(*kept);
    // The window may be closed while the store is being read; the pointer is then null when ASK
    // gets it.
    QPointer<QWidget> window = parent;
    SecretStore::read(
        storeKey, context,
        [this, storeKey, settings, window, ask, then](std::optional<QString> stored) {
            if (stored) {
                m_passwords.insert(storeKey, *stored);
                return then(stored);
            }
            std::optional<QString> answer;
            if (ask)
                answer = ask(window,
                             QCoreApplication::translate("PasswordKeeper", "Password of %1 on %2:")
                                 .arg(elidedValue(settings.user), elidedValue(settings.server)));
            // A cancelled question keeps nothing, so the next call asks again. An empty answer
            // still counts as one and is kept.
            if (answer) {
                m_passwords.insert(storeKey, *answer);
                SecretStore::write(storeKey, *answer);
            }
            then(answer);
        });
}

void PasswordKeeper::forget(const UploadSettings& settings)
{
    m_passwords.remove(key(settings));
    SecretStore::remove(key(settings));
}
