#pragma once

#include "core/spell/SpellQuestion.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

// The misspelled-word dialog: the word in its sentence, a "Change to" field with the
// suggestions below it, and the buttons that answer. Escape, Cancel and the close button cancel.
class SpellDialog : public QDialog
{
    Q_OBJECT

public:
    SpellDialog(const SpellQuestion& question, const QStringList& suggestions, QWidget* parent);

    // The user's answer once the dialog has closed (Cancel when it was rejected).
    SpellAnswer answer() const;

private:
    void buildControls(const SpellQuestion& question, const QStringList& suggestions);
    QPushButton* addButton(const QString& caption, const char* objectName, SpellAction action);
    void choose(SpellAction action);
    void updateButtons();

    QLineEdit* m_changeTo = nullptr;
    QListWidget* m_suggestions = nullptr;
    QPushButton* m_change = nullptr;
    QPushButton* m_changeAll = nullptr;
    QPushButton* m_ignore = nullptr;
    SpellAnswer m_answer;
};

// Shows the dialog modally, centred over the window of `parent`, and returns the answer. The
// suggestions are asked for here, when the dialog opens.
SpellAnswer askInSpellDialog(QWidget* parent, const SpellQuestion& question);

// The prompt the spelling component asks through: the dialog, over `parent` while it exists.
SpellPrompt spellDialogPrompt(QWidget* parent);
