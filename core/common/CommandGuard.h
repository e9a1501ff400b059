#pragma once

#include <functional>

class QWidget;

// Runs one command of a module (a refresh, "View in Browser", an upload) and shows the seller
// whatever error escapes it. The program hands over its own runGuarded (ui/services/ErrorGuard.h),
// so the modules' errors look like every other and go through the message boxes that tests
// answer.
using CommandGuard = std::function<void(QWidget* parent, const std::function<void()>& body)>;
