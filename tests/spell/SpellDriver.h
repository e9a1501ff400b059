#pragma once

#include "core/spell/SpellComponent.h"
#include "core/spell/SpellQuestion.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

// Drives one text through a component the way the window's pass does (the dialog on -1, one
// ResumeCheck after it unless it cancelled, ResumeCheck on every other negative code) and
// keeps every code it saw.
struct DrivenCheck
{
    QList<int> codes;
    QString text;
};

inline DrivenCheck driveCheck(SpellComponent& component, const QString& text)
{
    DrivenCheck run;
    component.CheckText(text);
    SpellComponent::Code code = component.ResultCode();
    run.codes << code;
    while (!SpellCode::isDone(code)) {
        if (code == SpellCode::Misspelled) {
            component.PopupWordMisspelled(1);
            code = component.ResultCode();
            run.codes << code;
        }
        if (code == SpellCode::Cancelled)
            break;
        code = component.ResumeCheck();
        run.codes << code;
    }
    run.text = component.Text();
    return run;
}

// Answers the misspelled-word questions from a list and keeps the words it was asked about.
class ScriptedAnswers
{
public:
    explicit ScriptedAnswers(QList<SpellAnswer> answers = {}) : m_answers(std::move(answers)) {}

    SpellPrompt prompt()
    {
        return [this](const SpellQuestion& question) {
            m_asked << question.word;
            m_questions << question;
            if (m_answers.isEmpty()) {
                QTest::qFail("asked more often than the script answers", __FILE__, __LINE__);
                return SpellAnswer{SpellAction::Cancel, QString()};
            }
            return m_answers.takeFirst();
        };
    }

    const QStringList& asked() const { return m_asked; }
    const QList<SpellQuestion>& questions() const { return m_questions; }
    qsizetype unused() const { return m_answers.size(); }

private:
    QList<SpellAnswer> m_answers;
    QStringList m_asked;
    QList<SpellQuestion> m_questions;
};

inline SpellAnswer change(const QString& replacement)
{
    return {SpellAction::Change, replacement};
}
inline SpellAnswer changeAll(const QString& replacement)
{
    return {SpellAction::ChangeAll, replacement};
}
inline SpellAnswer answer(SpellAction action)
{
    return {action, QString()};
}
