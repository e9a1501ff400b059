/*
 * Shows the recorded ads in a searchable list and opens, copies or deletes the selected one.
 * present() reads the list and shows the window; after that, typing goes through filterChanged()
 * to the model, and the commands go to the store. The list's current index is the one record of
 * what is selected, and selectedRow() reads it. Changes to the rows are followed by selectRow(),
 * because a reset or removal can leave the index invalid or elsewhere. Failures are thrown as
 * AppError inside runGuarded(), while opening an ad is left to whoever receives openRequested.
 */
#include "ui/history/RecentAdsWindow.h"

#include "core/history/AdStore.h"
#include "ui/history/RecentAdsModel.h"
#include "ui/services/ClipboardExport.h"
#include "ui/services/ErrorGuard.h"
#include "ui/services/MessageBox.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* makeButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Without the mnemonic's "&", which is not part of the name to be read out.
    button->setAccessibleName(QString(text).remove(u'&'));
    // Enter presses the focused button, as in a dialog.
    button->setAutoDefault(true);
    return button;
}

QLabel* makeNote(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    // Plain text, so that "<" in a message is shown and not taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The keys the search field passes on to the list. Home, End, Left and Right are not among them,
// as they move the cursor in the text.
bool movesInList(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
           key == Qt::Key_PageDown;
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

RecentAdsWindow::RecentAdsWindow(AdStore& history, QWidget* parent)
    : QWidget(parent, Qt::Window), m_history(history)
{
    setObjectName(QStringLiteral("RecentAdsWindow"));
    setWindowTitle(tr("Recent Ads"));
    // The controls must exist, and the list must have its model, before connectControls() runs.
    // The list stays empty until it is first refreshed or filtered.
    buildControls();
    connectControls();
    resize(620, 460);
}

void RecentAdsWindow::buildControls()
{
    m_status = makeNote("statusLine", this);
    m_status->setFrameShape(QFrame::StyledPanel);
    m_status->setAccessibleName(tr("History status"));
    m_status->hide();

    auto* searchLabel = new QLabel(tr("&Search:"), this);
    searchLabel->setObjectName(QStringLiteral("searchLabel"));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("searchField"));
    m_search->setAccessibleName(tr("Search"));
    m_search->setPlaceholderText(tr("Words of the heading, description or shipping text"));
    m_search->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_search);

    m_model = new RecentAdsModel(m_history, this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("adList"));
    m_list->setAccessibleName(tr("Recent ads"));
    m_list->setModel(m_model);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the view measure one row for all of them, which holds because adListText() gives an ad
    // two lines whatever its heading contains.
    m_list->setUniformItemSizes(true);
    m_list->setAlternatingRowColors(true);

    m_emptyNote = makeNote("emptyNote", m_list);
    m_emptyNote->setAlignment(Qt::AlignCenter);
    auto* keepsDefaults = makeNote("keepsDefaultsNote", this);
    keepsDefaults->setText(tr("Open fills in the heading, the picture addresses, the "
                              "description and the counter; your colours, centring "
                              "and shipping text stay as they are."));

    m_open = makeButton(tr("&Open"), "openButton", this);
    m_copy = makeButton(tr("&Copy"), "copyButton", this);
    m_delete = makeButton(tr("&Delete"), "deleteButton", this);
    m_openFile = makeButton(tr("Open &File…"), "openFileButton", this);
    m_openFile->setToolTip(tr("Open an ad saved as an HTML or text file"));
    m_paste = makeButton(tr("&Paste"), "pasteButton", this);
    m_paste->setToolTip(tr("Open the ad on the clipboard"));
    m_close = makeButton(tr("Close"), "closeButton", this);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_open, m_copy, m_delete})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(m_openFile);
    buttons->addWidget(m_paste);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addLayout(searchRow);
    layout->addWidget(m_list, 1);
    layout->addWidget(keepsDefaults);
    layout->addLayout(buttons);

    // The layout sits on the list's viewport, so the note appears in the middle of the empty list
    // and follows its size.
    auto* overList = new QVBoxLayout(m_list->viewport());
    overList->addWidget(m_emptyNote);
}

void RecentAdsWindow::connectControls()
{
    connect(m_search, &QLineEdit::textChanged, this, &RecentAdsWindow::filterChanged);
    connect(m_list, &QListView::doubleClicked, this, &RecentAdsWindow::openSelected);
    // The selection model comes with setModel(). Setting another model later would bring a new
    // one, without this connection.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &RecentAdsWindow::updateControls);
    connect(m_open, &QPushButton::clicked, this, &RecentAdsWindow::openSelected);
    connect(m_copy, &QPushButton::clicked, this, &RecentAdsWindow::copySelected);
    connect(m_delete, &QPushButton::clicked, this, &RecentAdsWindow::deleteSelected);
    connect(m_openFile, &QPushButton::clicked, this, &RecentAdsWindow::openFileRequested);
    connect(m_paste, &QPushButton::clicked, this, &RecentAdsWindow::pasteRequested);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // The filters let this window see key presses before the field and the list act on them.
    m_search->installEventFilter(this);
    m_list->installEventFilter(this);
}

void RecentAdsWindow::present()
{
    refresh();
    // Reading the list opened the file; a damaged one was moved aside by now.
    m_notice = m_history.takeNotice();
    // refresh() has already shown the status, but with the notice from the previous time; this
    // shows the one just taken.
    showStatus();
    show();
    raise();
    activateWindow();
    // The search text of the last time is kept and still filters the list. Selected, it is
    // replaced by the first key typed.
    m_search->setFocus(Qt::OtherFocusReason);
    m_search->selectAll();
}

void RecentAdsWindow::refresh()
{
    // The id is read before the reload, since the reset loses the current row. Without a selection
    // it is 0.
    runGuarded(this, [this] { reloadSelecting(m_model->idAt(selectedRow())); });
}

void RecentAdsWindow::reloadSelecting(qint64 id)
{
    m_model->reload();
    const int row = m_model->rowOf(id);
    // Only the first page is there after a reload. An ad that was at row 150 is not among its 100
    // rows, so rowOf() gives -1 and the first row is selected.
    selectRow(row < 0 ? 0 : row);
    showStatus();
}

void RecentAdsWindow::filterChanged(const QString& text)
{
    runGuarded(this, [this, &text] {
        m_model->setFilter(text);
        // The first match is selected at once, so Enter in the search field can open it.
        selectRow(0);
        showStatus();
    });
}

void RecentAdsWindow::showStatus()
{
    QStringList lines;
    // The notice stays until the next present(), while the problems are asked for anew each time
    // and vanish once the store reports none.
    for (const QString& line : {m_notice, m_history.problems()}) {
        if (!line.isEmpty())
            lines << line;
    }
    m_status->setText(lines.join(u'\n'));
    m_status->setVisible(!lines.isEmpty());
    updateControls();
}

void RecentAdsWindow::selectRow(int row)
{
    // Keeps a selection after the last row was removed: with 5 rows, removing row 4 leaves 4, and
    // row 4 becomes 3. With no rows left it becomes -1, which clears the selection.
    if (row >= m_model->rowCount())
        row = m_model->rowCount() - 1;
    if (row < 0) {
        m_list->selectionModel()->clear();
    } else {
        const QModelIndex index = m_model->index(row);
        m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        m_list->scrollTo(index);
    }
    // Called directly because currentChanged is not sent when the current index stays the same,
    // while the empty note must still follow the row count.
    updateControls();
}

int RecentAdsWindow::selectedRow() const
{
    const QModelIndex current = m_list->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void RecentAdsWindow::updateControls()
{
    const bool chosen = selectedRow() >= 0;
    for (QPushButton* button : {m_open, m_copy, m_delete})
        button->setEnabled(chosen);
    const bool empty = m_model->rowCount() == 0;
    // A search of blanks counts as no search, so an empty list then means that nothing is
    // recorded.
    m_emptyNote->setText(m_search->text().trimmed().isEmpty()
                             ? tr("No ads recorded yet. Every Finish records its ad "
                                  "here.")
                             : tr("No recorded ad holds these words."));
    // When the file cannot be read, the status line tells why the list is empty.
    m_emptyNote->setVisible(empty && m_history.problems().isEmpty());
}

// The selected ad's whole record. Throws AppError when it cannot be read or is gone.
std::optional<AdRecord> RecentAdsWindow::selectedRecord()
{
    // Having no selection is not an error: the callers get nothing and do nothing.
    const int row = selectedRow();
    if (row < 0)
        return std::nullopt;
    Result<std::optional<AdRecord>> record = m_history.load(m_model->idAt(row));
    // Loading may have changed what the store reports, so the status is brought up to date before
    // any of the throws below.
    showStatus();
    if (!record)
        throw AppError(record.reason());
    if (record.value())
        return std::move(record).value();
    // The ad is gone from the store, so its row goes too. The same row number then selects the ad
    // that moved up into its place.
    m_model->forget(row);
    selectRow(row);
    throw AppError(tr("This ad is no longer in the history; another copy of Plakaro "
                      "may have deleted it."));
}

void RecentAdsWindow::openSelected()
{
    runGuarded(this, [this] {
        // Only the ad's content is sent on; the window itself stays open here.
        if (const std::optional<AdRecord> record = selectedRecord())
            emit openRequested(record->content);
    });
}

void RecentAdsWindow::copySelected()
{
    runGuarded(this, [this] {
        // The record is read from the store again, as the list's rows hold only summaries.
        const std::optional<AdRecord> record = selectedRecord();
        if (!record)
            return;
        // Exactly as Finish put it there, with Finish's own message.
        putAdOnClipboard(record->html, this);
    });
}

void RecentAdsWindow::deleteSelected()
{
    runGuarded(this, [this] {
        const int row = selectedRow();
        if (row < 0)
            return;
        const QString heading = m_model->headingAt(row).simplified();
        // Headings often hold HTML of the seller's own; the box shows it as typed.
        const QString text =
            tr("<p>Delete %1 from the recent ads? This cannot be undone.</p>")
                .arg(heading.isEmpty() ? tr("this ad without a heading")
                                       : u'\u201C' + heading.toHtmlEscaped() + u'\u201D');
        // No is the default button, so pressing Enter straight away deletes nothing.
        if (MessageBox::question(this, tr("Delete Ad"), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No,
                                 MessageBox::Placement::OverParent) != QMessageBox::Yes)
            return;
        const Result<> removed = m_history.remove(m_model->idAt(row));
        showStatus();
        // A failed removal leaves the row in the list. forget() may only follow a successful one,
        // because the model counts its rows to find the next page.
        if (!removed)
            throw AppError(removed.reason());
        m_model->forget(row);
        selectRow(row);
    });
}

// Returning true ends the key press here; with false the field or the list handles it as usual.
bool RecentAdsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == m_search)
            return searchFieldKey(key);
        if (watched == m_list)
            return listKey(key);
    }
    return QWidget::eventFilter(watched, event);
}

bool RecentAdsWindow::searchFieldKey(QKeyEvent* event)
{
    // The keypad modifier is let through because the numeric pad's Enter and arrows carry it. With
    // Shift, Ctrl or Alt the key stays with the field, so its editing shortcuts keep working.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (movesInList(event->key())) {
        // The list gets a copy while the focus stays in the field, so the user can go on typing.
        // The copy passes through eventFilter() again, this time for the list, where listKey()
        // lets these keys through to the view.
        QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
        QCoreApplication::sendEvent(m_list, &copy);
        return true;
    }
    if (isEnter(event->key())) {
        openSelected();
        return true;
    }
    return false;
}

bool RecentAdsWindow::listKey(QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (isEnter(event->key())) {
        openSelected();
        return true;
    }
    // Only the list treats Delete as a command; in the search field it edits the text.
    if (event->key() == Qt::Key_Delete) {
        deleteSelected();
        return true;
    }
    return false;
}

void RecentAdsWindow::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself. The key arrives here
    // once the focused control has left it unhandled.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
