#include "modules/history/EntryKey.h"

#include "core/common/AdText.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace {

// Each field goes in with its length first, so no two different sets of entries can run
// together into the same bytes.
void addField(QCryptographicHash& hash, const QByteArray& bytes)
{
    const quint64 length = qToLittleEndian(static_cast<quint64>(bytes.size()));
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&length), sizeof length));
    hash.addData(bytes);
}

void addText(QCryptographicHash& hash, const std::string& text)
{
    addField(hash, fromAdText(text).toUtf8());
}

void addNumber(QCryptographicHash& hash, qint64 number)
{
    addField(hash, QByteArray::number(number));
}

} // namespace

QByteArray entryKey(const AdContent& c)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    addText(hash, c.Heading);
    addNumber(hash, c.HeadColor);
    addText(hash, c.Picture);
    addText(hash, c.Description);
    addNumber(hash, c.DescColor);
    addNumber(hash, c.CenterDescription ? 1 : 0);
    addText(hash, c.Picture2);
    addText(hash, c.Shipping);
    addNumber(hash, c.ShipColor);
    addNumber(hash, c.DoRubyLane ? 1 : 0);
    return hash.result();
}
