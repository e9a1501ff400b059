#pragma once

#include "compose/AdContent.h"

#include <QString>

// The three colours the user picks, named as their stored values are.
enum class DefaultColor { Heading, Desc, Shipping };

// The window whose defaults the store loads and saves. Setters act as the window's own controls
// do: ticking the box or changing the shipping text runs the window's change handlers.
class DefaultsWindow
{
public:
    virtual ~DefaultsWindow() = default;

    virtual ColorValue color(DefaultColor which) const = 0;
    // Sets the current colour only; the swatches follow with showColors().
    virtual void setColor(DefaultColor which, ColorValue value) = 0;
    // Gives the three swatches the three current colours.
    virtual void showColors() = 0;

    virtual bool centred() const = 0;
    virtual void setCentred(bool centred) = 0;

    // The shipping memo's text, with "\n" line breaks.
    virtual QString shippingText() const = 0;
    virtual void setShippingText(const QString& text) = 0;

    virtual void setDefaultsChanged(bool changed) = 0;
};
