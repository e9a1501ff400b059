#pragma once

#include <QColor>
#include <QString>

// A colour as a screen reader says it: the name of a well-known colour ("black", "dark blue"),
// else its red, green and blue parts.
QString colorName(const QColor& color);
