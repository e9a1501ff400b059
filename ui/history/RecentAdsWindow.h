#pragma once

#include "core/compose/AdContent.h"
#include "core/history/AdRecord.h"

#include <QWidget>

#include <optional>

class AdStore;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class RecentAdsModel;

// "Recent Ads": the ads that Finish recorded, newest first, with a search field that filters them
// as the seller types (words of the heading, description and shipping text), and Open, Copy and
// Delete for the selected ad.
//
// A separate, modeless window; the history is read only when it is first presented. Keyboard: Up,
// Down, Page Up and Page Down move in the list also from the search field; Enter opens the
// selected ad (or presses the focused button); Delete in the list deletes the ad after asking;
// Escape closes the window. A line at the top says what went wrong with the history file and
// where the file is, and, once, that a damaged file was moved aside. Message boxes go through
// ui/services/MessageBox.h, whose ScopedHandler answers them in tests.
class RecentAdsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit RecentAdsWindow(AdStore& history, QWidget* parent = nullptr);

    // Reads the list afresh (the search text stays) and shows the window in front, with the focus
    // in the search field.
    void present();
    // Reads the list afresh and keeps the selected ad selected; for after a Finish while the
    // window is open.
    void refresh();

signals:
    // Open. The owner fills the heading, both picture addresses, the description and the counter
    // tick from `entries`, as if typed, and shows the Heading page. The colours, the centring and
    // the shipping text in `entries` are those the ad was made with; the window's own stay, and
    // opening is no change of the defaults.
    void openRequested(const AdContent& entries);
    // Open File… and Paste: an ad in Plakaro's format from a file or the clipboard, for the
    // owner to read and open.
    void openFileRequested();
    void pasteRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void filterChanged(const QString& text);
    void reloadSelecting(qint64 id);
    void showStatus();
    void selectRow(int row);
    int selectedRow() const;
    void updateControls();
    std::optional<AdRecord> selectedRecord();
    void openSelected();
    void copySelected();
    void deleteSelected();
    bool searchFieldKey(QKeyEvent* event);
    bool listKey(QKeyEvent* event);

    AdStore& m_history;
    RecentAdsModel* m_model = nullptr;
    QLabel* m_status = nullptr;
    QLineEdit* m_search = nullptr;
    QListView* m_list = nullptr;
    QLabel* m_emptyNote = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_openFile = nullptr;
    QPushButton* m_paste = nullptr;
    QPushButton* m_close = nullptr;
    // That a damaged file was moved aside: shown until the window is presented again.
    QString m_notice;
};
