/*
 * Carries one photo from a local path to a checked public address and hands that address to the
 * fill function. start() checks the settings, then the steps follow one another by signal and
 * callback: preparing on a thread, password, transfer, public check. Each step's handler first
 * looks at m_ended, since a cancel may have come while the step was under way. Success, failure
 * and cancel all meet in end(), which schedules the job's own deletion.
 */
#include "modules/upload/UploadJob.h"

#include "core/common/AppError.h"
#include "modules/upload/PasswordKeeper.h"
#include "modules/upload/PhotoPreparer.h"
#include "modules/upload/PublicCheck.h"
#include "modules/upload/TransferFactory.h"
#include "modules/upload/UploadSettingsFile.h"

#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

UploadJob::UploadJob(QWidget* parent, QString path, UploadServices services,
                     std::function<void(const QString&)> fill)
    : QObject(parent), m_parent(parent), m_path(std::move(path)), m_services(std::move(services)),
      m_fill(std::move(fill))
{
}

UploadJob::~UploadJob()
{
    m_ended = true;
    // A photo being decoded cannot be stopped halfway; it is at most a second of work.
    if (m_preparing) {
        // The thread writes into m_photo and m_prepareError, so it has to end before they are
        // destroyed.
        m_preparing->wait();
        delete m_preparing;
    }
    delete m_progress;
}

void UploadJob::start()
{
    m_settings = loadUploadSettings();
    // Problems found here are thrown straight to the caller, before a window or a thread exists.
    if (!m_settings.isComplete())
        throw AppError(tr("Say first where photos go: choose \"Picture Upload…\" in the picture "
                          "field's menu and fill in the server, the user name and the public "
                          "address"));
    requireWorkableSettings(m_settings);
    startPreparing();
}

void UploadJob::startPreparing()
{
    m_progress = new QProgressDialog(m_parent ? m_parent->window() : nullptr);
    m_progress->setObjectName(QStringLiteral("UploadProgress"));
    m_progress->setWindowTitle(tr("Picture Upload"));
    m_progress->setWindowModality(Qt::NonModal);
    // Otherwise the dialog would close or reset itself at 100 %, with the public check still to
    // come.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setMinimumDuration(0);
    // An empty range shows a busy bar, as this step has no measurable progress; send() sets 0 to
    // 100 on the first report.
    m_progress->setRange(0, 0);
    connect(m_progress, &QProgressDialog::canceled, this, &UploadJob::cancel);
    showStep(tr("Preparing the photo…"));
    m_progress->show();

    m_preparing = QThread::create([this] {
        // An exception that left the thread's function would end the program, so these are kept as
        // text for prepared() to report.
        try {
            m_photo = preparePhoto(m_path);
        } catch (const AppError& error) {
            m_prepareError = error.message();
        } catch (const std::bad_alloc&) {
            m_prepareError = tr("Out of memory while preparing the photo");
        }
    });
    connect(m_preparing, &QThread::finished, this, &UploadJob::prepared);
    m_preparing->start();
}

// The photo is ready before the password is asked: a file that cannot be sent never brings the
// question.
void UploadJob::prepared()
{
    if (m_ended)
        return;
    if (!m_prepareError.isEmpty())
        return fail(m_prepareError);
    // An empty password is not the same as none: passwordKnown() goes on with the first and ends
    // the job on nullopt.
    if (!needsPassword(m_settings))
        return passwordKnown(QString());
    showStep(tr("Waiting for the password…"));
    PasswordKeeper::ofThisRun().password(
        m_settings, m_parent, m_services.askPassword, this,
        [this](std::optional<QString> password) { passwordKnown(std::move(password)); });
}

void UploadJob::passwordKnown(std::optional<QString> password)
{
    if (m_ended)
        return;
    if (!password)
        return end();
    QString failure;
    try {
        m_transfer = makeTransfer(m_settings, *password, hostKeyQuestion(m_parent, m_services));
    } catch (const AppError& error) {
        failure = error.message();
    }
    if (!m_transfer)
        return fail(failure);
    send();
}

void UploadJob::send()
{
    showStep(tr("Uploading the photo…"));
    connect(m_transfer.get(), &PhotoTransfer::progress, this, [this](qint64 sent, qint64 total) {
        // 65,536 of 70,000 bytes give 6,553,600 / 70,000 = 93. A total of 0 is skipped, as it
        // cannot be divided by.
        if (m_progress && total > 0) {
            m_progress->setRange(0, 100);
            m_progress->setValue(int(sent * 100 / total));
        }
    });
    connect(m_transfer.get(), &PhotoTransfer::finished, this, &UploadJob::transferred);
    m_transfer->start(m_photo.fileName, m_photo.bytes);
}

void UploadJob::showStep(const QString& text)
{
    if (m_progress)
        m_progress->setLabelText(text);
}

void UploadJob::transferred(const StepOutcome& outcome)
{
    if (m_ended || outcome.end == StepOutcome::End::Cancelled)
        return end();
    if (outcome.loginRefused)
        PasswordKeeper::ofThisRun().forget(m_settings);
    if (outcome.end == StepOutcome::End::Failed)
        return fail(outcome.reason);
    showStep(tr("Checking the photo at its public address…"));
    if (m_progress)
        m_progress->setRange(0, 0);
    m_check = new PublicCheck(m_services.limits, this);
    connect(m_check, &PublicCheck::finished, this, &UploadJob::checked);
    // publicAddressOf() can throw, but start() has already put the same settings through that
    // check.
    m_check->start(publicAddressOf(m_settings, m_photo.fileName), m_photo.bytes);
}

void UploadJob::checked(const StepOutcome& outcome)
{
    if (m_ended || outcome.end == StepOutcome::End::Cancelled)
        return end();
    if (outcome.end == StepOutcome::End::Failed)
        return fail(outcome.reason);
    // Address and fill function are copied out and the job is ended first, so the progress window
    // is gone before the field is filled.
    const QString address = publicAddressOf(m_settings, m_photo.fileName).toString();
    const auto fill = m_fill;
    end();
    if (m_parent)
        m_services.guard(m_parent, [&] { fill(address); });
}

void UploadJob::cancel()
{
    if (m_ended)
        return;
    // The transfer still exists during the check, so the check is looked at first. Its cancel()
    // may emit finished at once and so reach end() already; the call below then does nothing.
    // While the photo is prepared or the password awaited, neither exists and end() alone is
    // enough.
    if (m_check)
        m_check->cancel();
    else if (m_transfer)
        m_transfer->cancel();
    end();
}

// The message is shown once the job is gone: from a fresh event, not from inside the transfer's
// or the check's own signal, whose objects are deleted with the job.
void UploadJob::fail(const QString& reason)
{
    // Copies, because the job may be deleted by the time the timer fires. The parent is the
    // timer's context, so no message comes once it is gone.
    QPointer<QWidget> parent = m_parent;
    const CommandGuard guard = m_services.guard;
    end();
    if (parent)
        QTimer::singleShot(
            0, parent, [parent, guard, reason] { guard(parent, [&] { throw AppError(reason); }); });
}

// The progress window goes at once; the job itself, with its transfer and its check, once the
// events that led here are done. Nothing of theirs reaches the job after this.
void UploadJob::end()
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_transfer)
        m_transfer->disconnect(this);
    if (m_check)
        m_check->disconnect(this);
    if (m_progress) {
        m_progress->disconnect(this);
        m_progress->hide();
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    deleteLater();
}
