#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;

// Replaces a field's whole text as one edit the seller can take back with Ctrl+Z. The same text
// again is no edit at all.
void replaceAsEdit(QLineEdit* field, const QString& text);
void replaceAsEdit(QPlainTextEdit* memo, const QString& text);
