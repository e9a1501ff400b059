#pragma once

#include "core/defaults/DefaultsState.h"

#include <QStringList>

#include <array>

using Colors = std::array<ColorValue, 3>;

// The defaults as the store loads and saves them, with what the window's controls would be told,
// in order: "swatch" for each colour shown, "centred" and "shipping" for a changed tick or text.
struct RecordingDefaults
{
    DefaultsState state;
    Colors swatches{};
    QStringList calls;

    RecordingDefaults()
    {
        QObject::connect(&state, &DefaultsState::colorChanged,
                         [this](DefaultColor which, ColorValue value) {
                             swatches[static_cast<std::size_t>(which)] = value;
                             calls << QStringLiteral("swatch");
                         });
        QObject::connect(&state, &DefaultsState::centredChanged,
                         [this] { calls << QStringLiteral("centred"); });
        QObject::connect(&state, &DefaultsState::shippingTextChanged,
                         [this] { calls << QStringLiteral("shipping"); });
    }

    // Values held before the store acts, set as the window's controls would set them; the
    // record starts after them.
    void holdBefore(const Colors& colors, bool centred = false, const QString& shipping = {})
    {
        state.restoreColor(DefaultColor::Heading, colors[0]);
        state.restoreColor(DefaultColor::Desc, colors[1]);
        state.restoreColor(DefaultColor::Shipping, colors[2]);
        state.setCentred(centred);
        state.setShippingText(shipping);
        calls.clear();
    }

    Colors colors() const
    {
        return {state.color(DefaultColor::Heading), state.color(DefaultColor::Desc),
                state.color(DefaultColor::Shipping)};
    }
    bool changed() const { return state.defaultsChanged(); }
};
