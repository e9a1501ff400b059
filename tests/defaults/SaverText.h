#pragma once

#include <QString>

// The shipping text a test copy saves: LINES lines of 99 times LETTER. Large texts take long
// enough to write that a torn file would show.
inline QString saverShippingText(char letter, int lines)
{
    QString text;
    for (int i = 0; i < lines; ++i) {
        if (i > 0)
            text += u'\n';
        text += QString(99, QLatin1Char(letter));
    }
    return text;
}
