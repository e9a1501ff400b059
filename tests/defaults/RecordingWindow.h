#pragma once

#include "defaults/DefaultsWindow.h"

#include <QStringList>

#include <array>

// A stand-in for the main window's side of the store: keeps the values, behaves like the
// window's change handlers (a change of the tick or of the shipping text sets DefaultsChanged)
// and records what the store did, in order.
class RecordingWindow : public DefaultsWindow
{
public:
    std::array<ColorValue, 3> colors{};
    std::array<ColorValue, 3> swatches{};
    bool centredBox = false;
    QString shipping;
    bool defaultsChanged = false;
    QStringList calls;

    ColorValue color(DefaultColor which) const override { return colors[index(which)]; }
    void setColor(DefaultColor which, ColorValue value) override
    {
        colors[index(which)] = value;
        calls << QStringLiteral("color");
    }
    void showColors() override
    {
        swatches = colors;
        calls << QStringLiteral("swatches");
    }
    bool centred() const override { return centredBox; }
    void setCentred(bool centred) override
    {
        if (centred != centredBox)
            defaultsChanged = true;
        centredBox = centred;
        calls << QStringLiteral("centred");
    }
    QString shippingText() const override { return shipping; }
    void setShippingText(const QString& text) override
    {
        shipping = text;
        defaultsChanged = true;
        calls << QStringLiteral("shipping");
    }
    void setDefaultsChanged(bool changed) override
    {
        defaultsChanged = changed;
        calls << QString::fromLatin1(changed ? "changed" : "unchanged");
    }

private:
    static std::size_t index(DefaultColor which) { return static_cast<std::size_t>(which); }
};
