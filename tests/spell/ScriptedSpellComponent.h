#pragma once

#include "core/spell/SpellComponent.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <stdexcept>

// A spelling component that plays a script: ResultCode and ResumeCheck hand out the given
// codes in order, Text gives the checked text with the given replacements, and every call is
// written to one log (others may add their own entries to it, so the order of everything that
// happened during a pass can be checked). A given call can be made to fail.
class ScriptedSpellComponent : public SpellComponent
{
public:
    // Codes handed out by ResultCode and ResumeCheck, in order, across all checks.
    std::deque<Code> codes;
    // What Text returns after a check of the key; texts not listed come back unchanged.
    QHash<QString, QString> corrections;
    // The call (as it is logged, e.g. "CheckText(teh)") that throws instead of running, and
    // which occurrence of it; empty: no call fails.
    QString failingCall;
    int failingOccurrence = 1;
    QString failureMessage = QStringLiteral("The dictionary could not be read");
    // Called with each code just before it is handed out.
    std::function<void(Code)> onCode;

    QStringList log;

    void note(const QString& entry) { log << entry; }

    void CheckText(const QString& text) override
    {
        call(QStringLiteral("CheckText(%1)").arg(text));
        m_checked = text;
    }
    Code ResultCode() override { return nextCode(QStringLiteral("ResultCode")); }
    Code ResumeCheck() override { return nextCode(QStringLiteral("ResumeCheck")); }
    void PopupWordMisspelled(Code value) override
    {
        call(QStringLiteral("PopupWordMisspelled(%1)").arg(value));
    }
    QString Text() override
    {
        call(QStringLiteral("Text"));
        return corrections.value(m_checked, m_checked);
    }
    void beginPass() override { call(QStringLiteral("beginPass")); }

private:
    void call(const QString& entry)
    {
        if (!failingCall.isEmpty() && entry == failingCall && --failingOccurrence == 0)
            throw std::runtime_error(failureMessage.toStdString());
        log << entry;
    }

    Code nextCode(const QString& name)
    {
        call(name);
        if (codes.empty())
            throw std::logic_error("the script has no code left for " + name.toStdString());
        const Code code = codes.front();
        codes.pop_front();
        log.last() += QStringLiteral(" -> %1").arg(code);
        if (onCode)
            onCode(code);
        return code;
    }

    QString m_checked;
};
