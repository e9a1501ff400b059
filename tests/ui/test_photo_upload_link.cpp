// A photo from this computer into a picture field of the real window: the field's action, Ctrl+O
// and a dropped file; the upload module loaded only then; Apache with mod_dav over TLS on
// 127.0.0.1 as the seller's server.
#include "tests/AnsweredBoxes.h"
#include "tests/TestFiles.h"
#include "tests/preview/LocalNetworkOnly.h"
#include "tests/ui/MainFormTesting.h"
#include "tests/upload/LocalDavServer.h"
#include "tests/upload/TestPhotos.h"
#include "ui/dialogs/UploadDialogs.h"
#include "ui/mainwindow/EntryFixer.h"
#include "ui/mainwindow/PhotoUploadLink.h"
#include "ui/mainwindow/PreviewOpener.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <memory>

#include <sys/stat.h>

namespace {

// Drives uploads from the main window to one local server. A typical test installs scoped handlers
// that answer the file and password questions, builds a TMainForm, triggers the upload and then
// waits on the field, the message boxes or the progress dialog. Settings reach the form through
// QSettings, which init() rewrites before each test. The server's files, the passwords already
// given and the loaded module last for the whole run, so tests compare the server with an earlier
// listing, or name it "localhost" when a password question has to be possible.
bool uploadModuleLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // Aborts instead of returning false, which would read as "not loaded" and let the first test
    // pass without having looked.
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    // A loaded shared library is mapped into the process and listed here by its path, so looking
    // for the file name does not load the module itself.
    return maps.readAll().contains("/upload.so");
}

QLineEdit* pictureField(const QWidget& form, const char* name)
{
    return control<QLineEdit>(form, name);
}

QAction* addPhotoAction(QLineEdit* field)
{
    // The action is a child of its field and named after it: "Picture" has "PictureAddPhoto". The
    // result is null when there is no such child.
    return field->findChild<QAction*>(field->objectName() + "AddPhoto");
}

// The picture's file name on the server: a SHA-256 in hex and the extension.
QString uploadedName(const QString& address)
{
    return address.section('/', -1);
}

// The preview's fix button that uploads a photo, when it offers one.
QPushButton* uploadFixButton(const QWidget& preview)
{
    for (QPushButton* button : preview.findChildren<QPushButton*>("FixButton")) {
        // The fix buttons share one object name, so the accessible name tells them apart. A
        // disabled button counts as no offer.
        if (button->accessibleName() == "Upload this photo…" && button->isEnabled())
            return button;
    }
    return nullptr;
}

AdEntries entriesOf(const TMainForm& form)
{
    // The widgets are passed by position, so their order has to follow what AdEntries expects; the
    // two picture fields have the same type, and the compiler would not notice a swap.
    return {
        control<QLineEdit>(form, "Heading"),       control<QLineEdit>(form, "Picture"),
        control<QLineEdit>(form, "Picture2"),      control<QPlainTextEdit>(form, "Description"),
        control<QPlainTextEdit>(form, "Shipping"), control<QCheckBox>(form, "CenterDescription"),
        control<QCheckBox>(form, "DoRubyLane")};
}

QStringList filesOnServer(const LocalDavServer& server, const QString& folder)
{
    // QDir sorts by name, so listings taken before and after an action can be compared directly. A
    // folder that does not exist gives an empty list too.
    return QDir(server.filePath(folder)).entryList(QDir::Files);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, calls init() before each test and
// again before each data row, and takes the rows for a test from the function of the same name
// ending in _data.
class TestPhotoUploadLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        LocalNetworkOnly::install();
        QVERIFY(m_photos.isValid());
        m_server = std::make_unique<LocalDavServer>();
        // A server that did not start stops the run here with its own error text, before the tests
        // could fail one by one on timeouts.
        QVERIFY2(m_server->running(), qPrintable(m_server->error()));
        m_server->trustAuthority();

        const QString thumbnail = m_photos.filePath("thumb.jpg");
        // The thumbnail has to exist before addPhoneMetadata() is given its path for the phone
        // photo.
        QVERIFY(saveImage(twoHalves(160, 80), thumbnail, "JPEG"));
        m_phonePhoto = m_photos.filePath("IMG_home.jpg");
        QVERIFY(saveImage(twoHalves(3200, 1600), m_phonePhoto, "JPEG"));
        QVERIFY(addPhoneMetadata(m_phonePhoto, thumbnail));
        // A small PNG with other colours: its uploaded picture can be told from the phone photo's
        // by size, and its original name and extension must not survive the upload.
        m_otherPhoto = m_photos.filePath("other.png");
        QVERIFY(saveImage(twoHalves(300, 300, Qt::yellow, Qt::green), m_otherPhoto, "PNG"));
    }
    void init()
    {
        // Restores the working settings, since some tests overwrite single keys or remove the
        // whole group.
        writeSettings(m_server->publicUrl("ads").toString());
        m_passwordQuestions = 0;
    }
    void cleanupTestCase() { m_server.reset(); }

    // Nothing of the upload exists until a photo is added. First, because a module once loaded
    // stays for the rest of the run.
    void fieldsOfferTheActionAndLoadNothing()
    {
        TMainForm form(withModules());
        QVERIFY(showAndActivate(form));
        for (const char* name : {"Picture", "Picture2"}) {
            QLineEdit* field = pictureField(form, name);
            QAction* action = addPhotoAction(field);
            QVERIFY(action);
            QCOMPARE(action->text(), QString("Add a photo from this computer…"));
            QVERIFY(action->toolTip().contains("Ctrl+O"));
            // Inside the field, at its end, and no tab stop of its own.
            QVERIFY(field->actions().contains(action));
            for (QToolButton* button : field->findChildren<QToolButton*>())
                QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            // The button has to fit inside the field's existing rectangle: width and position are
            // pinned so that adding the action cannot resize or shift the field.
            QCOMPARE(field->width(), 521);
            QCOMPARE(field->pos().x(), 4);
        }
        QCOMPARE(pictureField(form, "Picture")->pos().y(), 20);
        QCOMPARE(pictureField(form, "Picture2")->pos().y(), 66);
        // Checked after the form is shown and both actions exist, so it covers the building of the
        // form as well as that of the actions.
        QVERIFY(!uploadModuleLoaded());
    }

    // Ctrl+O in a field, a file chosen, the password once: the field gets the checked address
    // as an edit, and the server has the photo without its metadata.
    void photoGoesUpAndItsAddressIntoTheField()
    {
        TMainForm form(withModules());
        QVERIFY(showAndActivate(form));
        form.setActivePage(2);
        QLineEdit* field = pictureField(form, "Picture");
        field->setFocus();
        // Typed key by key because QLineEdit::setText() clears the undo history, and the Ctrl+Z
        // further down needs that history.
        QTest::keyClicks(field, "old text");
        const PhotoFileChoice::ScopedHandler file([&] { return std::optional(m_phonePhoto); });
        const PasswordAnswer::ScopedHandler password(answerPassword(LocalDavServer::password));
        AnsweredBoxes boxes;

        QTest::keyClick(field, Qt::Key_O, Qt::ControlModifier);

        // The upload goes on after the key press returns. This macro keeps the event loop running
        // while it polls, for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(field->text().startsWith(m_server->publicUrl("ads/").toString()),
                                 20'000);
        QVERIFY(uploadModuleLoaded());
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(m_passwordQuestions, 1);
        const QString name = uploadedName(field->text());
        // 64 hex digits are the 32 bytes of the hash. The pattern is anchored at both ends, so no
        // part of the seller's own file name, IMG_home, can be left in the address.
        QVERIFY(QRegularExpression("^[0-9a-f]{64}\\.jpg$").match(name).hasMatch());
        const QString onServer = m_server->filePath("ads/" + name);
        QVERIFY(!fileBytes(onServer).contains("Exif"));
        const QJsonObject tags = exifTags(onServer);
        // Without this, a tag reader that returned nothing would make the two "does not contain"
        // checks below pass.
        QVERIFY(!tags.isEmpty());
        QVERIFY(!tags.contains("GPS:GPSLatitude"));
        QVERIFY(!tags.contains("IFD0:Make"));
        // The source is 3200 wide and 1600 high, yet the result is taller than wide: the picture
        // was turned upright to 1600 by 3200 and then halved to 800 by 1600.
        QCOMPARE(tags.value("File:ImageWidth").toInt(), 800);
        QCOMPARE(tags.value("File:ImageHeight").toInt(), 1600);

        // An edit like typing: Ctrl+Z gives the old text back.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        // One undo step has to bring back the whole old text, so the address must go in as a
        // single edit that keeps the history.
        QCOMPARE(field->text(), QString("old text"));

        // The second photo, through the field's action, needs no password again.
        const PhotoFileChoice::ScopedHandler other([&] { return std::optional(m_otherPhoto); });
        QLineEdit* second = pictureField(form, "Picture2");
        addPhotoAction(second)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(second->text().endsWith(".jpg"), 20'000);
        QVERIFY(second->text() != field->text());
        // Still one: the password given for the first photo is used again for the same server and
        // user.
        QCOMPARE(m_passwordQuestions, 1);
        QCOMPARE(boxes.texts(), QStringList());
    }

    void droppedFileIsAdded()
    {
        TMainForm form(withModules());
        QVERIFY(showAndActivate(form));
        form.setActivePage(2);
        QLineEdit* field = pictureField(form, "Picture2");
        const PasswordAnswer::ScopedHandler password(answerPassword(LocalDavServer::password));
        AnsweredBoxes boxes;
        // Both events keep a pointer to this object, so it has to outlive the two sendEvent()
        // calls.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(m_otherPhoto)});
        QDragEnterEvent enter(QPoint(20, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(field, &enter);
        // In a real drag, a widget that does not accept the enter event never gets the drop.
        // sendEvent() would deliver the drop regardless, so the acceptance is checked on its own.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(20, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(field, &drop);
        QTRY_VERIFY_WITH_TIMEOUT(field->text().startsWith(m_server->publicUrl("ads/").toString()),
                                 20'000);
        // The dropped file is other.png; its name must not show up in the public address.
        QVERIFY(!field->text().contains("other"));
        QCOMPARE(boxes.texts(), QStringList());
    }

    // When the public address shows something else, or the password is refused, the seller is
    // told why and the field keeps its text.
    void failuresLeaveTheField_data()
    {
        QTest::addColumn<QString>("publicFolder");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("said");
        // The password is right and the file goes to "ads", but the public address names the
        // folder "elsewhere", so looking for the file there gives 404.
        QTest::newRow("public address elsewhere")
            << "elsewhere" << LocalDavServer::password
            << "does not show the uploaded file: the server answered 404";
        QTest::newRow("password refused") << "ads"
                                          << "wrong"
                                          << "The server did not accept the user name or password";
    }
    void failuresLeaveTheField()
    {
        QFETCH(QString, publicFolder);
        QFETCH(QString, password);
        QFETCH(QString, said);
        writeSettings(m_server->publicUrl(publicFolder).toString(),
                      password == LocalDavServer::password ? "127.0.0.1" : "localhost");
        TMainForm form(withModules());
        QVERIFY(showAndActivate(form));
        QLineEdit* field = pictureField(form, "Picture");
        field->setText("kept");
        const PhotoFileChoice::ScopedHandler file([&] { return std::optional(m_otherPhoto); });
        const PasswordAnswer::ScopedHandler answer(answerPassword(password));
        AnsweredBoxes boxes;
        addPhotoAction(field)->trigger();
        // Waits for the message box, which marks the end of the failed upload; the field is
        // compared only after that.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.shown.size(), 1, 20'000);
        QVERIFY2(boxes.texts().first().contains(said), qPrintable(boxes.texts().first()));
        QCOMPARE(boxes.shown.first().icon, QMessageBox::Critical);
        QCOMPARE(field->text(), QString("kept"));
        QVERIFY(!boxes.texts().first().contains(password + "."));
    }

    void cancelLeavesTheField()
    {
        const QString large = m_photos.filePath("large.jpg");
        // At 24 million pixels the photo takes long enough to prepare and send for the progress
        // dialog to appear and its button to be clicked.
        QVERIFY(saveImage(twoHalves(6000, 4000), large, "JPEG"));
        TMainForm form(withModules());
        QVERIFY(showAndActivate(form));
        QLineEdit* field = pictureField(form, "Picture");
        field->setText("kept");
        const PhotoFileChoice::ScopedHandler file([&] { return std::optional(large); });
        const PasswordAnswer::ScopedHandler answer(answerPassword(LocalDavServer::password));
        AnsweredBoxes boxes;
        // Earlier tests have left files in this folder, so the check is that nothing was added,
        // not that it is empty.
        const QStringList before = filesOnServer(*m_server, "ads");
        addPhotoAction(field)->trigger();
        QTRY_VERIFY(form.findChild<QProgressDialog*>("UploadProgress"));
        QProgressDialog* progress = form.findChild<QProgressDialog*>("UploadProgress");
        QVERIFY(progress->isVisible());
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        // The dialog has to be gone, not just hidden: findChild() would still find a hidden one.
        QTRY_VERIFY(!form.findChild<QProgressDialog*>("UploadProgress"));
        // A result that arrives late in spite of the cancel can only be noticed by waiting. The
        // extra 1.5 seconds give it time to change the field, open a box or leave a file.
        QTest::qWait(1500);
        QCOMPARE(field->text(), QString("kept"));
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(filesOnServer(*m_server, "ads"), before);
    }

    // Settings that cannot work and files that are no photo of the seller's are refused with the
    // reason, before the password is asked and before anything goes to the server.
    void refusedBeforeThePassword_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("said");
        const QString longValue(2049, 'a');
        // In each row an empty key leaves the working settings alone, and an empty photo stands
        // for the ordinary PNG, so a row has just one thing wrong.
        QTest::newRow("kind ftp") << "Kind"
                                  << "ftp" << QString()
                                  << "The upload kind \"ftp\" is not known: it is \"webdav\" or "
                                     "\"sftp\"";
        QTest::newRow("a 1 MB user name") << "User" << QString(1024 * 1024, 'u') << QString()
                                          << "The upload setting User is longer than 2048 "
                                             "characters: enter a shorter one in \"Picture "
                                             "Upload…\"";
        QTest::newRow("a long server") << "Server"
                                       << "https://127.0.0.1/" + longValue << QString()
                                       << "The upload setting Server is longer than 2048 "
                                          "characters";
        QTest::newRow("a long public address")
            << "PublicAddress"
            << "https://127.0.0.1/" + longValue << QString()
            << "The upload setting PublicAddress is longer than 2048 characters";
        QTest::newRow("a WebDAV folder over plain http")
            << "Server"
            << "http://dav.example.org/" << QString()
            << "The WebDAV folder \"http://dav.example.org/\" starts with http://";
        QTest::newRow("a public address over plain http")
            << "PublicAddress"
            << "http://photos.example.org/" << QString()
            << "The public address \"http://photos.example.org/\" starts with http://";
        // Opening a named pipe for reading blocks until something writes to it, so the kind of
        // file has to be looked at before it is opened.
        QTest::newRow("a named pipe") << QString() << QString() << "pipe.jpg"
                                      << "cannot be read: it is not a regular file";
        QTest::newRow("an unreadable file") << QString() << QString() << "missing/photo.jpg"
                                            << "cannot be read: there is no such file";
    }
    void refusedBeforeThePassword()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, photo);
        QFETCH(QString, said);
        writeSettings(m_server->publicUrl("ads").toString(), "localhost");
        // Has to follow writeSettings(), which would overwrite the bad value, and come before the
        // form is used.
        if (!key.isEmpty())
            QSettings(QStringLiteral("Kestrum"), QStringLiteral("Plakaro"))
                .setValue("Upload/" + key, value);
        const QString pipe = m_photos.filePath("pipe.jpg");
        // The rows share one photo folder and mkfifo() fails when the path exists, so only the
        // first row creates the pipe.
        if (!QFile::exists(pipe))
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString path = photo.isEmpty() ? m_otherPhoto : m_photos.filePath(photo);
        TMainForm form(withModules());
        QVERIFY(showAndActivate(form));
        QLineEdit* field = pictureField(form, "Picture");
        field->setText("kept");
        const PhotoFileChoice::ScopedHandler file([&] { return std::optional(path); });
        const PasswordAnswer::ScopedHandler answer(answerPassword(LocalDavServer::password));
        AnsweredBoxes boxes;
        const QStringList before = filesOnServer(*m_server, "ads");

        addPhotoAction(field)->trigger();

        QTRY_COMPARE_WITH_TIMEOUT(boxes.shown.size(), 1, 20'000);
        // Cut to 300 characters so that a failure with the 1 MB user name does not flood the test
        // log.
        QVERIFY2(boxes.texts().first().contains(said), qPrintable(boxes.texts().first().left(300)));
        // The message has to stay short even when the setting is huge, so the rejected value
        // cannot be quoted in full.
        QVERIFY(boxes.texts().first().size() < 300);
        // Leaves time for a password question or an upload that would wrongly follow the message.
        QTest::qWait(300);
        QCOMPARE(m_passwordQuestions, 0);
        QCOMPARE(field->text(), QString("kept"));
        QCOMPARE(filesOnServer(*m_server, "ads"), before);
        QTRY_VERIFY(form.findChildren<QProgressDialog*>("UploadProgress").isEmpty());
    }

    // A long user name (within the limit) is shortened in the password question.
    void longValuesAreElidedInTheQuestion()
    {
        writeSettings(m_server->publicUrl("ads").toString(), "localhost");
        // 2003 characters, below the limit of 2048, so the name is accepted. The different ending
        // lets the test see that the tail of the name is kept.
        const QString user = QString(2000, 'u') + "end";
        QSettings(QStringLiteral("Kestrum"), QStringLiteral("Plakaro"))
            .setValue("Upload/User", user);
        TMainForm form(withModules());
        QVERIFY(showAndActivate(form));
        QLineEdit* field = pictureField(form, "Picture");
        const PhotoFileChoice::ScopedHandler file([&] { return std::optional(m_otherPhoto); });
        QString question;
        const PasswordAnswer::ScopedHandler answer([&](const QString& text) {
            question = text;
            // An empty optional means that no password was given. The upload then ends quietly,
            // which the check for no boxes confirms.
            return std::optional<QString>();
        });
        AnsweredBoxes boxes;
        addPhotoAction(field)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!question.isEmpty(), 20'000);
        QVERIFY2(question.size() < 250, qPrintable(question));
        // The middle is what gets cut: the question keeps at least 20 characters of the start
        // before the ellipsis, and the next check looks for the end of the name just before " on
        // ".
        QVERIFY(question.contains(QString(20, 'u') + "…"));
        QVERIFY(question.contains("uend on "));
        QCOMPARE(boxes.texts(), QStringList());
    }

    // The progress does not hold the window, so another photo can be asked for while the first
    // is on its way: the field gets the one asked for last, whichever upload ends last.
    void photoAskedForLastWins()
    {
        const QString large = m_photos.filePath("slow.jpg");
        QVERIFY(saveImage(twoHalves(6000, 4000, Qt::blue, Qt::red), large, "JPEG"));
        TMainForm form(withModules());
        QVERIFY(showAndActivate(form));
        QLineEdit* field = pictureField(form, "Picture");
        const PasswordAnswer::ScopedHandler password(answerPassword(LocalDavServer::password));
        AnsweredBoxes boxes;
        QString chosen = large;
        // The handler reads the variable at the time it is called, so changing it between the two
        // triggers makes the second one choose the other photo.
        const PhotoFileChoice::ScopedHandler file([&] { return std::optional(chosen); });
        // Counts changes to the field, which the final text alone could not show: an address put
        // in by the first upload and then replaced would go unseen.
        QSignalSpy edits(field, &QLineEdit::textChanged);

        // The slow photo goes first so that the second one can overtake it. A late finish of the
        // first must not replace the newer address.
        addPhotoAction(field)->trigger();
        chosen = m_otherPhoto;
        addPhotoAction(field)->trigger();

        // Both uploads have to be over before the edits are counted, or the slower one could still
        // change the field afterwards.
        QTRY_VERIFY_WITH_TIMEOUT(form.findChildren<QProgressDialog*>("UploadProgress").isEmpty(),
                                 30'000);
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(edits.size(), 1);
        const QJsonObject tags = exifTags(m_server->filePath("ads/" + uploadedName(field->text())));
        // The small photo is 300 pixels wide, so this width shows that the address belongs to the
        // second request.
        QCOMPARE(tags.value("File:ImageWidth").toInt(), 300);
    }

    // The first photo, with nowhere set for it yet: the "Picture Upload" dialog comes first.
    // Cancel there ends it all; filled in and OK, the photo goes up.
    void firstPhotoAsksWhereItGoes()
    {
        // Undoes what init() wrote, so that the form finds no upload settings at all.
        QSettings(QStringLiteral("Kestrum"), QStringLiteral("Plakaro")).remove("Upload");
        TMainForm form(withModules());
        QVERIFY(showAndActivate(form));
        QLineEdit* field = pictureField(form, "Picture");
        field->setText("kept");
        const PhotoFileChoice::ScopedHandler file([&] { return std::optional(m_otherPhoto); });
        const PasswordAnswer::ScopedHandler answer(answerPassword(LocalDavServer::password));
        AnsweredBoxes boxes;
        int dialogs = 0;
        const auto answerDialog = [&](bool fillIn) {
            // The trigger blocks while the dialog is open, so the answer is queued beforehand and
            // runs inside the dialog's own event loop. The flag is captured by value because the
            // outer function has returned by then.
            QTimer::singleShot(0, this, [&, fillIn] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!dialog || dialog->objectName() != "PictureUploadDialog")
                    return;
                // Counted only once the expected dialog is in front, so the totals of 1 and 2
                // below show that it opened once for each request.
                ++dialogs;
                if (!fillIn)
                    return dialog->reject();
                control<QLineEdit>(*dialog, "UploadServer")->setText(m_server->davUrl().toString());
                control<QLineEdit>(*dialog, "UploadFolder")->setText("first");
                control<QLineEdit>(*dialog, "UploadUser")->setText("seller");
                control<QLineEdit>(*dialog, "UploadPublicAddress")
                    ->setText(m_server->publicUrl("first").toString());
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
        };

        answerDialog(false);
        addPhotoAction(field)->trigger();
        QCOMPARE(dialogs, 1);
        // Gives a wrongly continued upload time to show itself before the field and the boxes are
        // checked.
        QTest::qWait(200);
        QCOMPARE(field->text(), QString("kept"));
        QCOMPARE(boxes.texts(), QStringList());
        // Cancel must store nothing. The second request depends on this too, as it expects the
        // dialog to open again.
        QVERIFY(!QSettings(QStringLiteral("Kestrum"), QStringLiteral("Plakaro"))
                     .contains("Upload/Server"));

        answerDialog(true);
        addPhotoAction(field)->trigger();
        QCOMPARE(dialogs, 2);
        QTRY_VERIFY_WITH_TIMEOUT(field->text().startsWith(m_server->publicUrl("first/").toString()),
                                 20'000);
        QCOMPARE(boxes.texts(), QStringList());
    }

    // A path already typed into a picture field: the preview's finding offers the upload, which
    // goes as from the field itself, and Ctrl+Z there gives the path back.
    void previewFindingUploadsATypedPath()
    {
        TMainForm form(withModules());
        QVERIFY(showAndActivate(form));
        form.setActivePage(2);
        QLineEdit* field = pictureField(form, "Picture");
        field->setFocus();
        // Typed rather than set, so that the path stays in the undo history for the last check.
        QTest::keyClicks(field, m_phonePhoto);
        const PasswordAnswer::ScopedHandler password(answerPassword(LocalDavServer::password));
        AnsweredBoxes boxes;
        form.previewOpener()->openPreview();
        QWidget* preview = form.previewOpener()->preview()->widget();
        QPushButton* upload = nullptr;
        // The assignment inside the condition is intended: the macro evaluates it again and again
        // until the preview offers the button, and the variable then holds that button.
        QTRY_VERIFY_WITH_TIMEOUT(upload = uploadFixButton(*preview), 10'000);

        QTest::mouseClick(upload, Qt::LeftButton);

        QTRY_VERIFY_WITH_TIMEOUT(field->text().startsWith(m_server->publicUrl("ads/").toString()),
                                 20'000);
        QCOMPARE(boxes.texts(), QStringList());

        const QJsonObject tags = exifTags(m_server->filePath("ads/" + uploadedName(field->text())));
        // The same height as when the phone photo is added through the field, so the upload from
        // the preview prepares the picture in the same way.
        QCOMPARE(tags.value("File:ImageHeight").toInt(), 1600);
        QVERIFY(!tags.contains("GPS:GPSLatitude"));
        // The preview follows the field with a delay. Until it has caught up, a missing fix button
        // would say nothing about the new address.
        QTRY_VERIFY_WITH_TIMEOUT(!form.previewOpener()->preview()->isBehind(), 10'000);
        QVERIFY(!uploadFixButton(*preview));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), m_phonePhoto);
    }

    // The finding's upload is refused, with the reason, when the field no longer holds the path
    // the finding was about, and for an entry that is no picture field.
    void uploadFromAFindingFollowsTheField()
    {
        TMainForm form(withModules());
        QVERIFY(showAndActivate(form));
        QLineEdit* field = pictureField(form, "Picture2");
        // The extra letter makes the field differ from the text the finding was made for.
        field->setText(m_otherPhoto + "x");
        const EntryFixer fixer(entriesOf(form));
        const std::string typed = m_otherPhoto.toStdString();
        // The edit covers the whole path from position 0 and carries the text it expects to find
        // there. Its length is counted in bytes of the UTF-8 string, not in QString characters.
        const EntryEdit stale{AdEntry::Picture2, {{0, typed.size(), typed, {}}}};
        const PasswordAnswer::ScopedHandler password(answerPassword(LocalDavServer::password));
        AnsweredBoxes boxes;

        QCOMPARE(fixer.uploadPhoto(stale, m_otherPhoto, *form.photoUpload()).reason(),
                 QString("“Second Picture” has changed since it was checked; the check follows "
                         "it now."));
        // An empty edit at the start of the heading leaves no text to differ, so it is the kind of
        // entry that has to cause the refusal.
        const EntryEdit heading{AdEntry::Heading, {{0, 0, {}, {}}}};
        QVERIFY(!fixer.uploadPhoto(heading, m_otherPhoto, *form.photoUpload()));
        // Both refusals are returned at once. The wait is for an upload that might have been
        // started all the same.
        QTest::qWait(300);
        QCOMPARE(field->text(), m_otherPhoto + "x");
        QCOMPARE(m_passwordQuestions, 0);
        QCOMPARE(boxes.texts(), QStringList());
    }

    // The "Picture Upload" dialog: Test sends a probe, sees it and removes it; OK keeps the
    // settings in Plakaro.conf, group Upload.
    void settingsDialogTestsAndKeeps()
    {
        QSettings().remove("Upload");
        QSettings(QStringLiteral("Kestrum"), QStringLiteral("Plakaro")).remove("Upload");
        TMainForm form(withModules());
        QVERIFY(showAndActivate(form));
        const PasswordAnswer::ScopedHandler answer(answerPassword(LocalDavServer::password));
        AnsweredBoxes boxes;
        QString testResult;
        // Queued before editSettings(), which does not return until the dialog is closed; the
        // timer fires inside the dialog's event loop.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != "PictureUploadDialog")
                return;
            // The first kind in the list is the one stored as "webdav", as the check on the kept
            // settings shows.
            control<QComboBox>(*dialog, "UploadKind")->setCurrentIndex(0);
            control<QLineEdit>(*dialog, "UploadServer")->setText(m_server->davUrl().toString());
            control<QLineEdit>(*dialog, "UploadFolder")->setText("probe-folder");
            control<QLineEdit>(*dialog, "UploadUser")->setText("seller");
            control<QLineEdit>(*dialog, "UploadPublicAddress")
                ->setText(m_server->publicUrl("probe-folder").toString());
            QTest::mouseClick(control<QPushButton>(*dialog, "UploadTest"), Qt::LeftButton);
            auto* result = control<QLabel>(*dialog, "UploadTestResult");
            // Keeps the event loop running so that the test upload can proceed. A timeout gives
            // just a warning: a failed QVERIFY would return from this lambda with the dialog still
            // open, and editSettings() would never come back.
            if (!QTest::qWaitFor([&] { return result->text().startsWith("The test"); }, 20'000))
                qWarning() << "no test result:" << result->text();
            testResult = result->text();
            // Pressed whatever the test said, so that the dialog closes. The result is judged
            // after editSettings() has returned.
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        form.photoUpload()->editSettings();
        QCOMPARE(boxes.texts(), QStringList());
        QVERIFY2(testResult.startsWith("The test worked"), qPrintable(testResult));
        // The probe must not stay behind on the server once the test has worked.
        QCOMPARE(filesOnServer(*m_server, "probe-folder"), QStringList());

        const QSettings kept(QStringLiteral("Kestrum"), QStringLiteral("Plakaro"));
        QCOMPARE(kept.value("Upload/Kind").toString(), QString("webdav"));
        QCOMPARE(kept.value("Upload/Server").toString(), m_server->davUrl().toString());
        QCOMPARE(kept.value("Upload/Folder").toString(), QString("probe-folder"));
        QCOMPARE(kept.value("Upload/User").toString(), QString("seller"));
        QCOMPARE(kept.value("Upload/PublicAddress").toString(),
                 m_server->publicUrl("probe-folder").toString());
        QFile conf(kept.fileName());
        QVERIFY(conf.open(QIODevice::ReadOnly));
        // Searches the raw file instead of single keys, so a password stored under any name or
        // group would be found.
        QVERIFY(!conf.readAll().contains(LocalDavServer::password));
    }

private:
    // HOST names the same server another way: a server the run has no password for yet.
    void writeSettings(const QString& publicAddress, const QString& host = "127.0.0.1")
    {
        QUrl server = m_server->davUrl();
        // Replaces just the host, keeping scheme, port and path, so both names lead to the same
        // server and the same files.
        server.setHost(host);
        QSettings settings(QStringLiteral("Kestrum"), QStringLiteral("Plakaro"));
        settings.setValue("Upload/Kind", "webdav");
        settings.setValue("Upload/Server", server.toString());
        settings.setValue("Upload/Folder", "ads");
        settings.setValue("Upload/User", LocalDavServer::user);
        settings.setValue("Upload/PublicAddress", publicAddress);
    }

    PasswordAnswer::Handler answerPassword(const QString& password)
    {
        // The password is copied into the handler, which can be called after this function has
        // returned. The captured test object has to outlive the handler as well, because each
        // question is counted in it.
        return [this, password](const QString&) {
            ++m_passwordQuestions;
            return std::optional(password);
        };
    }

    QTemporaryDir m_photos;
    // Held by pointer because the server is created in initTestCase(), where a failed start can be
    // reported, and not together with the test object.
    std::unique_ptr<LocalDavServer> m_server;
    QString m_phonePhoto;
    QString m_otherPhoto;
    // Set to 0 before each test and each data row, so a test can compare it with an exact number.
    int m_passwordQuestions = 0;
};

QTEST_MAIN(TestPhotoUploadLink)
#include "test_photo_upload_link.moc"
