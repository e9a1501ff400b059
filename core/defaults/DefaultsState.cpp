/*
 * Holds the defaults and the flag for a change, and reports through signals. The setters store the
 * value and raise the flag before they emit, so a directly connected slot already reads the new
 * state.
 */
#include "core/defaults/DefaultsState.h"

void DefaultsState::chooseColor(DefaultColor which, ColorValue value)
{
    ColorValue& current = m_colors[index(which)];
    if (value != current)
        m_defaultsChanged = true;
    current = value;
    // Sent even when the colour is the current one, unlike the other two setters, which return
    // early.
    emit colorChanged(which, value);
}

void DefaultsState::setCentred(bool centred)
{
    if (centred == m_centred)
        return;
    m_centred = centred;
    m_defaultsChanged = true;
    emit centredChanged(centred);
}

void DefaultsState::setShippingText(const QString& text)
{
    if (text == m_shippingText)
        return;
    m_shippingText = text;
    m_defaultsChanged = true;
    emit shippingTextChanged(text);
}

void DefaultsState::restoreColor(DefaultColor which, ColorValue value)
{
    m_colors[index(which)] = value;
}

void DefaultsState::announceColors()
{
    for (const DefaultColor which :
         {DefaultColor::Heading, DefaultColor::Desc, DefaultColor::Shipping})
        emit colorChanged(which, color(which));
}

void DefaultsState::markClean()
{
    m_defaultsChanged = false;
}

void DefaultsState::markUnsaved()
{
    m_defaultsChanged = true;
}
