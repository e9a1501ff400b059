/*
 * Shows the upload settings for editing and tries them out with a real round trip. The test is a
 * chain of callbacks: test() checks the form and gets a password if one is needed, sendProbe()
 * uploads, probeSent() starts the fetch from the public address, probeSeen() removes the file and
 * testEnded() shows the result. The whole chain works on m_tested, a copy taken at the start, so
 * edits made meanwhile do not mix into it. A set m_probe means that a test is under way.
 */
#include "modules/upload/UploadSettingsDialog.h"

#include "core/common/AppError.h"
#include "modules/upload/PasswordKeeper.h"
#include "modules/upload/PublicCheck.h"
#include "modules/upload/TransferFactory.h"
#include "modules/upload/UploadSettingsFile.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace {

// The field has no parent yet; it gets the dialog as its parent when the form layout joins the
// dialog's layout in buildForm().
QLineEdit* field(const char* name, const QString& placeholder)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setPlaceholderText(placeholder);
    return edit;
}

} // namespace

UploadSettingsDialog::UploadSettingsDialog(UploadServices services, QWidget* parent)
    : QDialog(parent), m_services(std::move(services))
{
    setObjectName(QStringLiteral("PictureUploadDialog"));
    setWindowTitle(tr("Picture Upload"));
    // The widget pointers have no value before buildForm(), so it must run before fillIn().
    buildForm();
    fillIn(loadUploadSettings());
}

UploadSettingsDialog::~UploadSettingsDialog() = default;

void UploadSettingsDialog::buildForm()
{
    m_kind = new QComboBox;
    m_kind->setObjectName(QStringLiteral("UploadKind"));
    m_kind->addItem(tr("WebDAV"), QStringLiteral("webdav"));
    m_kind->addItem(tr("SFTP"), QStringLiteral("sftp"));
    m_server = field("UploadServer",
                     tr("https://example.org/remote.php/dav/files/me, or host:port for SFTP"));
    m_folder = field("UploadFolder", tr("ads"));
    m_user = field("UploadUser", QString());
    m_publicAddress = field("UploadPublicAddress", tr("https://example.org/pictures/ads"));
    m_testButton = new QPushButton(tr("&Test"));
    m_testButton->setObjectName(QStringLiteral("UploadTest"));
    // Keeps Enter in one of the fields from pressing Test instead of OK.
    m_testButton->setAutoDefault(false);
    m_testResult = new QLabel;
    m_testResult->setObjectName(QStringLiteral("UploadTestResult"));
    m_testResult->setWordWrap(true);
    m_testResult->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* form = new QFormLayout;
    form->addRow(tr("&Kind:"), m_kind);
    form->addRow(tr("&Server:"), m_server);
    form->addRow(tr("&Folder:"), m_folder);
    form->addRow(tr("&User name:"), m_user);
    form->addRow(tr("&Public address:"), m_publicAddress);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // A button with ActionRole emits neither accepted nor rejected, so pressing Test leaves the
    // dialog open.
    buttons->addButton(m_testButton, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_testButton, &QPushButton::clicked, this,
            [this] { m_services.guard(this, [this] { test(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_testResult);
    layout->addWidget(buttons);
    setMinimumWidth(460);
}

void UploadSettingsDialog::fillIn(const UploadSettings& settings)
{
    // findData() gives -1 for a kind that is not in the list; max() turns that into 0, so the
    // first entry is shown rather than an empty box.
    m_kind->setCurrentIndex(std::max(0, m_kind->findData(settings.kindName())));
    m_server->setText(settings.server);
    m_folder->setText(settings.folder);
    m_user->setText(settings.user);
    m_publicAddress->setText(settings.publicAddress);
}

// Takes the kind from the item's data, not from its translated label. storedKind stays empty and
// the kind is never Unknown, since the box offers just the two known ones.
UploadSettings UploadSettingsDialog::settings() const
{
    UploadSettings settings;
    settings.kind = m_kind->currentData().toString() == QLatin1String("sftp")
                        ? UploadSettings::Kind::Sftp
                        : UploadSettings::Kind::WebDav;
    settings.server = m_server->text().trimmed();
    settings.folder = m_folder->text().trimmed();
    settings.user = m_user->text().trimmed();
    settings.publicAddress = m_publicAddress->text().trimmed();
    return settings;
}

void UploadSettingsDialog::accept()
{
    // A throw from the check or from saving skips QDialog::accept(), so the dialog stays open with
    // what was typed. Incomplete settings can be saved here; addPhoto() asks isComplete() again
    // after the dialog closes.
    m_services.guard(this, [this] {
        const UploadSettings chosen = settings();
        if (const Result<> usable = chosen.usable(); !usable)
            throw AppError(usable.reason());
        saveUploadSettings(chosen);
        QDialog::accept();
    });
}

// A few random bytes under a name no photo has, so the probe never replaces a file.
void UploadSettingsDialog::test()
{
    if (m_probe)
        return;
    m_tested = settings();
    if (!m_tested.isComplete())
        throw AppError(tr("Fill in the server, the user name and the public address first"));
    // The results of these two calls are dropped. They run now so that an exception from either
    // ends the test before the button is disabled and before a password is asked for.
    makeTransfer(m_tested, QString());
    publicAddressOf(m_tested, QStringLiteral("x"));
    // While the password is being asked for, m_probe is still null and would not stop a second
    // test; the disabled button does.
    m_testButton->setEnabled(false);
    if (!needsPassword(m_tested))
        return sendProbe(QString());
    PasswordKeeper::ofThisRun().password(
        m_tested, this, m_services.askPassword, this, [this](std::optional<QString> password) {
            // Enabled before anything else, so the button is usable again when no password was
            // given or when sendProbe() throws while building the transfer. sendProbe() disables
            // it once the transfer exists.
            m_testButton->setEnabled(true);
            if (password)
                m_services.guard(this, [&] { sendProbe(*password); });
        });
}

void UploadSettingsDialog::sendProbe(const QString& password)
{
    // 64 random bits as 16 hex digits, padded with zeros: the number 255 would give
    // plakaro-probe-00000000000000ff.txt. The name is also part of the contents, so a file left
    // from another test does not match.
    m_probeName = QStringLiteral("plakaro-probe-%1.txt")
                      .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    m_probeBytes = "Plakaro checks that uploads work; this file is removed right away.\n" +
                   m_probeName.toLatin1() + '\n';
    m_failure.clear();
    m_probe = makeTransfer(m_tested, password, hostKeyQuestion(this, m_services));
    // Connected before start(), so that an outcome reported during start() is not missed.
    connect(m_probe.get(), &PhotoTransfer::finished, this, &UploadSettingsDialog::probeSent);
    m_testButton->setEnabled(false);
    m_testResult->setText(tr("Testing…"));
    m_probe->start(m_probeName, m_probeBytes);
}

void UploadSettingsDialog::probeSent(const StepOutcome& outcome)
{
    // The same transfer later removes the file and emits finished again. Left connected, this slot
    // would take that for a second upload and start another check.
    disconnect(m_probe.get(), &PhotoTransfer::finished, this, nullptr);
    if (outcome.loginRefused)
        PasswordKeeper::ofThisRun().forget(m_tested);
    // After a failed upload the test ends here: nothing is fetched and no removal is tried.
    if (outcome.end != StepOutcome::End::Done)
        return testEnded(outcome.reason);
    m_check = new PublicCheck(m_services.limits, this);
    connect(m_check, &PublicCheck::finished, this, &UploadSettingsDialog::probeSeen);
    m_check->start(publicAddressOf(m_tested, m_probeName), m_probeBytes);
}

// Removed whether or not the public address showed it.
void UploadSettingsDialog::probeSeen(const StepOutcome& outcome)
{
    // This slot runs inside the check's own signal, so the check is deleted later, once control is
    // back in the event loop.
    m_check->deleteLater();
    m_check = nullptr;
    m_failure = outcome.end == StepOutcome::End::Done ? QString() : outcome.reason;
    connect(m_probe.get(), &PhotoTransfer::finished, this, [this](const StepOutcome& removed) {
        // The first failure wins: when the public address did not show the file, that reason
        // stays, even if the removal fails too. A failed removal is reported only after a check
        // that succeeded.
        if (m_failure.isEmpty() && removed.end != StepOutcome::End::Done)
            m_failure = tr("The test file %1 could not be removed again: %2")
                            .arg(m_probeName, removed.reason);
        testEnded(m_failure);
    });
    m_probe->remove(m_probeName);
}

void UploadSettingsDialog::testEnded(const QString& failure)
{
    // Called from a signal of the probe, which must not be destroyed while it is still emitting.
    // release() also empties m_probe at once, which lets test() run again.
    m_probe.release()->deleteLater();
    m_testButton->setEnabled(true);
    m_testResult->setText(failure.isEmpty() ? tr("The test worked: a file was uploaded, seen at "
                                                 "the public address and removed again.")
                                            : failure);
}
