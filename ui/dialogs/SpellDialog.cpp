/*
 * Asks about one misspelled word in a modal dialog and turns the way it was closed into a
 * SpellAnswer. The prompt from spellDialogPrompt() calls askInSpellDialog(), which gets the
 * suggestions, runs the dialog and reads answer(). The "Change to" field is the centre of it: the
 * list writes into it, the change buttons follow its text, and choose() takes the replacement from
 * it. An answering button goes through choose(), which accepts the dialog; a rejected dialog
 * counts as Cancel.
 */
#include "ui/dialogs/SpellDialog.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace {

// The sentence with the word in bold red.
QString sentenceMarkup(const SentenceContext& sentence)
{
    // The three pieces are escaped one by one, so that "<" or "&" in the ad stays text and only
    // the tags added here act as markup. The word must lie within the text, as first() and
    // sliced() require. For "A teh cat" with start 2 and length 3 the pieces are "A ", "teh" and "
    // cat".
    const QString& text = sentence.text;
    return text.first(sentence.wordStart).toHtmlEscaped() +
           QStringLiteral("<b><font color=\"#c00000\">") +
           text.sliced(sentence.wordStart, sentence.wordLength).toHtmlEscaped() +
           QStringLiteral("</font></b>") +
           text.sliced(sentence.wordStart + sentence.wordLength).toHtmlEscaped();
}

} // namespace

SpellDialog::SpellDialog(const SpellQuestion& question, const QStringList& suggestions,
                         QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SpellingDialog"));
    setWindowTitle(QCoreApplication::translate("SpellDialog", "Spelling"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildControls(question, suggestions);
    // The field got its text before textChanged was connected, so the buttons' first state has to
    // be set here, once buildControls() has made them.
    updateButtons();
    m_changeTo->setFocus();
    // With the text selected, typing replaces the suggestion at once.
    m_changeTo->selectAll();
}

void SpellDialog::buildControls(const SpellQuestion& question, const QStringList& suggestions)
{
    auto* notFound =
        new QLabel(QCoreApplication::translate("SpellDialog", "Not in dictionary:"), this);
    notFound->setObjectName(QStringLiteral("NotInDictionaryLabel"));
    auto* sentence = new QLabel(sentenceMarkup(question.sentence), this);
    sentence->setObjectName(QStringLiteral("SentenceLabel"));
    sentence->setTextFormat(Qt::RichText);
    sentence->setWordWrap(true);
    sentence->setFrameShape(QFrame::StyledPanel);
    sentence->setMinimumWidth(320);
    sentence->setAccessibleName(QCoreApplication::translate("SpellDialog", "Sentence"));
    // The plain sentence, since the label's own text holds markup.
    sentence->setAccessibleDescription(question.sentence.text);
    // What a screen reader says as the dialog opens: the word, then the sentence it is in.
    setAccessibleDescription(
        QCoreApplication::translate("SpellDialog", "Not in dictionary: “%1”. Sentence: %2")
            .arg(question.word, question.sentence.text));

    // value(0) gives an empty string when there are no suggestions; the field then starts empty
    // and Ignore becomes the default button.
    m_changeTo = new QLineEdit(suggestions.value(0), this);
    m_changeTo->setObjectName(QStringLiteral("ChangeToEdit"));
    auto* changeToLabel =
        new QLabel(QCoreApplication::translate("SpellDialog", "Change &to:"), this);
    changeToLabel->setObjectName(QStringLiteral("ChangeToLabel"));
    changeToLabel->setBuddy(m_changeTo);

    m_suggestions = new QListWidget(this);
    m_suggestions->setObjectName(QStringLiteral("SuggestionsList"));
    m_suggestions->addItems(suggestions);
    // Row 0 matches what the field already holds. The list is not connected yet, so this writes
    // nothing into the field.
    if (!suggestions.isEmpty())
        m_suggestions->setCurrentRow(0);
    auto* suggestionsLabel =
        new QLabel(QCoreApplication::translate("SpellDialog", "&Suggestions:"), this);
    suggestionsLabel->setObjectName(QStringLiteral("SuggestionsLabel"));
    suggestionsLabel->setBuddy(m_suggestions);

    auto* fields = new QGridLayout;
    fields->addWidget(notFound, 0, 0, 1, 2);
    fields->addWidget(sentence, 1, 0, 1, 2);
    fields->addWidget(changeToLabel, 2, 0);
    fields->addWidget(m_changeTo, 2, 1);
    fields->addWidget(suggestionsLabel, 3, 0, 1, 2);
    fields->addWidget(m_suggestions, 4, 0, 1, 2);

    auto* buttons = new QVBoxLayout;
    m_change = addButton(QCoreApplication::translate("SpellDialog", "&Change"), "ChangeButton",
                         SpellAction::Change);
    m_changeAll = addButton(QCoreApplication::translate("SpellDialog", "Change &All"),
                            "ChangeAllButton", SpellAction::ChangeAll);
    m_ignore = addButton(QCoreApplication::translate("SpellDialog", "&Ignore"), "IgnoreButton",
                         SpellAction::Ignore);
    auto* ignoreAll = addButton(QCoreApplication::translate("SpellDialog", "I&gnore All"),
                                "IgnoreAllButton", SpellAction::IgnoreAll);
    auto* add = addButton(QCoreApplication::translate("SpellDialog", "Add to &Dictionary"),
                          "AddToDictionaryButton", SpellAction::AddToDictionary);
    // Cancel does not go through addButton(): it rejects the dialog and leaves m_answer alone.
    auto* cancel = new QPushButton(QCoreApplication::translate("SpellDialog", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton* button : {m_change, m_changeAll, m_ignore, ignoreAll, add})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(cancel);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    connect(m_changeTo, &QLineEdit::textChanged, this, &SpellDialog::updateButtons);
    // Moving to a suggestion overwrites what was typed in the field, and the resulting textChanged
    // updates the buttons. Typing in the field does not move the list.
    connect(m_suggestions, &QListWidget::currentTextChanged, m_changeTo, &QLineEdit::setText);
    connect(m_suggestions, &QListWidget::itemDoubleClicked, this,
            [this] { choose(SpellAction::Change); });
    setTabOrder(m_changeTo, m_suggestions);
}

// Makes a button that closes the dialog with `action`. The dialog owns it; placing it in a layout
// is left to the caller. The action is captured by value, as the click comes long after this call
// has returned.
QPushButton* SpellDialog::addButton(const QString& caption, const char* objectName,
                                    SpellAction action)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(objectName));
    connect(button, &QPushButton::clicked, this, [this, action] { choose(action); });
    return button;
}

// The answer is filled in before accept() ends the dialog. The replacement is stored whatever the
// action is, so for Ignore it is merely what the field held.
void SpellDialog::choose(SpellAction action)
{
    m_answer.action = action;
    m_answer.replacement = m_changeTo->text();
    accept();
}

// Change needs a replacement; Enter changes when there is one and ignores otherwise.
void SpellDialog::updateButtons()
{
    // Only an empty field counts as no replacement; a single space is enough to enable the change
    // buttons.
    const bool hasReplacement = !m_changeTo->text().isEmpty();
    m_change->setEnabled(hasReplacement);
    m_changeAll->setEnabled(hasReplacement);
    (hasReplacement ? m_change : m_ignore)->setDefault(true);
}

SpellAnswer SpellDialog::answer() const
{
    // A dialog that has not been closed yet also has the result Rejected, so m_answer is returned
    // only after choose() has filled it.
    if (result() != QDialog::Accepted)
        return SpellAnswer{SpellAction::Cancel, QString()};
    return m_answer;
}

SpellAnswer askInSpellDialog(QWidget* parent, const SpellQuestion& question)
{
    // A question may come without a suggestions function; calling an empty one would throw.
    const QStringList suggestions = question.suggestions ? question.suggestions() : QStringList();
    SpellDialog dialog(question, suggestions, parent);
    // The size has to be settled before the dialog is shown, because the centring below uses it.
    // With the parent's centre at (500, 400) and a dialog of 400 by 300, rect().center() is (199,
    // 149) and the dialog moves to (301, 251).
    dialog.adjustSize();
    if (parent) {
        const QRect over = parent->window()->frameGeometry();
        dialog.move(over.center() - dialog.rect().center());
    }
    // The return value is not needed: answer() reads the same result from the dialog.
    dialog.exec();
    return dialog.answer();
}

SpellPrompt spellDialogPrompt(QWidget* parent)
{
    // The prompt can outlive the widget. QPointer turns null when the widget is destroyed, and the
    // dialog then opens without a parent and is not moved.
    return [parent = QPointer<QWidget>(parent)](const SpellQuestion& question) {
        return askInSpellDialog(parent, question);
    };
}
