// What counts as a web address: one rule, whether the address comes as the ad's bytes (the
// listing check) or as a QUrl (the picture fetcher and the preview's document).
#include "core/common/WebAddress.h"

#include <QTest>
#include <QUrl>

// Lets the enum be stored in a QVariant, which the test table's column and QFETCH need.
Q_DECLARE_METATYPE(AddressKind)

class TestWebAddress : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<AddressKind>("kind");
        const auto row = [](const char* name, const char* address, AddressKind kind) {
            QTest::newRow(name) << QByteArray(address) << kind;
        };
        row("https", "https://pics.example/vase.jpg", AddressKind::Secure);
        // Schemes compare without regard to case, so capitals are still Secure.
        row("scheme in capitals", "HTTPS://pics.example/vase.jpg", AddressKind::Secure);
        row("http", "http://pics.example/vase.jpg", AddressKind::Plain);
        row("host only", "http://pics.example", AddressKind::Plain);
        row("loopback with port", "http://127.0.0.1:8080/a.png", AddressKind::Plain);
        // An http or https scheme is not enough: a host must follow. In the next two rows a path
        // or a query stands where the host would be, so they are NotWeb too.
        row("scheme alone", "https://", AddressKind::NotWeb);
        row("no host, a path", "http:///home/anna/vase.jpg", AddressKind::NotWeb);
        row("no host, a query", "https://?picture=1", AddressKind::NotWeb);
        row("file address", "file:///home/anna/vase.jpg", AddressKind::NotWeb);
        // A URL parser can take the drive letter for a scheme named "c", which is neither http nor
        // https.
        row("Windows path", "C:\\My Pictures\\vase.jpg", AddressKind::NotWeb);
        row("home folder", "/home/anna/vase.jpg", AddressKind::NotWeb);
        row("bare name", "vase.jpg", AddressKind::NotWeb);
        row("other scheme", "ftp://pics.example/vase.jpg", AddressKind::NotWeb);
        // There is a host here but no scheme to tell Plain from Secure.
        row("scheme-relative", "//pics.example/vase.jpg", AddressKind::NotWeb);
        row("data", "data:image/png;base64,iVBORw0KGgo=", AddressKind::NotWeb);
        row("empty", "", AddressKind::NotWeb);
    }

    void kinds()
    {
        QFETCH(QByteArray, address);
        QFETCH(AddressKind, kind);
        // Each row goes through both overloads and isWebAddress(), so the byte form and the QUrl
        // form cannot come to differ on these addresses unnoticed.
        QCOMPARE(addressKind(std::string_view(address.constData(), address.size())), kind);
        const QUrl url(QString::fromUtf8(address));
        QCOMPARE(addressKind(url), kind);
        QCOMPARE(isWebAddress(url), kind != AddressKind::NotWeb);
    }
};

QTEST_GUILESS_MAIN(TestWebAddress)
#include "test_web_address.moc"
