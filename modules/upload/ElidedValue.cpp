#include "modules/upload/ElidedValue.h"

QString elidedValue(const QString& value, int longest)
{
    if (value.size() <= longest)
        return value;
    int head = (longest - 1) / 2;
    int tail = head;
    // A character outside the first plane is never cut in two.
    if (value.at(head - 1).isHighSurrogate())
        --head;
    if (value.at(value.size() - tail).isLowSurrogate())
        --tail;
    return value.left(head) + QChar(0x2026) + value.right(tail);
}
