#pragma once

#include "core/spell/PersonalWordList.h"
#include "core/spell/SpellComponent.h"
#include "core/spell/SpellDictionary.h"
#include "core/spell/SpellQuestion.h"
#include "core/spell/WordScanner.h"
#include "core/spell/WordSet.h"

#include <QString>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

// The program's spelling component (the window's VSpell1): checks a text word by word against
// a Hunspell-format dictionary read by Nuspell, stops at each misspelled word for the dialog and
// hands control back to the window every time slice, so that a long text never freezes it.
//
// Ignore All and Change All hold until beginPass(); words added to the dictionary go to the
// personal word list and hold from then on, also in later runs.
class TVSSpell : public SpellComponent
{
public:
    static constexpr std::chrono::milliseconds defaultTimeSlice{50};
    // The clock is read once per this many words checked.
    static constexpr int wordsPerClockRead = 64;

    // Finds the dictionary for the user's language (see DictionaryLookup.h; DICPATH is honoured)
    // but reads it only at the first check. Throws AppError when no dictionary exists.
    // `prompt` puts each misspelled word to the user: the spelling dialog in the program.
    explicit TVSSpell(SpellPrompt prompt,
                      QString personalWordListPath = PersonalWordList::standardPath());

    void CheckText(const QString& text) override;
    Code ResultCode() override { return m_code; }
    Code ResumeCheck() override;
    void PopupWordMisspelled(Code value) override;
    QString Text() override;
    void beginPass() override;

    // Answers the misspelled-word questions another way from now on (tests, benchmarks).
    void setPrompt(SpellPrompt prompt) { m_prompt = std::move(prompt); }
    void setTimeSlice(std::chrono::nanoseconds slice) { m_timeSlice = slice; }

    const DictionaryFiles& dictionaryFiles() const { return m_dictionary.files(); }
    bool isDictionaryLoaded() const { return m_dictionary.isLoaded(); }

private:
    void prepare();
    Code checkOneSlice();
    SpellQuestion questionForPending();
    void apply(const SpellAnswer& answer);
    void replace(WordSpan word, const QString& replacement);
    Code changedWordsCode() const;
    const QString* changeAllReplacement(std::string_view word) const;

    SpellDictionary m_dictionary;
    PersonalWordList m_personalWords;
    bool m_personalWordsLoaded = false;
    WordSet m_ignoredAll;
    ReplacementMap m_changeAll;
    SpellPrompt m_prompt;
    std::chrono::nanoseconds m_timeSlice = defaultTimeSlice;

    // The current check: the text as given, the corrected text up to m_copiedUpTo of it, the
    // position the check goes on from and the word it stopped at.
    QString m_source;
    std::unique_ptr<WordScanner> m_scanner;
    QString m_corrected;
    qsizetype m_copiedUpTo = 0;
    qsizetype m_position = 0;
    WordSpan m_pending;
    int m_changedWords = 0;
    Code m_code = 0;
    std::string m_wordBuffer;
};
