#pragma once

#include <QString>

class QPlainTextEdit;

// A memo's whole text with "\n" between its lines, exactly as typed. Every reader of the entry
// memos (Finish, the defaults, the spell-check pass) takes it from here: toPlainText() would turn
// non-breaking spaces into plain ones.
QString memoText(const QPlainTextEdit* memo);
