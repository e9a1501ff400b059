/*
 * Runs the spell-check pass in a scope whose guards put the flags and the fields back, and
 * announces a requested close only after that scope.
 */
#include "ui/mainwindow/SpellCheckRun.h"

#include "core/spell/SpellPass.h"
#include "ui/mainwindow/ReadOnlyWhileChecking.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

SpellCheckRun::SpellCheckRun(SpellComponent& speller, const WizardSpellPassWindow::Widgets& widgets,
                             QObject* parent)
    : QObject(parent), m_speller(speller), m_widgets(widgets)
{
}

void SpellCheckRun::run()
{
    if (m_running)
        return;
    bool closeAfterwards = false;
    {
        const QScopedValueRollback running(m_running, true);
        const QScopedValueRollback closeRequest(m_closeAfterwards, false);
        const ReadOnlyWhileChecking readOnly{m_widgets.heading, m_widgets.description,
                                             m_widgets.shipping};
        WizardSpellPassWindow window(m_widgets, [this] { return m_closeAfterwards; });
        runSpellCheckPass(m_speller, window);
        // Copied out before closeRequest resets the flag at the brace.
        closeAfterwards = m_closeAfterwards;
    }
    // A handler that closes the window now finds isRunning() false and the fields restored.
    if (closeAfterwards)
        emit closeWanted();
}
