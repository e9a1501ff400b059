/*
 * Changes the seller's fields for the preview and starts photo uploads into them. Both public
 * methods find the control with fieldOf, refuse a read-only one and check its current text against
 * the edit before going on. apply then lets editedText build the new text, difference narrow it to
 * one span and replaceIn write that span. Edits are matched against the toAdText form, while spans
 * count in QString positions.
 */
#include "ui/mainwindow/EntryFixer.h"

#include "core/common/AdText.h"
#include "ui/mainwindow/MemoText.h"
#include "ui/mainwindow/PhotoUploadLink.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <optional>

namespace {

// The part of BEFORE that AFTER replaces: from the first difference to the last.
struct Difference
{
    qsizetype begin = 0;
    qsizetype removed = 0;
    QString inserted;
};

// From "colour" to "color" the first four letters match and so does the final "r": begin 4,
// removed 1, inserted empty. Several separate changes come out as one span covering them all.
Difference difference(const QString& before, const QString& after)
{
    qsizetype begin = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (begin < shorter && before[begin] == after[begin])
        ++begin;
    qsizetype common = 0;
    // The suffix may not reach back into the prefix. From "aa" to "aaa" begin is 2 and the limit
    // 0, so one "a" is inserted; without the limit removed would be negative.
    while (common < shorter - begin &&
           before[before.size() - 1 - common] == after[after.size() - 1 - common])
        ++common;
    return {begin, before.size() - common - begin, after.mid(begin, after.size() - common - begin)};
}

void replaceIn(QLineEdit* field, const Difference& change)
{
    // insert() replaces the selection and can be undone, whereas setText() would clear the field's
    // undo history. The caret ends behind the new text.
    field->setSelection(static_cast<int>(change.begin), static_cast<int>(change.removed));
    field->insert(change.inserted);
}

// A cursor of its own, so the seller's caret stays where it was; one edit block, one undo step.
void replaceIn(QPlainTextEdit* memo, const Difference& change)
{
    QTextCursor cursor(memo->document());
    cursor.setPosition(static_cast<int>(change.begin));
    cursor.setPosition(static_cast<int>(change.begin + change.removed), QTextCursor::KeepAnchor);
    cursor.beginEditBlock();
    cursor.insertText(change.inserted);
    cursor.endEditBlock();
}

// The wizard's control of an entry: a line, a memo, or none for what the seller does not type.
struct EntryField
{
    // At most one pointer is set. isReadOnly() and text() fall through to memo, so they need
    // exists() to hold.
    QLineEdit* line = nullptr;
    QPlainTextEdit* memo = nullptr;

    bool exists() const { return line || memo; }
    bool isReadOnly() const { return line ? line->isReadOnly() : memo->isReadOnly(); }
    QString text() const { return line ? line->text() : memoText(memo); }
};

EntryField fieldOf(const AdEntries& entries, AdEntry entry)
{
    switch (entry) {
    case AdEntry::Heading:
        return {entries.heading};
    case AdEntry::Picture:
        return {entries.picture};
    case AdEntry::Picture2:
        return {entries.picture2};
    case AdEntry::Description:
        return {nullptr, entries.description};
    case AdEntry::Shipping:
        return {nullptr, entries.shipping};
    case AdEntry::Counter:
    case AdEntry::WholeAd:
        break;
    }
    return {};
}

QString spellCheckedReason(AdEntry entry)
{
    return EntryFixer::tr("“%1” cannot be changed while its spelling is checked.")
        .arg(adEntryName(entry));
}

QString changedReason(AdEntry entry)
{
    return EntryFixer::tr("“%1” has changed since it was checked; the check follows it now.")
        .arg(adEntryName(entry));
}

} // namespace

Result<> EntryFixer::apply(const EntryEdit& edit) const
{
    const EntryField field = fieldOf(m_entries, edit.entry);
    if (!field.exists())
        return Failure{tr("Only the seller's own entries can be changed.")};
    if (field.isReadOnly())
        return Failure{spellCheckedReason(edit.entry)};
    const QString before = field.text();
    const std::optional<std::string> after = editedText(toAdText(before), edit);
    if (!after)
        return Failure{changedReason(edit.entry)};
    // Compared as QString, not as ad text, so that the positions fit the control.
    const Difference change = difference(before, fromAdText(*after));
    if (field.line)
        replaceIn(field.line, change);
    else
        replaceIn(field.memo, change);
    return Result<>::success();
}

Result<> EntryFixer::uploadPhoto(const EntryEdit& expected, const QString& path,
                                 PhotoUploadLink& upload) const
{
    const bool picture = expected.entry == AdEntry::Picture || expected.entry == AdEntry::Picture2;
    // Exactly one change is required because front() below reads it, and its replaced text must
    // equal the whole field.
    if (!picture || expected.changes.size() != 1)
        return Failure{tr("Only a picture's own entry takes the address of an uploaded photo.")};
    const EntryField field = fieldOf(m_entries, expected.entry);
    if (field.isReadOnly())
        return Failure{spellCheckedReason(expected.entry)};
    if (toAdText(field.text()) != expected.changes.front().replaced)
        return Failure{changedReason(expected.entry)};
    // Both picture entries map to a line edit, so line is set here. Success means the upload was
    // handed over, not that it finished.
    upload.addPhoto(field.line, path);
    return Result<>::success();
}
