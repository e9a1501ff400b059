#pragma once

#include <QString>

#include <cstdint>

// The five operations the spell-check pass drives a spelling component by. Codes are 16-bit
// signed: 0 or more ends the text, -1 asks for the misspelled-word dialog, -3 ends the whole
// pass, -4 asks the host to process pending events, any other negative value asks to resume.
// A call that fails throws (an exception derived from std::exception, whose message is shown
// in the standard error box).
class SpellComponent
{
public:
    using Code = std::int16_t;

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
    virtual void BeginPass() {}
};
