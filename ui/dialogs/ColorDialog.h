#pragma once

#include "core/compose/AdContent.h"
#include "ui/services/DialogSeam.h"

#include <QColor>

#include <functional>
#include <optional>

class QColorDialog;
class QFrame;
class QWidget;

// Colour values are 0x00BBGGRR (red in the lowest byte); the top byte plays no part on screen.
QColor toQColor(ColorValue value);
ColorValue toColorValue(const QColor& color);

// The colour dialog the colour commands share. Its custom colours last for this run only: it
// starts with none, and Qt's habit of writing them into the user's settings folder is undone.
QColorDialog* createColorDialog(QWidget* parent);

// Shows the dialog modally, preset to the current colour. Returns the chosen colour, or nothing
// when the user cancelled; custom colours added in a cancelled dialog are dropped again. With a
// ColorChoice handler installed, the handler answers and no dialog is shown.
std::optional<ColorValue> chooseColor(QColorDialog& dialog, ColorValue current);

// Gives a swatch panel the colour as its background.
void paintSwatch(QFrame* swatch, ColorValue value);

// The seam tests answer the colour commands through, as MessageBox's is for message boxes.
namespace ColorChoice {

// Gets the preset colour; returns the chosen one, or nothing for Cancel.
using Handler = std::function<std::optional<ColorValue>(ColorValue preset)>;

// Replaces the real dialog while the guard lives (tests only).
using ScopedHandler = DialogSeam<Handler>::Scope;

} // namespace ColorChoice
