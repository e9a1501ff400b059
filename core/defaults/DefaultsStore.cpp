#include "core/defaults/DefaultsStore.h"

#include "core/defaults/StoredInteger.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <array>
#include <string>

namespace {

const QString colorSection = QStringLiteral("Color");
const QString formatSection = QStringLiteral("Format");
const QString centredName = QStringLiteral("Centered");

struct ColorEntry
{
    DefaultColor which;
    QString name;
};

// In the order they are read and written.
const std::array<ColorEntry, 3> colorEntries{{
    {DefaultColor::Heading, QStringLiteral("Heading")},
    {DefaultColor::Desc, QStringLiteral("Desc")},
    {DefaultColor::Shipping, QStringLiteral("Shipping")},
}};

QString keyOf(const QString& section, const QString& name)
{
    return section + u'/' + name;
}

// Whether a value that is not text carries anything: an empty byte array or list counts as an
// empty text.
bool holdsData(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return false;
    case QMetaType::QByteArray:
        return !value.toByteArray().isEmpty();
    case QMetaType::QStringList:
        return !value.toStringList().isEmpty();
    default:
        return true;
    }
}

// The text of a stored value, up to any NUL; empty when the value is missing or empty. A value of
// another kind that holds data is an error.
std::string storedText(const QSettings& settings, const QString& section, const QString& name)
{
    const QVariant value = settings.value(keyOf(section, name));
    if (value.typeId() == QMetaType::QString) {
        QString text = value.toString();
        if (const qsizetype nul = text.indexOf(QChar(u'\0')); nul >= 0)
            text.truncate(nul);
        return text.toStdString();
    }
    if (holdsData(value))
        throw SettingsError(
            QCoreApplication::translate("DefaultsStore", "Invalid data type for '%1'").arg(name));
    return {};
}

void writeText(QSettings& settings, const QString& section, const QString& name,
               const std::string& text)
{
    settings.setValue(keyOf(section, name), QString::fromStdString(text));
}

void loadShippingInto(const ShippingLocations& shipping, DefaultsState& defaults)
{
    if (const std::optional<QString> text = loadShippingTextFrom(shipping))
        defaults.setShippingText(*text);
}

} // namespace

void loadDefaultsFrom(QSettings& settings, const ShippingLocations& shipping,
                      DefaultsState& defaults)
{
    for (const ColorEntry& entry : colorEntries) {
        const std::string text = storedText(settings, colorSection, entry.name);
        defaults.restoreColor(entry.which, readStoredInteger(text, 0));
    }
    defaults.announceColors();
    defaults.setCentred(readStoredBoolean(storedText(settings, formatSection, centredName), false));
    loadShippingInto(shipping, defaults);
    defaults.markClean();
}

void saveDefaultsTo(QSettings& settings, const ShippingLocations& shipping, DefaultsState& defaults)
{
    for (const ColorEntry& entry : colorEntries)
        writeText(settings, colorSection, entry.name,
                  storedIntegerText(defaults.color(entry.which)));
    writeText(settings, formatSection, centredName, storedBooleanText(defaults.centred()));
    // The settings reach the disk all together or not at all; a failure stops the save before
    // the shipping file.
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        throw SettingsError(QCoreApplication::translate("DefaultsStore", "Failed to create key %1")
                                .arg(colorSection));
    // Until everything is on disk the defaults stay changed, so the next close asks again.
    const ShippingSaveOutcome saved = saveShippingTextTo(shipping, defaults.shippingText());
    if (!saved)
        throw ShippingSaveError(
            QCoreApplication::translate("DefaultsStore", "The shipping text could not be saved to "
                                                         "%1: %2")
                .arg(QDir::toNativeSeparators(saved.failedFile), saved.reason));
    defaults.markClean();
}
