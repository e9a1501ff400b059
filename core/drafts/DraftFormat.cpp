/*
 * Turns a draft into a JSON object and back. Reading goes from the outside in: the JSON itself,
 * the format name, the version, then the fields, and last the range of the page. The fields are
 * read through Fields, which remembers a bad one instead of stopping, so draftFromJson() can read
 * them in one run and ask once at the end. A field added to one direction has to be added to the
 * other under the same name.
 */
#include "core/drafts/DraftFormat.h"

#include "core/common/WizardPage.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString formatName = QStringLiteral("plakaro-draft");
constexpr int formatVersion = 1;

// The fields of one object, each read once and checked for its type.
class Fields
{
public:
    explicit Fields(QJsonObject object) : m_object(std::move(object)) {}

    QString text(const QString& name) { return take(name, QJsonValue::String).toString(); }
    bool flag(const QString& name) { return take(name, QJsonValue::Bool).toBool(); }
    // JSON numbers arrive as doubles, so a fraction has to be refused here: 2.5 becomes 2 in the
    // cast, no longer compares equal, and the field is reported. A missing field reads as 0 and
    // passes this test, but take() has already noted it.
    qint64 number(const QString& name)
    {
        const QJsonValue value = take(name, QJsonValue::Double);
        const double number = value.toDouble();
        if (number != static_cast<double>(static_cast<qint64>(number)))
            m_missing = name;
        return static_cast<qint64>(number);
    }

    // The first field that was missing or of the wrong type; empty when all were fine.
    const QString& missing() const { return m_missing; }

private:
    // A missing name yields an undefined value, whose type differs from the wanted one, so absence
    // and a wrong type are caught by the same test. The value is returned even then and converts
    // to an empty text, false or 0; callers must look at missing() before they use the results.
    QJsonValue take(const QString& name, QJsonValue::Type type)
    {
        const QJsonValue value = m_object.value(name);
        if (value.type() != type && m_missing.isEmpty())
            m_missing = name;
        return value;
    }

    QJsonObject m_object;
    QString m_missing;
};

} // namespace

QByteArray draftToJson(const Draft& draft)
{
    // The three colours are stored under separate names, so their order in the array (heading,
    // description, shipping) must stay the same here and in draftFromJson().
    QJsonObject object{
        {QStringLiteral("format"), formatName},
        {QStringLiteral("version"), formatVersion},
        {QStringLiteral("changedAt"), draft.changedAt.toMSecsSinceEpoch()},
        {QStringLiteral("page"), draft.page},
        {QStringLiteral("heading"), draft.heading},
        {QStringLiteral("picture"), draft.picture},
        {QStringLiteral("picture2"), draft.picture2},
        {QStringLiteral("description"), draft.description},
        {QStringLiteral("counter"), draft.counter},
        {QStringLiteral("headColor"), draft.defaults.colors[0]},
        {QStringLiteral("descColor"), draft.defaults.colors[1]},
        {QStringLiteral("shipColor"), draft.defaults.colors[2]},
        {QStringLiteral("centred"), draft.defaults.centred},
        {QStringLiteral("shipping"), draft.defaults.shippingText},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

Result<Draft> draftFromJson(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Failure{QCoreApplication::translate("DraftFormat", "it is not a draft (%1)")
                           .arg(error.errorString())};
    const QJsonObject object = document.object();
    // Tested before the version, so that a foreign JSON file is not reported as a draft of another
    // version.
    if (object.value(QStringLiteral("format")).toString() != formatName)
        return Failure{QCoreApplication::translate("DraftFormat", "it is not a draft of Plakaro")};
    // A version that is missing or no number becomes -1, which can never equal formatVersion, and
    // is refused like a different one.
    if (object.value(QStringLiteral("version")).toInt(-1) != formatVersion)
        return Failure{QCoreApplication::translate("DraftFormat",
                                                   "it is a draft of another version of Plakaro")};

    Fields fields(object);
    Draft draft;
    draft.changedAt =
        QDateTime::fromMSecsSinceEpoch(fields.number(QStringLiteral("changedAt")), Qt::UTC);
    draft.page = static_cast<int>(fields.number(QStringLiteral("page")));
    draft.heading = fields.text(QStringLiteral("heading"));
    draft.picture = fields.text(QStringLiteral("picture"));
    draft.picture2 = fields.text(QStringLiteral("picture2"));
    draft.description = fields.text(QStringLiteral("description"));
    draft.counter = fields.flag(QStringLiteral("counter"));
    const auto color = [&](const QString& name) {
        return static_cast<ColorValue>(fields.number(name));
    };
    // A braced list is evaluated from left to right, so the colours are read in the order written.
    draft.defaults.colors = {color(QStringLiteral("headColor")), color(QStringLiteral("descColor")),
                             color(QStringLiteral("shipColor"))};
    draft.defaults.centred = fields.flag(QStringLiteral("centred"));
    draft.defaults.shippingText = fields.text(QStringLiteral("shipping"));
    // This must come before the page test: a missing page has been read as 0 and would otherwise
    // be judged as a real page number.
    if (!fields.missing().isEmpty())
        return Failure{
            QCoreApplication::translate("DraftFormat", "its field \"%1\" is missing or damaged")
                .arg(fields.missing())};
    // WizardPageCount itself is already outside; the last page allowed is one below it.
    if (draft.page < StartPage || draft.page >= WizardPageCount)
        return Failure{
            QCoreApplication::translate("DraftFormat", "its page is not one of the wizard's")};
    return draft;
}
