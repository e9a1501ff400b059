#pragma once

#include <QFont>
#include <QImage>
#include <QString>

// What the preview shows where a picture cannot be shown (yet): a framed box with the picture's
// address and the reason ("loading…", "not found (404)"). Draws into an image only, so any
// thread may call it.
QImage picturePlaceholder(const QString& address, const QString& reason, const QFont& font);
