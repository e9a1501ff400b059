/*
 * Stores finished ads that still wait for the history as a JSON list, and reads them back. Two
 * tables pair the names in the file with members of AdContent, and both adToJson() and
 * adFromJson() walk them; the remaining fields are written out by hand in each. Texts travel as
 * Base64, the other values as plain JSON. Reading is all or nothing: one bad field fails its ad,
 * and one bad ad fails the list.
 */
#include "core/drafts/WaitingAdsFormat.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString formatName = QStringLiteral("plakaro-waiting-ads");
constexpr int formatVersion = 1;

// The entries of an ad by their names in the file.
struct TextField
{
    const char* name;
    // A pointer to member names the field without an ad; "ad.content.*field.member" then applies
    // it to a given one, for reading as well as writing.
    std::string AdContent::*member;
};
// A text added here is written and read without further code, but files that lack it are then
// refused, so such a change calls for a new formatVersion.
constexpr TextField textFields[] = {
    {"heading", &AdContent::Heading},   {"picture", &AdContent::Picture},
    {"picture2", &AdContent::Picture2}, {"description", &AdContent::Description},
    {"shipping", &AdContent::Shipping},
};
struct ColorField
{
    const char* name;
    ColorValue AdContent::*member;
};
constexpr ColorField colorFields[] = {
    {"headColor", &AdContent::HeadColor},
    {"descColor", &AdContent::DescColor},
    {"shipColor", &AdContent::ShipColor},
};

// A std::string can hold bytes that are not valid UTF-8, which a JSON string could not give back
// unchanged. Base64 keeps them exactly: "Hi" is stored as "SGk=". fromRawData() only borrows the
// bytes, which is enough because toBase64() makes an array of its own before this returns.
QString bytesToText(const std::string& bytes)
{
    return QString::fromLatin1(
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64());
}

// Nothing is returned for a missing value, one that is no string, or broken Base64. The strict
// option matters: by default Qt skips characters that are not Base64 and would return altered
// bytes as if they were good.
std::optional<std::string> textToBytes(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return decoded.decoded.toStdString();
}

QJsonObject adToJson(const AdRecord& ad)
{
    QJsonObject object;
    for (const TextField& field : textFields)
        object.insert(QLatin1String(field.name), bytesToText(ad.content.*field.member));
    for (const ColorField& field : colorFields)
        object.insert(QLatin1String(field.name), ad.content.*field.member);
    object.insert(QStringLiteral("centred"), ad.content.CenterDescription);
    // The name in the file differs from the member's; adFromJson() has to look for "counter" as
    // well.
    object.insert(QStringLiteral("counter"), ad.content.DoRubyLane);
    object.insert(QStringLiteral("html"), bytesToText(ad.html));
    // Milliseconds since the epoch carry no time zone, so the time is read back as UTC: the same
    // moment, whatever zone it was written from.
    object.insert(QStringLiteral("finishedAt"), ad.finishedAt.toMSecsSinceEpoch());
    return object;
}

std::optional<AdRecord> adFromJson(const QJsonObject& object)
{
    AdRecord ad;
    for (const TextField& field : textFields) {
        auto text = textToBytes(object.value(QLatin1String(field.name)));
        if (!text)
            return std::nullopt;
        ad.content.*field.member = std::move(*text);
    }
    for (const ColorField& field : colorFields) {
        const QJsonValue value = object.value(QLatin1String(field.name));
        // Tested first because the conversion would turn a missing colour into 0, which is a valid
        // colour.
        if (!value.isDouble())
            return std::nullopt;
        ad.content.*field.member = static_cast<ColorValue>(value.toInteger());
    }
    const QJsonValue centred = object.value(QStringLiteral("centred"));
    const QJsonValue counter = object.value(QStringLiteral("counter"));
    const QJsonValue finishedAt = object.value(QStringLiteral("finishedAt"));
    auto html = textToBytes(object.value(QStringLiteral("html")));
    // The types are tested before any of these values is used, since toBool() would quietly read a
    // missing flag as false.
    if (!centred.isBool() || !counter.isBool() || !finishedAt.isDouble() || !html)
        return std::nullopt;
    ad.content.CenterDescription = centred.toBool();
    ad.content.DoRubyLane = counter.toBool();
    ad.html = std::move(*html);
    ad.finishedAt = QDateTime::fromMSecsSinceEpoch(finishedAt.toInteger(), Qt::UTC);
    return ad;
}

} // namespace

QByteArray waitingAdsToJson(const std::vector<AdRecord>& ads)
{
    QJsonArray list;
    for (const AdRecord& ad : ads)
        list.append(adToJson(ad));
    const QJsonObject object{{QStringLiteral("format"), formatName},
                             {QStringLiteral("version"), formatVersion},
                             {QStringLiteral("ads"), list}};
    // Compact leaves out line breaks and indentation, unlike the drafts, which are written
    // indented.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Result<std::vector<AdRecord>> waitingAdsFromJson(const QByteArray& bytes)
{
    const auto notWaitingAds = [] {
        return Failure{QCoreApplication::translate("WaitingAdsFormat",
                                                   "it is not a list of ads waiting for the "
                                                   "history of this version of Plakaro")};
    };
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QJsonObject object = document.object();
    // Broken JSON gives a null document, whose object() is empty; taking the object before this
    // test therefore does no harm, and the isObject() test refuses it.
    if (!document.isObject() || object.value(QStringLiteral("format")).toString() != formatName ||
        object.value(QStringLiteral("version")).toInt(-1) != formatVersion ||
        !object.value(QStringLiteral("ads")).isArray())
        return notWaitingAds();
    // An empty list in the file is valid and gives an empty vector, not a failure. The ads keep
    // the order they have in the file.
    std::vector<AdRecord> ads;
    for (const QJsonValue& value : object.value(QStringLiteral("ads")).toArray()) {
        // An entry that is no object becomes an empty one here and fails at its first text field.
        auto ad = adFromJson(value.toObject());
        // With three ads and the second damaged, none is returned: the caller gets a failure
        // instead of a list that is silently one ad short.
        if (!ad)
            return notWaitingAds();
        ads.push_back(std::move(*ad));
    }
    return ads;
}
