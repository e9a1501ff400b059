#pragma once

#include "core/common/AppError.h"

#include <QString>

#include <functional>

class QWidget;

// The message as the standard error box shows it: a full stop is added when the last
// character's code is above that of the full stop (so not after a quote mark or a full stop).
QString withClosingFullStop(const QString& message);

// The standard error box: title "Plakaro", error icon, OK.
void showErrorBox(QWidget* parent, const QString& message);

// Runs a command body; an error that escapes it is shown in the standard error box and the
// program goes on. Exceptions must never cross a Qt signal or event boundary.
void runGuarded(QWidget* parent, const std::function<void()>& body);
