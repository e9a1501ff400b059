#include "ui/mainwindow/ReadOnlyWhileChecking.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

bool isReadOnly(const QWidget* entry)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(entry))
        return line->isReadOnly();
    return qobject_cast<const QPlainTextEdit*>(entry)->isReadOnly();
}

void setReadOnly(QWidget* entry, bool readOnly)
{
    if (auto* line = qobject_cast<QLineEdit*>(entry))
        line->setReadOnly(readOnly);
    else
        qobject_cast<QPlainTextEdit*>(entry)->setReadOnly(readOnly);
}

// The window's colour behind the text: the look of a field that takes no typing, in light and
// dark themes alike.
QPalette readOnlyLook(QPalette palette)
{
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    return palette;
}

} // namespace

ReadOnlyWhileChecking::ReadOnlyWhileChecking(std::initializer_list<QWidget*> entries)
{
    m_entries.reserve(entries.size());
    for (QWidget* entry : entries) {
        m_entries.push_back(
            {entry, isReadOnly(entry), entry->testAttribute(Qt::WA_SetPalette), entry->palette()});
        setReadOnly(entry, true);
        entry->setPalette(readOnlyLook(entry->palette()));
    }
}

ReadOnlyWhileChecking::~ReadOnlyWhileChecking()
{
    for (const Entry& entry : m_entries) {
        if (!entry.widget)
            continue;
        setReadOnly(entry.widget, entry.wasReadOnly);
        // An empty palette gives back the one the entry takes from its window.
        entry.widget->setPalette(entry.hadOwnPalette ? entry.palette : QPalette());
    }
}
