#include "ui/mainwindow/DraftKeeper.h"

#include "core/drafts/DraftFormat.h"
#include "core/drafts/OrphanDrafts.h"
#include "ui/mainwindow/DefaultsKeeper.h"
#include "ui/mainwindow/MemoText.h"
#include "ui/services/MessageBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

using namespace std::chrono_literals;

// A change is copied this long after it, and written at most once per spacing: on disk within
// about one and a half seconds.
constexpr auto captureDelay = 400ms;
constexpr auto writeSpacing = 1000ms;
// The warning waits until the keys have rested this long, so it never lands in a word.
constexpr auto typingPause = 1500ms;

} // namespace

DraftKeeper::DraftKeeper(const AdEntries& entries, QTabWidget* pages, DefaultsKeeper& defaults,
                         QString folder, QWidget* window)
    : QObject(window), m_entries(entries), m_pages(pages), m_defaults(defaults),
      m_folder(std::move(folder)), m_window(window)
{
    m_capture.setSingleShot(true);
    m_capture.setInterval(captureDelay);
    connect(&m_capture, &QTimer::timeout, this, &DraftKeeper::capture);
    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(typingPause);
    connect(&m_typingPause, &QTimer::timeout, this, &DraftKeeper::warn);
}

// Ending the program any other way than a chosen close keeps the draft: what was handed over is
// written before the worker ends. (The controls may be gone already: no copy is taken here; the
// session's end took one when it began.)
DraftKeeper::~DraftKeeper()
{
    m_writer.reset();
}

QString DraftKeeper::draftPath() const
{
    return m_writer ? m_writer->path() : QString();
}

void DraftKeeper::start()
{
    if (m_keeping)
        return;
    if (const Result<> prepared = m_folder.prepare(); !prepared) {
        m_problem = prepared.reason();
        keepFrom(m_folder.newId());
        warnWhenTypingPauses();
        return;
    }
    const DraftDefaults stored = snapshot().defaults;
    OrphanScan orphans = scanOrphans(m_folder, stored);
    if (!orphans.movedAside.isEmpty())
        sayMovedAside(orphans.movedAside);
    if (orphans.offer)
        offer(*orphans.offer);
    if (!m_lock) {
        m_lock = DraftLock::claim(m_folder, m_folder.newId());
        keepFrom(m_lock ? m_lock->id() : m_folder.newId());
    }
    // Recorded once this copy's own waiting file is known, so what still waits moves there.
    for (const std::shared_ptr<DraftLock>& ended : orphans.waiting)
        emit leftOverAds(m_folder.waitingPath(ended->id()));
}

void DraftKeeper::sayMovedAside(const QStringList& movedAside)
{
    MessageBox::show(m_window,
                     {QMessageBox::Warning, tr("Unfinished ad"),
                      tr("A draft of an unfinished ad could not be read. It was moved aside, not "
                         "deleted:\n%1")
                          .arg(movedAside.join(QLatin1Char('\n')))});
}

// Restore is the default: Enter restores. Closing the box answers neither: the draft waits for
// the next start.
void DraftKeeper::offer(OrphanDraft& orphan)
{
    const QString changed =
        QLocale().toString(orphan.draft.changedAt.toLocalTime(), QLocale::ShortFormat);
    MessageBox::Request question{
        QMessageBox::Question, tr("Unfinished ad"),
        tr("Plakaro ended before this ad was finished. Restore it?") + QStringLiteral("\n\n") +
            tr("\"%1\", last changed %2").arg(draftTitle(orphan.draft), changed),
        QMessageBox::Yes | QMessageBox::Discard, QMessageBox::Yes};
    question.buttonTexts = {{QMessageBox::Yes, tr("&Restore")},
                            {QMessageBox::Discard, tr("&Discard")}};
    switch (MessageBox::show(m_window, question)) {
    case QMessageBox::Yes:
        m_lock = orphan.lock;
        keepFrom(m_lock->id());
        restore(orphan.draft);
        return;
    case QMessageBox::Discard:
        if (const Result<> discarded = discardDraft(m_folder, *orphan.lock); !discarded)
            MessageBox::critical(
                m_window, tr("Unfinished ad"),
                tr("The draft could not be set aside: %1.").arg(discarded.reason()));
        return;
    default:
        return;
    }
}

// As the seller left it, on its page. A default that differs from the stored one is a change of
// the defaults, asked about on closing as usual.
void DraftKeeper::restore(const Draft& draft)
{
    m_entries.heading->setText(draft.heading);
    m_entries.picture->setText(draft.picture);
    m_entries.picture2->setText(draft.picture2);
    if (memoText(m_entries.description) != draft.description)
        m_entries.description->setPlainText(draft.description);
    m_entries.counter->setChecked(draft.counter);
    m_defaults.restore(draft.defaults);
    m_pages->setCurrentIndex(draft.page);
    m_changedAt = draft.changedAt;
}

void DraftKeeper::keepFrom(const QString& id)
{
    m_writer = std::make_unique<BackgroundWriter>(
        m_folder.draftPath(id), writeSpacing, [this](const Result<>& outcome) {
            QMetaObject::invokeMethod(
                this, [this, ok = outcome.ok(), reason = outcome.reason()] { written(ok, reason); },
                Qt::QueuedConnection);
        });
    m_keeping = true;
    watchChanges();
    emit waitingAdsFile(m_folder.waitingPath(id));
}

void DraftKeeper::watchChanges()
{
    for (QLineEdit* entry : {m_entries.heading, m_entries.picture, m_entries.picture2})
        connect(entry, &QLineEdit::textChanged, this, &DraftKeeper::changed);
    for (QPlainTextEdit* memo : {m_entries.description, m_entries.shipping})
        connect(memo, &QPlainTextEdit::textChanged, this, &DraftKeeper::changed);
    for (QCheckBox* box : {m_entries.centred, m_entries.counter})
        connect(box, &QCheckBox::toggled, this, &DraftKeeper::changed);
    connect(&m_defaults, &DefaultsKeeper::changed, this, &DraftKeeper::changed);
    connect(m_pages, &QTabWidget::currentChanged, this, &DraftKeeper::changed);
}

// Per key: a time and a timer, nothing more.
void DraftKeeper::changed()
{
    if (!m_keeping)
        return;
    m_changedAt = QDateTime::currentDateTimeUtc();
    if (!m_capture.isActive())
        m_capture.start();
    if (m_typingPause.isActive())
        m_typingPause.start();
}

Draft DraftKeeper::snapshot() const
{
    const DefaultsState& defaults = m_defaults.state();
    Draft draft;
    draft.heading = m_entries.heading->text();
    draft.picture = m_entries.picture->text();
    draft.picture2 = m_entries.picture2->text();
    draft.description = memoText(m_entries.description);
    draft.defaults.colors = {defaults.color(DefaultColor::Heading),
                             defaults.color(DefaultColor::Desc),
                             defaults.color(DefaultColor::Shipping)};
    draft.defaults.centred = defaults.centred();
    draft.defaults.shippingText = defaults.shippingText();
    draft.counter = m_entries.counter->isChecked();
    draft.page = m_pages->currentIndex();
    draft.changedAt = m_changedAt;
    return draft;
}

// The texts are shared, not copied, until the worker turns them into the file's bytes.
void DraftKeeper::capture()
{
    m_capture.stop();
    if (!m_writer)
        return;
    m_writer->keep([draft = snapshot()] { return draftToJson(draft); });
}

void DraftKeeper::closeChosen()
{
    if (m_sessionEnding || !m_keeping)
        return;
    m_keeping = false;
    m_capture.stop();
    m_writer->remove();
    m_writer.reset();
    m_lock.reset();
}

void DraftKeeper::sessionEnding()
{
    m_sessionEnding = true;
    if (!m_keeping)
        return;
    capture();
    m_writer->flush();
}

void DraftKeeper::written(bool ok, const QString& reason)
{
    if (ok) {
        m_problem.clear();
        m_typingPause.stop();
        if (m_warning)
            m_warning->close();
        return;
    }
    m_problem = reason;
    warnWhenTypingPauses();
}

void DraftKeeper::warnWhenTypingPauses()
{
    if (!m_warned)
        m_typingPause.start();
}

// A box beside the window that takes no focus and asks nothing: the seller reads it and goes on.
void DraftKeeper::warn()
{
    if (m_warned || m_problem.isEmpty())
        return;
    m_warned = true;
    auto* box = new QMessageBox(
        QMessageBox::Warning, tr("Draft not saved"),
        tr("The ad being written cannot be kept safe in %1: %2.\n\nPlakaro goes on working and "
           "the ad still finishes as usual, but what is typed now would be lost if the program "
           "ended unexpectedly.")
            .arg(m_folder.path(), m_problem),
        QMessageBox::Ok, m_window);
    box->setObjectName(QStringLiteral("DraftWarning"));
    box->setModal(false);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_warning = box;
    box->show();
}
