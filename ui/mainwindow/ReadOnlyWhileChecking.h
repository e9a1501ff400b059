#pragma once

#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <vector>

// Makes the checked entries read-only for as long as it lives, so that nothing typed while the
// spell check lets events run is overwritten when the checked text is written back. They look
// read-only (the window's colour behind the text) but keep their focus, so their text can still
// be selected and copied. On every way out they are editable again and look as before.
class ReadOnlyWhileChecking
{
public:
    // Each entry is a QLineEdit or a QPlainTextEdit.
    explicit ReadOnlyWhileChecking(std::initializer_list<QWidget*> entries);
    ~ReadOnlyWhileChecking();
    ReadOnlyWhileChecking(const ReadOnlyWhileChecking&) = delete;
    ReadOnlyWhileChecking& operator=(const ReadOnlyWhileChecking&) = delete;

private:
    struct Entry
    {
        QPointer<QWidget> widget;
        bool wasReadOnly;
        bool hadOwnPalette;
        QPalette palette;
    };

    std::vector<Entry> m_entries;
};
