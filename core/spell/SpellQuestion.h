#pragma once

#include "core/spell/SentenceContext.h"

#include <QString>
#include <QStringList>

#include <functional>

// What the user can do about a misspelled word.
enum class SpellAction { Change, ChangeAll, Ignore, IgnoreAll, AddToDictionary, Cancel };

struct SpellAnswer
{
    SpellAction action = SpellAction::Cancel;
    QString replacement; // for Change and Change All
};

// The question the spelling dialog asks.
struct SpellQuestion
{
    QString word;
    SentenceContext sentence;
    // Asks the dictionary, which takes a moment: only when the question is really put.
    std::function<QStringList()> suggestions;
};

// Answers a question: the real dialog, or a script in tests and benchmarks.
using SpellPrompt = std::function<SpellAnswer(const SpellQuestion&)>;
