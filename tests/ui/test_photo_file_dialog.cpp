// The "Add a Photo" dialog as the seller meets it: it starts in a folder that exists with an
// empty name field, and offers only the photo formats this computer's image readers can read.
#include "ui/dialogs/PhotoFileFilter.h"
#include "ui/dialogs/UploadDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Checks the file dialog against a temporary home folder. openAndLook() calls choosePhotoFile(),
// which blocks while the dialog is open; a timer started beforehand finds the dialog, copies its
// state into a SeenDialog and rejects it. extensionsOf() turns a filter's text into bare
// extensions for the format checks. initTestCase() has to point HOME at the temporary folder
// first, because the folder checks compare against it.
struct SeenDialog
{
    QString folder;
    QString name;
    QStringList filters;
};

// Opens the real dialog, notes what it shows, and cancels it.
SeenDialog openAndLook()
{
    SeenDialog seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the dialog is touched, so no later tick can overwrite the values noted
        // here.
        poll.stop();
        seen.folder = dialog->directory().absolutePath();
        if (const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            seen.name = name->text();
        seen.filters = dialog->nameFilters();
        dialog->reject();
    });
    poll.start(10);
    const auto chosen = choosePhotoFile(nullptr);
    if (chosen)
        qWarning("the dialog gave %s", qPrintable(*chosen));
    return seen;
}

QStringList extensionsOf(const QString& filter)
{
    QStringList extensions;
    // Takes the word after each "*.", so "Photos (*.jpg *.JPG)" gives "jpg" and "JPG": case is
    // kept. "All files (*)" has no dot after its star and gives nothing.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    for (const auto& match : pattern.globalMatch(filter))
        extensions.append(match.captured(1));
    return extensions;
}

} // namespace

class TestPhotoFileDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
    }

    void startsInPicturesWhenItExists()
    {
        const QString pictures = m_home.filePath(QStringLiteral("Pictures"));
        // The folder must be gone for the first look, which expects the home folder itself. The
        // second look, after mkpath(), expects Pictures.
        QDir(pictures).removeRecursively();
        SeenDialog seen = openAndLook();
        QCOMPARE(seen.folder, QDir(m_home.path()).absolutePath());
        QCOMPARE(seen.name, QString());

        QVERIFY(QDir().mkpath(pictures));
        seen = openAndLook();
        QCOMPARE(seen.folder, QDir(pictures).absolutePath());
        QCOMPARE(seen.name, QString());
    }

    void offersOnlyReadableFormats()
    {
        const SeenDialog seen = openAndLook();
        QVERIFY2(seen.filters.size() == 2, qPrintable(seen.filters.join(u'|')));
        const QStringList offered = extensionsOf(seen.filters.first());
        QVERIFY(offered.contains(QStringLiteral("jpg")));
        QVERIFY(offered.contains(QStringLiteral("png")));
        const QList<QByteArray> readable = QImageReader::supportedImageFormats();
        // The filter may spell an extension in capitals, while Qt lists its formats in lower case,
        // hence toLower() before the comparison.
        for (const QString& extension : offered)
            QVERIFY2(readable.contains(extension.toLower().toLatin1()), qPrintable(extension));
    }

    void heifOfferedOnlyWhereAReaderTakesIt()
    {
        // Passing the format list by hand makes the result independent of the image plugins
        // installed here. An empty list leaves just the entry for all files.
        QVERIFY(!extensionsOf(photoFileFilter({"jpeg", "png"})).contains(QStringLiteral("heic")));
        QVERIFY(extensionsOf(photoFileFilter({"jpeg", "heic"})).contains(QStringLiteral("HEIC")));
        QCOMPARE(photoFileFilter({}), QStringLiteral("All files (*)"));
    }
};

QTEST_MAIN(TestPhotoFileDialog)
#include "test_photo_file_dialog.moc"
