#pragma once

#include "ui/services/DialogSeam.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The two questions adding a photo asks: which file, and (once per run or per server) the
// password. Each has a seam that tests answer through, as MessageBox's is for message boxes.

// The photo file the seller picks, or nothing for Cancel.
std::optional<QString> choosePhotoFile(QWidget* parent);

// The password, asked with TEXT (it never shows what is typed), or nothing for Cancel.
std::optional<QString> askUploadPassword(QWidget* parent, const QString& text);

namespace PhotoFileChoice {
using Handler = std::function<std::optional<QString>()>;
using ScopedHandler = DialogSeam<Handler>::Scope;
} // namespace PhotoFileChoice

namespace PasswordAnswer {
// Gets the text the dialog would show.
using Handler = std::function<std::optional<QString>(const QString& text)>;
using ScopedHandler = DialogSeam<Handler>::Scope;
} // namespace PasswordAnswer
