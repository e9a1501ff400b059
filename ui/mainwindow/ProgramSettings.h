#pragma once

#include <QString>

// Plakaro.conf: QSettings of this organization and application, for the defaults and the
// preview's choice of listing profile alike.
inline QString settingsOrganization()
{
    return QStringLiteral("Kestrum");
}

inline QString settingsApplication()
{
    return QStringLiteral("Plakaro");
}
