// Which addresses an upload may use: https, and plain http only on this computer.
#include "core/common/AppError.h"
#include "modules/upload/UploadAddress.h"

#include <QTest>

class TestUploadAddress : public QObject
{
    Q_OBJECT

private slots:
    void addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("https") << "https://dav.example.org/files/me"
                               << "";
        QTest::newRow("HTTPS in capitals") << "HTTPS://dav.example.org/"
                                           << "";
        QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:8080/dav"
                                           << "";
        QTest::newRow("http on 127.1.2.3") << "http://127.1.2.3/dav"
                                           << "";
        QTest::newRow("http on localhost") << "http://localhost/dav"
                                           << "";
        QTest::newRow("http on ::1") << "http://[::1]:8080/dav"
                                     << "";
        QTest::newRow("http elsewhere") << "http://dav.example.org/"
                                        << "starts with http://";
        QTest::newRow("http on a name like loopback") << "http://127.0.0.1.example.org/"
                                                      << "starts with http://";
        QTest::newRow("http on 128.0.0.1") << "http://128.0.0.1/"
                                           << "starts with http://";
        QTest::newRow("ftp") << "ftp://dav.example.org/"
                             << "is no web address";
        QTest::newRow("a local path") << "/home/me/photos"
                                      << "is no web address";
        QTest::newRow("no host") << "https:///photos"
                                 << "is no web address";
        QTest::newRow("a password inside") << "https://me:secret@dav.example.org/"
                                           << "holds a user name or password";
    }
    void addresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, refusal);
        try {
            const QUrl url = uploadAddress(address, "The WebDAV folder");
            QVERIFY2(refusal.isEmpty(), "accepted");
            QVERIFY(url.isValid());
        } catch (const AppError& error) {
            QVERIFY2(!refusal.isEmpty(), qPrintable(error.message()));
            QVERIFY2(error.message().startsWith("The WebDAV folder \""),
                     qPrintable(error.message()));
            QVERIFY2(error.message().contains(refusal), qPrintable(error.message()));
            QVERIFY2(!error.message().contains("secret"), "the password is shown");
        }
    }

    void namesGoBelowTheFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << "https://h/dav"
                               << "a.jpg"
                               << "https://h/dav/a.jpg";
        QTest::newRow("slash at the end") << "https://h/dav/"
                                          << "a.jpg"
                                          << "https://h/dav/a.jpg";
        QTest::newRow("a path") << "https://h/dav"
                                << "/ads//2026/"
                                << "https://h/dav/ads/2026";
        QTest::newRow("no path") << "https://h"
                                 << "a.jpg"
                                 << "https://h/a.jpg";
        QTest::newRow("a blank in a name") << "https://h/d"
                                           << "my ads/a.jpg"
                                           << "https://h/d/my%20ads/a.jpg";
    }
    void namesGoBelowTheFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QCOMPARE(addressBelow(QUrl(folder), name).toString(QUrl::FullyEncoded), address);
    }
};

QTEST_GUILESS_MAIN(TestUploadAddress)
#include "test_upload_address.moc"
