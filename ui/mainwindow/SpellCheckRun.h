#pragma once

#include "ui/mainwindow/WizardSpellPassWindow.h"

#include <QObject>

class SpellComponent;

// Next on the Spelling page: the spell-check pass over the heading, the description and the
// shipping text, with the window's spelling component. The texts are read-only while it runs;
// the window keeps answering, and closing it ends the pass as Cancel does.
class SpellCheckRun : public QObject
{
    Q_OBJECT

public:
    SpellCheckRun(SpellComponent& speller, const WizardSpellPassWindow::Widgets& widgets,
                  QObject* parent);

    // Runs one pass to its end. A second start while one runs does nothing: it would take the
    // component from the first.
    void run();
    bool isRunning() const { return m_running; }
    // Ends the running pass as Cancel would, keeping the corrections made so far; closeWanted()
    // follows once it has ended.
    void endForClose() { m_closeAfterwards = true; }

signals:
    // The window was asked to close while the pass ran, and the pass has now ended.
    void closeWanted();

private:
    SpellComponent& m_speller;
    WizardSpellPassWindow::Widgets m_widgets;
    bool m_running = false;
    bool m_closeAfterwards = false;
};
