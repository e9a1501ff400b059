#pragma once

#include "core/compose/AdContent.h"

#include <QObject>
#include <QString>

#include <array>

// The three colours the user picks, named as their stored values are.
enum class DefaultColor { Heading, Desc, Shipping };

// The five defaults of a run (three colours, the centring flag, the shipping text) and
// DefaultsChanged: whether one was changed since they were last loaded or saved. The setters
// decide what counts as a change; the window binds its controls to this object and follows its
// signals, and the defaults store loads and saves through it. Nothing else writes the flag.
//
// A change is recorded, not a difference from what is stored: changing a value and changing it
// back leaves the flag set.
class DefaultsState : public QObject
{
    Q_OBJECT

public:
    explicit DefaultsState(QObject* parent = nullptr) : QObject(parent) {}

    ColorValue color(DefaultColor which) const { return m_colors[index(which)]; }
    bool centred() const { return m_centred; }
    // With "\n" line breaks, as the shipping memo holds it.
    const QString& shippingText() const { return m_shippingText; }
    bool defaultsChanged() const { return m_defaultsChanged; }

    // A colour the user chose: a different colour is a change, the current one is not.
    void chooseColor(DefaultColor which, ColorValue value);
    // Any change of the tick is a change; setting the current tick is none.
    void setCentred(bool centred);
    // Any change of the text is a change; the same text again is none.
    void setShippingText(const QString& text);

    // The store's side. A colour as read from the settings: assigned at once, announced only by
    // announceColors(), and never a change (only the colour command counts as one).
    void restoreColor(DefaultColor which, ColorValue value);
    void announceColors();
    // The defaults were loaded or saved: nothing is changed from here on.
    void markClean();
    // A save that did not reach the disk in full: the defaults still count as changed.
    void markUnsaved();

signals:
    void colorChanged(DefaultColor which, ColorValue value);
    void centredChanged(bool centred);
    void shippingTextChanged(const QString& text);

private:
    static std::size_t index(DefaultColor which) { return static_cast<std::size_t>(which); }

    std::array<ColorValue, 3> m_colors{};
    bool m_centred = false;
    QString m_shippingText;
    bool m_defaultsChanged = false;
};
