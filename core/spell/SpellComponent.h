#pragma once

#include <QString>

#include <cstdint>

// The codes a spelling component answers with, 16-bit signed: 0 or more ends the text (the
// number of words changed), the negative ones stop the check for the host.
namespace SpellCode {
using Code = std::int16_t;
// The check stopped at a word the dictionary does not know: the host shows the dialog.
inline constexpr Code Misspelled = -1;
// The check stopped and goes on with ResumeCheck(); the host has nothing to do.
inline constexpr Code ReadyToResume = -2;
// The user ended the whole pass.
inline constexpr Code Cancelled = -3;
// A time slice is used up: the host processes pending events, then resumes.
inline constexpr Code EventsWaiting = -4;

constexpr bool isDone(Code code)
{
    return code >= 0;
}
} // namespace SpellCode

// The five operations the spell-check pass drives a spelling component by. A call that fails
// throws (an exception derived from std::exception, whose message is shown in the standard
// error box).
class SpellComponent
{
public:
    using Code = SpellCode::Code;

    virtual ~SpellComponent() = default;

    // Starts checking text from its beginning; ResultCode() then tells where the check stands.
    virtual void CheckText(const QString& text) = 0;
    virtual Code ResultCode() = 0;
    // Continues a stopped check and returns the new state.
    virtual Code ResumeCheck() = 0;
    // Writing 1 shows the misspelled-word dialog for the word the check stopped at; returns
    // once the dialog is closed.
    virtual void PopupWordMisspelled(Code value) = 0;
    // The text of the current check with every correction made during it.
    virtual QString Text() = 0;

    // Not one of the pass's operations: the window calls it when Next on the Spelling page
    // starts a new pass, so that choices meant for one pass (Change All, Ignore All) end.
    virtual void beginPass() {}
};
