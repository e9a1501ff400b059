#pragma once

#include "core/compose/AdReader.h"
#include "ui/mainwindow/AdEntries.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class DefaultsKeeper;
class QMimeData;
class QWidget;

// Brings an ad in Plakaro's format back into the wizard, to go on editing it: from a file (Open
// File… in Recent Ads, a file dropped onto the window, the command line) or from the clipboard
// (Paste in Recent Ads, Ctrl+V on the Start page). Opening fills the entries as edits Ctrl+Z
// takes back; the colours, the centring and the shipping text the ad shows become the window's,
// and count as a change of the defaults where they differ. What the ad does not show (the
// colour of a text it lacks) stays. Anything that is not such an ad is refused with a message
// and changes nothing; while a spell check runs, the texts belong to it and opening beeps.
class AdOpener : public QObject
{
    Q_OBJECT

public:
    struct Window
    {
        QWidget* window;
        AdEntries entries;
        DefaultsKeeper* defaults;
        // A spell check runs.
        std::function<bool()> checking;
        std::function<bool()> onStartPage;
        // Shows the opened ad: the Heading page, the window in front.
        std::function<void()> showOpened;
    };

    explicit AdOpener(Window window);

    // Each runs inside the window's guard: no error leaves it.
    void openFile(const QString& path);
    // "Open File…": asks for the file first.
    void chooseFile();
    // The clipboard's text or HTML, whichever is an ad.
    void paste();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openFileUnguarded(const QString& path);
    bool refusedWhileChecking() const;
    void open(const std::vector<std::string>& candidates);
    void fill(const AdReading& reading);
    void tell(const AdReading& reading);
    static std::optional<QString> droppedAdFile(const QMimeData* data);

    Window m_window;
};
