// Upload passwords: in the desktop's secret store where one answers (a private GNOME keyring on a
// private session bus, see with_keyring.sh), else asked once per run and kept in memory; never in
// a file.
#include "modules/upload/PasswordKeeper.h"
#include "modules/upload/SecretStore.h"
#include "modules/upload/UploadSettings.h"

#include <QDirIterator>
#include <QTest>

#include <optional>

namespace {

const QString secret = QStringLiteral("pl4in-secret-\u00e9t\u00e9");

UploadSettings settingsFor(const QString& user)
{
    UploadSettings settings;
    settings.server = QStringLiteral("https://dav.example.org/files");
    settings.user = user;
    settings.publicAddress = QStringLiteral("https://example.org/pictures");
    return settings;
}

// A keeper's answer for SETTINGS, with how often it asked the seller.
struct Answer
{
    std::optional<QString> password;
    int questions = 0;
    bool came = false;
};

Answer passwordFrom(PasswordKeeper& keeper, const UploadSettings& settings,
                    std::optional<QString> typed = secret)
{
    Answer answer;
    QObject context;
    keeper.password(
        settings, nullptr,
        [&](QWidget*, const QString& text) {
            ++answer.questions;
            if (!text.contains(settings.user))
                qWarning() << "question without the user name:" << text;
            return typed;
        },
        &context,
        [&](std::optional<QString> password) {
            answer.password = std::move(password);
            answer.came = true;
        });
    if (!QTest::qWaitFor([&] { return answer.came; }, 20'000))
        qWarning() << "no answer";
    return answer;
}

std::optional<QString> stored(const QString& key)
{
    std::optional<QString> found;
    bool came = false;
    QObject context;
    SecretStore::read(key, &context, [&](std::optional<QString> password) {
        found = std::move(password);
        came = true;
    });
    if (!QTest::qWaitFor([&] { return came; }, 20'000))
        qWarning() << "the store did not answer";
    return found;
}

bool withStore()
{
    return qEnvironmentVariableIsSet("PLAKARO_TEST_SECRET_STORE");
}

// Every file below HOME (settings, data, cache, runtime) and the data folder (where the keyring
// keeps its file) that holds the password as it was typed.
QStringList filesHoldingTheSecret()
{
    QStringList holding;
    for (const QString& folder :
         {qEnvironmentVariable("HOME"), qEnvironmentVariable("XDG_DATA_HOME")}) {
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            if (bytes.contains(secret.toUtf8()) || bytes.contains(secret.toLatin1()))
                holding << file.fileName();
        }
    }
    return holding;
}

} // namespace

class TestPasswordKeeper : public QObject
{
    Q_OBJECT

private slots:
    void askedOnceThenKept()
    {
        const UploadSettings settings = settingsFor("seller");
        PasswordKeeper run;
        const Answer first = passwordFrom(run, settings);
        QCOMPARE(first.password, std::optional(secret));
        QCOMPARE(first.questions, 1);
        const Answer again = passwordFrom(run, settings);
        QCOMPARE(again.password, std::optional(secret));
        QCOMPARE(again.questions, 0);

        // Another user on the same server is another password.
        QCOMPARE(passwordFrom(run, settingsFor("other")).questions, 1);

        // The next run of the program: from the store, or asked again where there is none.
        if (withStore())
            QTRY_COMPARE_WITH_TIMEOUT(stored(PasswordKeeper::key(settings)), std::optional(secret),
                                      10'000);
        PasswordKeeper nextRun;
        const Answer next = passwordFrom(nextRun, settings);
        QCOMPARE(next.password, std::optional(secret));
        QCOMPARE(next.questions, withStore() ? 0 : 1);

        QCOMPARE(filesHoldingTheSecret(), QStringList());
    }

    void cancelKeepsNothing()
    {
        const UploadSettings settings = settingsFor("cancelling");
        PasswordKeeper run;
        const Answer cancelled = passwordFrom(run, settings, std::nullopt);
        QCOMPARE(cancelled.password, std::nullopt);
        QCOMPARE(cancelled.questions, 1);
        QCOMPARE(passwordFrom(run, settings).questions, 1);
    }

    // A refused password goes from memory and from the store: the next upload asks again.
    void refusedIsForgotten()
    {
        const UploadSettings settings = settingsFor("refused");
        PasswordKeeper run;
        QCOMPARE(passwordFrom(run, settings).questions, 1);
        if (withStore())
            QTRY_COMPARE_WITH_TIMEOUT(stored(PasswordKeeper::key(settings)), std::optional(secret),
                                      10'000);
        run.forget(settings);
        if (withStore())
            QTRY_COMPARE_WITH_TIMEOUT(stored(PasswordKeeper::key(settings)), std::nullopt, 10'000);
        QCOMPARE(passwordFrom(run, settings).questions, 1);
        PasswordKeeper nextRun;
        run.forget(settings);
        if (withStore())
            QTRY_COMPARE_WITH_TIMEOUT(stored(PasswordKeeper::key(settings)), std::nullopt, 10'000);
        QCOMPARE(passwordFrom(nextRun, settings).questions, 1);
    }
};

QTEST_GUILESS_MAIN(TestPasswordKeeper)
#include "test_password_keeper.moc"
