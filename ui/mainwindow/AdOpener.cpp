/*
 * Takes ad text from a file, a drop or the clipboard, parses it with ReadAd and puts the result
 * into the window's controls and defaults. Files and pastes meet in open, which picks the best
 * reading, then fills, shows the ad and reports, in that order; if no candidate parses, the
 * entries stay untouched. The public entry points wrap their work in runGuarded and stop with a
 * beep while a spell check runs. Dropped files go through openFile too, started from the event
 * loop once the drop is over.
 */
#include "ui/mainwindow/AdOpener.h"

#include "core/common/AdFile.h"
#include "core/common/AdText.h"
#include "ui/dialogs/AdFileDialog.h"
#include "ui/mainwindow/DefaultsKeeper.h"
#include "ui/mainwindow/UndoableEdit.h"
#include "ui/services/ErrorGuard.h"
#include "ui/services/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

AdOpener::AdOpener(Window window) : QObject(window.window), m_window(std::move(window))
{
    // Ctrl+V on the Start page, where no field takes it; in a field it pastes as it always did.
    auto* paste = new QShortcut(QKeySequence::Paste, m_window.window);
    connect(paste, &QShortcut::activated, this, [this] {
        if (m_window.onStartPage())
            this->paste();
    });
    m_window.window->setAcceptDrops(true);
    m_window.window->installEventFilter(this);
}

bool AdOpener::refusedWhileChecking() const
{
    if (!m_window.checking())
        return false;
    QApplication::beep();
    return true;
}

void AdOpener::openFile(const QString& path)
{
    runGuarded(m_window.window, [&] { openFileUnguarded(path); });
}

void AdOpener::openFileUnguarded(const QString& path)
{
    // chooseFile has asked already, before its dialog; files passed to openFile, dropped ones
    // included, are first checked here.
    if (refusedWhileChecking())
        return;
    const Result<std::string> text = readAdFile(path);
    if (!text) {
        MessageBox::critical(m_window.window, QStringLiteral("Plakaro"), text.reason());
        return;
    }
    open({text.value()});
}

void AdOpener::chooseFile()
{
    runGuarded(m_window.window, [this] {
        if (refusedWhileChecking())
            return;
        // The unguarded variant, since this lambda already runs inside runGuarded; without a path
        // nothing is opened.
        if (const std::optional<QString> path = chooseAdFile(m_window.window))
            openFileUnguarded(*path);
    });
}

// Our own Finish puts the ad there as text; a browser or an editor may offer it as HTML as well.
void AdOpener::paste()
{
    runGuarded(m_window.window, [this] {
        if (refusedWhileChecking())
            return;
        // Plain text goes in before HTML, so open prefers it when both read equally well. With
        // neither on the clipboard the list stays empty, and open answers with its message.
        std::vector<std::string> candidates;
        if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
            if (data->hasText())
                candidates.push_back(toAdText(data->text()));
            if (data->hasHtml())
                candidates.push_back(toAdText(data->html()));
        }
        open(candidates);
    });
}

// An ad read exactly beats one a site rewrote.
void AdOpener::open(const std::vector<std::string>& candidates)
{
    std::optional<AdReading> best;
    for (const std::string& text : candidates) {
        std::optional<AdReading> reading = ReadAd(text);
        // A later candidate replaces the best only if it is exact and the best is rewritten:
        // rewritten text followed by exact HTML gives the HTML, while two exact or two rewritten
        // readings keep the text.
        if (reading && (!best || (best->rewritten && !reading->rewritten)))
            best = std::move(reading);
    }
    if (!best) {
        MessageBox::information(m_window.window, QStringLiteral("Plakaro"),
                                tr("This text is not an ad made in Plakaro's format."));
        return;
    }
    fill(*best);
    m_window.showOpened();
    tell(*best);
}

void AdOpener::fill(const AdReading& reading)
{
    const AdContent& ad = reading.content;
    const AdEntries& entries = m_window.entries;
    replaceAsEdit(entries.heading, fromAdText(ad.Heading));
    replaceAsEdit(entries.picture, fromAdText(ad.Picture));
    replaceAsEdit(entries.picture2, fromAdText(ad.Picture2));
    replaceAsEdit(entries.description, fromAdText(ad.Description));
    entries.counter->setChecked(ad.DoRubyLane);
    // The defaults follow through the controls' own change handlers.
    replaceAsEdit(entries.shipping, fromAdText(ad.Shipping));
    if (reading.centringShown)
        entries.centred->setChecked(ad.CenterDescription);
    // Colours go straight to the defaults, whose colorChanged signal repaints the swatch. Without
    // the test, the value in ad.HeadColor would replace the window's colour even when the ad shows
    // no heading colour.
    if (reading.headColorShown)
        m_window.defaults->adoptColor(DefaultColor::Heading, ad.HeadColor);
    if (reading.descColorShown)
        m_window.defaults->adoptColor(DefaultColor::Desc, ad.DescColor);
    if (reading.shipColorShown)
        m_window.defaults->adoptColor(DefaultColor::Shipping, ad.ShipColor);
}

void AdOpener::tell(const AdReading& reading)
{
    QStringList notes;
    if (reading.otherVersion)
        notes << tr("This ad was made with another version of Plakaro. When you finish it, it "
                    "will carry this version's footer.");
    if (reading.rewritten) {
        // Remembers the count so that the general note below appears only if no specific one was
        // added. With the other-version note already there, before is 1: a changed heading makes
        // the size 2 and suppresses the general note; with no flag set the size stays 1 and it is
        // added.
        const qsizetype before = notes.size();
        const auto& changed = reading.changed;
        if (changed.heading)
            notes << tr("The heading's formatting was changed by the site: check it in the "
                        "preview.");
        if (changed.picture)
            notes << tr("The first picture's address was changed by the site: check it in the "
                        "preview.");
        if (changed.description)
            notes << tr("The description's formatting was changed by the site: check it in the "
                        "preview.");
        if (changed.picture2)
            notes << tr("The second picture's address was changed by the site: check it in the "
                        "preview.");
        if (changed.shipping)
            notes << tr("The shipping text's formatting was changed by the site: check it in the "
                        "preview.");
        if (notes.size() == before)
            notes << tr("A site or an editor rewrote the ad's tags; your texts came back as "
                        "they were. When you finish it, the ad is written in Plakaro's own "
                        "form again.");
    }
    if (!notes.isEmpty())
        MessageBox::information(m_window.window, QStringLiteral("Plakaro"),
                                notes.join(QStringLiteral("\n\n")));
}

// One local file with a name an ad is saved under.
std::optional<QString> AdOpener::droppedAdFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return std::nullopt;
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile())
        return std::nullopt;
    const QString path = url.toLocalFile();
    // suffix() takes what follows the last dot, so "My.Ad.HTML" becomes html and passes, while
    // "ad.html.bak" gives bak and is refused.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("html") && suffix != QLatin1String("htm") &&
        suffix != QLatin1String("txt"))
        return std::nullopt;
    return path;
}

bool AdOpener::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window.window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent and QDragMoveEvent both derive from QDropEvent, so one cast serves both.
        auto* drag = static_cast<QDropEvent*>(event);
        if (droppedAdFile(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<QString> path = droppedAdFile(drop->mimeData());
        if (!path)
            return false;
        // Accepted while the event still exists; the lambda keeps its own copy of the path for use
        // after the drop. With this as the timer's context, the call is cancelled if the opener is
        // destroyed first.
        drop->acceptProposedAction();
        // After the drop has ended: the file's messages are modal.
        QTimer::singleShot(0, this, [this, file = *path] { openFile(file); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
