#pragma once

#include "core/common/Result.h"
#include "core/listing/EntryEdit.h"
#include "ui/mainwindow/AdEntries.h"

#include <QCoreApplication>
#include <QString>

class PhotoUploadLink;

// The two things the preview may do to the wizard's own fields. It makes the fixes the preview
// offers as edits of the field: the seller sees the change where it belongs and takes it back with
// Ctrl+Z there. Only the changed part of the field is replaced, so the rest of its text, its caret
// and its undo steps stay. And it starts the photo upload a finding offers into a picture field.
// Both refuse alike when the field is being spell-checked or has changed since the check.
class EntryFixer
{
    Q_DECLARE_TR_FUNCTIONS(EntryFixer)

public:
    explicit EntryFixer(const AdEntries& entries) : m_entries(entries) {}

    // Makes EDIT; else why not: the field is being spell-checked, or its text has changed since
    // the check that offered the edit.
    Result<> apply(const EntryEdit& edit) const;

    // Starts UPLOAD of the photo at PATH into the picture field EXPECTED names, once the field
    // still holds exactly the text EXPECTED replaces; else why not.
    Result<> uploadPhoto(const EntryEdit& expected, const QString& path,
                         PhotoUploadLink& upload) const;

private:
    AdEntries m_entries;
};
