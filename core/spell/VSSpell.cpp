/*
 * Runs a spelling check as a state machine whose state is m_code. CheckText resets the state and
 * checks a first slice; ResumeCheck continues from m_position until the text ends, a word is
 * unknown or the time is up. For an unknown word, PopupWordMisspelled puts the question and
 * apply() turns the answer into a new state. The source text is never edited: corrections collect
 * in m_corrected, and Text() adds the rest.
 */
#include "core/spell/VSSpell.h"

#include "core/common/AppError.h"
#include "core/spell/DictionaryLookup.h"

#include <QElapsedTimer>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace {

// Called while the first member is being initialised, so without a dictionary the constructor
// throws and no component comes into being.
DictionaryFiles findUsersDictionary()
{
    const QStringList languages = dictionaryLanguages(QLocale::system().name());
    const QStringList folders = dictionaryFolders(qEnvironmentVariable("DICPATH"));
    if (auto files = findDictionary(languages, folders))
        return *files;
    throw AppError(missingDictionaryMessage(languages, folders));
}

} // namespace

TVSSpell::TVSSpell(SpellPrompt prompt, QString personalWordListPath)
    : m_dictionary(findUsersDictionary()), m_personalWords(std::move(personalWordListPath)),
      m_prompt(std::move(prompt)), m_scanner(std::make_unique<WordScanner>(m_source))
{
}

// Reads the dictionary and the personal word list the first time they are needed.
void TVSSpell::prepare()
{
    // The flag is set only after load() returns, so a word list that could not be read is tried
    // again at the next check.
    m_dictionary.load();
    if (!m_personalWordsLoaded) {
        m_personalWords.load();
        m_personalWordsLoaded = true;
    }
}

void TVSSpell::CheckText(const QString& text)
{
    m_source = text;
    // A scanner remembers search results as positions in its text, so a new text needs a new
    // scanner.
    m_scanner = std::make_unique<WordScanner>(m_source);
    m_corrected.clear();
    m_copiedUpTo = 0;
    m_position = 0;
    m_changedWords = 0;
    // Should reading the dictionary fail, a later ResumeCheck tries again from the start.
    m_code = SpellCode::ReadyToResume;
    prepare();
    m_code = checkOneSlice();
}

SpellComponent::Code TVSSpell::ResumeCheck()
{
    // A finished or cancelled check stays as it is; only CheckText starts another.
    if (SpellCode::isDone(m_code) || m_code == SpellCode::Cancelled)
        return m_code;
    // Resumed without the dialog: the word it stopped at stays as it is.
    if (m_code == SpellCode::Misspelled)
        m_position = m_pending.end();
    // Set before prepare(), which may throw: the word skipped above is then not taken for pending
    // again.
    m_code = SpellCode::ReadyToResume;
    prepare();
    m_code = checkOneSlice();
    return m_code;
}

SpellComponent::Code TVSSpell::checkOneSlice()
{
    QElapsedTimer clock;
    clock.start();
    int wordsSinceClockRead = 0;
    // m_position moves past a word only once it is dealt with. At a misspelled word it stays put,
    // and apply() or ResumeCheck() steps over the word.
    while (const auto word = m_scanner->next(m_position)) {
        const QStringView text = QStringView(m_source).sliced(word->start, word->length);
        toDictionaryForm(text, m_wordBuffer);
        // Change All is looked up first, so its replacement wins over a word that is also ignored
        // or known.
        if (const QString* replacement = changeAllReplacement(m_wordBuffer)) {
            replace(*word, *replacement);
        } else if (!m_ignoredAll.accepts(text, m_wordBuffer) &&
                   !m_personalWords.words().accepts(text, m_wordBuffer) &&
                   !m_dictionary.spell(m_wordBuffer)) {
            m_pending = *word;
            return SpellCode::Misspelled;
        }
        m_position = word->end();
        // The clock is read after every 64 words, so even a tiny time slice makes progress and a
        // shorter text finishes in one go.
        if (++wordsSinceClockRead == wordsPerClockRead) {
            wordsSinceClockRead = 0;
            if (std::chrono::nanoseconds(clock.nsecsElapsed()) >= m_timeSlice)
                return SpellCode::EventsWaiting;
        }
    }
    m_position = m_source.size();
    return changedWordsCode();
}

const QString* TVSSpell::changeAllReplacement(std::string_view word) const
{
    // The result points into the map and holds only until the map is changed.
    if (m_changeAll.empty())
        return nullptr;
    const auto found = m_changeAll.find(word);
    return found == m_changeAll.end() ? nullptr : &found->second;
}

SpellComponent::Code TVSSpell::changedWordsCode() const
{
    // Capped at 32767: a larger count would not fit the 16 bits and could turn negative, which the
    // host would read as a stop code.
    return static_cast<Code>(std::min<int>(m_changedWords, std::numeric_limits<Code>::max()));
}

void TVSSpell::PopupWordMisspelled(Code value)
{
    if (value != 1 || m_code != SpellCode::Misspelled)
        return;
    const SpellQuestion question = questionForPending();
    // Without anyone to ask, the word stays and the check ends, as if the user had cancelled.
    apply(m_prompt ? m_prompt(question) : SpellAnswer{});
}

SpellQuestion TVSSpell::questionForPending()
{
    // More than the 120 characters sentenceAround uses by default, so it can see that the text
    // goes on and mark the cut. It also means that a gap between the two pieces of `before`, left
    // when the unchanged stretch exceeds 200, lies too far back to show.
    constexpr qsizetype reach = 200;
    const QStringView source(m_source);
    const QStringView unchangedBefore = source.sliced(m_copiedUpTo, m_pending.start - m_copiedUpTo);
    // The corrections made so far belong in the sentence too.
    QString before = QStringView(m_corrected).last(std::min(m_corrected.size(), reach)).toString();
    before += unchangedBefore.last(std::min(unchangedBefore.size(), reach));

    SpellQuestion question;
    question.word = source.sliced(m_pending.start, m_pending.length).toString();
    const qsizetype afterLength = std::min(source.size() - m_pending.end(), reach);
    question.sentence =
        sentenceAround(before, question.word, source.sliced(m_pending.end(), afterLength));
    std::string form;
    toDictionaryForm(question.word, form);
    // The form is copied but the component is not: the question must not outlive it.
    question.suggestions = [this, form] { return m_dictionary.suggest(form); };
    return question;
}

void TVSSpell::apply(const SpellAnswer& answer)
{
    const QStringView word = QStringView(m_source).sliced(m_pending.start, m_pending.length);
    switch (answer.action) {
    case SpellAction::Cancel:
        m_code = SpellCode::Cancelled;
        return;
    case SpellAction::ChangeAll:
        toDictionaryForm(word, m_wordBuffer);
        // Keyed by the dictionary form, the same form checkOneSlice looks words up by.
        m_changeAll.insert_or_assign(m_wordBuffer, answer.replacement);
        replace(m_pending, answer.replacement);
        break;
    case SpellAction::Change:
        replace(m_pending, answer.replacement);
        break;
    case SpellAction::IgnoreAll:
        m_ignoredAll.insert(word);
        break;
    case SpellAction::Ignore:
        break;
    case SpellAction::AddToDictionary:
        // The state moves on before add(), which throws when the list cannot be saved; the check
        // can then still resume after this word.
        m_position = m_pending.end();
        m_code = SpellCode::ReadyToResume;
        m_personalWords.add(word.toString());
        return;
    }
    m_position = m_pending.end();
    m_code = SpellCode::ReadyToResume;
}

void TVSSpell::replace(WordSpan word, const QString& replacement)
{
    const QStringView source(m_source);
    if (source.sliced(word.start, word.length) == replacement)
        return;
    // Positions refer to the source, so earlier corrections never shift them, but words must come
    // in rising order. For "teh cat adn", the first call leaves "the" and m_copiedUpTo 3; the
    // second adds " cat " and "and" and leaves 11.
    m_corrected += source.sliced(m_copiedUpTo, word.start - m_copiedUpTo);
    m_corrected += replacement;
    m_copiedUpTo = word.end();
    ++m_changedWords;
}

QString TVSSpell::Text()
{
    QString text = m_corrected;
    text += QStringView(m_source).sliced(m_copiedUpTo);
    return text;
}

void TVSSpell::beginPass()
{
    // CheckText leaves both collections alone, which is how a choice made in one field holds for
    // the next.
    m_ignoredAll.clear();
    m_changeAll.clear();
}
