#pragma once

#include "ui/services/DialogSeam.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The file "Open File…" asks for: an ad saved as HTML or text. Nothing for Cancel.
std::optional<QString> chooseAdFile(QWidget* parent);

namespace AdFileChoice {
using Handler = std::function<std::optional<QString>()>;
using ScopedHandler = DialogSeam<Handler>::Scope;
} // namespace AdFileChoice
