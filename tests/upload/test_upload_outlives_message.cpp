// A server that takes the connection and never answers, while the seller leaves the message that
// says so open past every timer of the upload: the program lives on, then and after the message
// closes. Run under the sanitizer build too, which sees any use of an object already deleted.
#include "tests/AnsweredBoxes.h"
#include "tests/preview/LocalNetworkOnly.h"
#include "tests/ui/MainFormTesting.h"
#include "tests/upload/LocalDavServer.h"
#include "tests/upload/ScriptedServer.h"
#include "tests/upload/TestPhotos.h"
#include "ui/dialogs/UploadDialogs.h"

#include <QAction>
#include <QEventLoop>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

// Longer than any timer of an upload: a transfer gives up after 30 s without a byte moving, the
// check of the public address after the limit the test gives it.
constexpr int messageOpenFor = 32'000;
constexpr std::chrono::milliseconds checkLimit{1000};

} // namespace

class TestUploadOutlivesMessage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LocalNetworkOnly::install();
        QVERIFY(m_photos.isValid());
        m_server = std::make_unique<LocalDavServer>();
        QVERIFY2(m_server->running(), qPrintable(m_server->error()));
        m_server->trustAuthority();
        m_photo = m_photos.filePath("photo.png");
        QVERIFY(saveImage(twoHalves(300, 300, Qt::yellow, Qt::green), m_photo, "PNG"));
    }
    void cleanupTestCase() { m_server.reset(); }

    void silentServerMessageOutlivesTheUpload_data()
    {
        QTest::addColumn<bool>("silentPublicAddress");
        QTest::addColumn<QString>("said");
        QTest::newRow("public address") << true << "it took longer than 1 s";
        QTest::newRow("WebDAV server") << false << "stopped answering";
    }
    void silentServerMessageOutlivesTheUpload()
    {
        QFETCH(bool, silentPublicAddress);
        QFETCH(QString, said);
        const ScriptedServer silent(ScriptedServer::Answer::Never);
        QSettings settings(QStringLiteral("Kestrum"), QStringLiteral("Plakaro"));
        settings.setValue("Upload/Kind", "webdav");
        settings.setValue("Upload/Server", silentPublicAddress ? m_server->davUrl().toString()
                                                               : silent.url("dav").toString());
        settings.setValue("Upload/Folder", "ads");
        settings.setValue("Upload/User", LocalDavServer::user);
        settings.setValue("Upload/PublicAddress", silentPublicAddress
                                                      ? silent.url("ads").toString()
                                                      : m_server->publicUrl("ads").toString());
        settings.sync();
        MainFormContext context = withModules();
        context.previewOptions.pictureLimits.timeout = checkLimit;
        TMainForm form(context);
        QVERIFY(showAndActivate(form));
        auto* field = control<QLineEdit>(form, "Picture");
        field->setText("kept");
        const PhotoFileChoice::ScopedHandler file([&] { return std::optional(m_photo); });
        const PasswordAnswer::ScopedHandler password(
            [](const QString&) { return std::optional<QString>(LocalDavServer::password); });
        AnsweredBoxes boxes;
        // As a modal box does: an event loop of its own while the seller reads.
        boxes.onShown = [](const MessageBox::Request&) {
            QEventLoop reading;
            QTimer::singleShot(messageOpenFor, &reading, &QEventLoop::quit);
            reading.exec();
        };

        field->findChild<QAction*>("PictureAddPhoto")->trigger();

        QTRY_COMPARE_WITH_TIMEOUT(boxes.shown.size(), 1, 60'000);
        QVERIFY2(boxes.texts().first().contains(said), qPrintable(boxes.texts().first()));
        // The events the closed message leaves behind are delivered, and the window goes on.
        QTest::qWait(1000);
        QCOMPARE(field->text(), QString("kept"));
        QVERIFY(form.findChildren<QProgressDialog*>("UploadProgress").isEmpty());
        QCOMPARE(boxes.shown.size(), 1);
    }

private:
    QTemporaryDir m_photos;
    std::unique_ptr<LocalDavServer> m_server;
    QString m_photo;
};

QTEST_MAIN(TestUploadOutlivesMessage)
#include "test_upload_outlives_message.moc"
