#pragma once

#include "core/compose/AdContent.h"

#include <QByteArray>

// The identity of an ad in the history: a SHA-256 hash over all ten entries in their stored
// form. Finishing the same entries again finds the same record by it.
QByteArray entryKey(const AdContent& content);
