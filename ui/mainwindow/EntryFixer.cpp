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

Difference difference(const QString& before, const QString& after)
{
    qsizetype begin = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (begin < shorter && before[begin] == after[begin])
        ++begin;
    qsizetype common = 0;
    while (common < shorter - begin &&
           before[before.size() - 1 - common] == after[after.size() - 1 - common])
        ++common;
    return {begin, before.size() - common - begin, after.mid(begin, after.size() - common - begin)};
}

void replaceIn(QLineEdit* field, const Difference& change)
{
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

} // namespace

QString EntryFixer::apply(const EntryEdit& edit) const
{
    QLineEdit* line = nullptr;
    QPlainTextEdit* memo = nullptr;
    switch (edit.entry) {
    case AdEntry::Heading:
        line = m_entries.heading;
        break;
    case AdEntry::Picture:
        line = m_entries.picture;
        break;
    case AdEntry::Picture2:
        line = m_entries.picture2;
        break;
    case AdEntry::Description:
        memo = m_entries.description;
        break;
    case AdEntry::Shipping:
        memo = m_entries.shipping;
        break;
    case AdEntry::Counter:
    case AdEntry::WholeAd:
        return tr("Only the seller's own entries can be changed.");
    }
    const QString name = adEntryName(edit.entry);
    if (line ? line->isReadOnly() : memo->isReadOnly())
        return tr("“%1” cannot be changed while its spelling is checked.").arg(name);
    const QString before = line ? line->text() : memoText(memo);
    const std::optional<std::string> after = editedText(toAdText(before), edit);
    if (!after)
        return tr("“%1” has changed since it was checked; the check follows it now.").arg(name);
    const Difference change = difference(before, fromAdText(*after));
    if (line)
        replaceIn(line, change);
    else
        replaceIn(memo, change);
    return {};
}

QString EntryFixer::uploadPhoto(const EntryEdit& expected, const QString& path,
                                PhotoUploadLink& upload) const
{
    QLineEdit* field = expected.entry == AdEntry::Picture    ? m_entries.picture
                       : expected.entry == AdEntry::Picture2 ? m_entries.picture2
                                                             : nullptr;
    if (!field || expected.changes.size() != 1)
        return tr("Only a picture's own entry takes the address of an uploaded photo.");
    const QString name = adEntryName(expected.entry);
    if (field->isReadOnly())
        return tr("“%1” cannot be changed while its spelling is checked.").arg(name);
    if (toAdText(field->text()) != expected.changes.front().replaced)
        return tr("“%1” has changed since it was checked; the check follows it now.").arg(name);
    upload.addPhoto(field, path);
    return {};
}
