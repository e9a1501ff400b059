/*
 * Makes names unique by the address of this copy's counter plus its next value, counted
 * atomically.
 */
#include "modules/history/ConnectionName.h"

#include <atomic>

QString uniqueConnectionName(const char* purpose)
{
    static std::atomic<int> connections{0};
    return QStringLiteral("plakaro-%1-%2-%3")
        .arg(QLatin1String(purpose))
        .arg(reinterpret_cast<quintptr>(&connections), 0, 16)
        .arg(++connections);
}
