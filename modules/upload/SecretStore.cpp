#include "modules/upload/SecretStore.h"

#include <qt6keychain/keychain.h>

#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

// The name the passwords are listed under in the desktop's password manager.
const QString service = QStringLiteral("Plakaro picture upload");
// A store that has not answered by then is taken as none (D-Bus itself would wait 25 s).
constexpr int patience = 8'000;

template <typename Job> Job* newJob(const QString& key)
{
    auto* job = new Job(service);
    job->setAutoDelete(true);
    // Never the "insecure fallback", which would put the password into a settings file.
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

} // namespace

namespace SecretStore {

void read(const QString& key, QObject* context, std::function<void(std::optional<QString>)> then)
{
    auto* job = newJob<QKeychain::ReadPasswordJob>(key);
    // Whichever comes first, the answer or the end of patience, is the one taken.
    auto answered = std::make_shared<bool>(false);
    QPointer<QObject> alive = context;
    auto answer = [answered, alive, then](bool found, const QString& password) {
        if (*answered || !alive)
            return;
        *answered = true;
        if (found)
            then(password);
        else
            then(std::nullopt);
    };
    QObject::connect(job, &QKeychain::Job::finished, context, [answer](QKeychain::Job* done) {
        auto* reading = static_cast<QKeychain::ReadPasswordJob*>(done);
        answer(reading->error() == QKeychain::NoError, reading->textData());
    });
    QTimer::singleShot(patience, context, [answer] { answer(false, QString()); });
    job->start();
}

void write(const QString& key, const QString& password)
{
    auto* job = newJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(password);
    job->start();
}

void remove(const QString& key)
{
    newJob<QKeychain::DeletePasswordJob>(key)->start();
}

} // namespace SecretStore
