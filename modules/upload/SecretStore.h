#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The desktop's secret store (the Secret Service: GNOME Keyring, KWallet, KeePassXC...) through
// QtKeychain, for the upload passwords. Nothing is ever written anywhere else: where no store
// answers, nothing is kept and the caller falls back to memory.
namespace SecretStore {

// The password kept under KEY; THEN gets it, or nothing when none is kept, no store answers or it
// takes longer than a few seconds. THEN is not called once CONTEXT is gone.
void read(const QString& key, QObject* context, std::function<void(std::optional<QString>)> then);
// Keeps PASSWORD under KEY, replacing what was there; failures are not said (the password is
// kept in memory for the run anyway).
void write(const QString& key, const QString& password);
// Forgets the password under KEY.
void remove(const QString& key);

} // namespace SecretStore
