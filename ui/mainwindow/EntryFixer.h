#pragma once

#include "core/listing/EntryEdit.h"
#include "ui/mainwindow/AdEntries.h"

#include <QCoreApplication>
#include <QString>

class PhotoUploadLink;

// Makes the fixes the preview offers in the wizard's own fields, as edits of the field: the
// seller sees the change where it belongs and takes it back with Ctrl+Z there. Only the changed
// part of the field is replaced, so the rest of its text, its caret and its undo steps stay.
class EntryFixer
{
    Q_DECLARE_TR_FUNCTIONS(EntryFixer)

public:
    explicit EntryFixer(const AdEntries& entries) : m_entries(entries) {}

    // Makes EDIT. Returns an empty text once made, else why not: the field is being spell-checked,
    // or its text has changed since the check that offered the edit.
    QString apply(const EntryEdit& edit) const;

    // Starts UPLOAD of the photo at PATH into the picture field EXPECTED names, once the field
    // still holds exactly the text EXPECTED replaces. Returns an empty text once started, else why
    // not.
    QString uploadPhoto(const EntryEdit& expected, const QString& path,
                        PhotoUploadLink& upload) const;

private:
    AdEntries m_entries;
};
