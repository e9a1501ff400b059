// Reading and writing the integers and flags kept as text in the settings.
#include "core/defaults/StoredInteger.h"

#include <QTest>

#include <optional>
#include <string>

// Pins down the text form of stored integers and flags: which spellings parse, what replaces the
// rest, and what is written. parseStoredInteger gives an empty optional for text that is no valid
// number, while readStoredInteger and readStoredBoolean put the caller's fallback in its place.
// Writing uses plain decimal alone, and the last test feeds the written text back to the parser.
// The metatype lets the optional be a column of the parsing rows.
Q_DECLARE_METATYPE(std::optional<std::int32_t>)

namespace {

// Gives the rows the exact column type, since a bare std::nullopt has a type of its own and would
// not match.
std::optional<std::int32_t> invalid()
{
    return std::nullopt;
}

std::optional<std::int32_t> valid(std::int32_t value)
{
    return value;
}

} // namespace

class TestStoredInteger : public QObject
{
    Q_OBJECT

private slots:
    void parses_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<std::int32_t>>("expected");

        QTest::newRow("decimal red") << QByteArray("255") << valid(255);
        QTest::newRow("0x green") << QByteArray("0xFF00") << valid(0xFF00);
        QTest::newRow("0X green") << QByteArray("0XFF00") << valid(0xFF00);
        QTest::newRow("$ green") << QByteArray("$FF00") << valid(0xFF00);
        QTest::newRow("lower-case hex") << QByteArray("$ff00") << valid(0xFF00);
        QTest::newRow("blank before decimal") << QByteArray(" 255") << valid(255);
        QTest::newRow("blanks before $") << QByteArray("  $FF") << valid(255);
        // Blanks may stand before decimal digits and before $, but not before 0x.
        QTest::newRow("blank before 0x") << QByteArray(" 0x10") << invalid();
        QTest::newRow("blank after") << QByteArray("255 ") << invalid();
        QTest::newRow("empty") << QByteArray("") << invalid();
        QTest::newRow("blanks only") << QByteArray("   ") << invalid();
        QTest::newRow("word") << QByteArray("red") << invalid();
        QTest::newRow("lone $") << QByteArray("$") << invalid();
        QTest::newRow("lone 0x") << QByteArray("0x") << invalid();
        QTest::newRow("0x then blank") << QByteArray("0x 5") << invalid();
        // No sign is taken before $; a negative number comes from the top bit of the pattern
        // instead.
        QTest::newRow("sign before $") << QByteArray("-$10") << invalid();
        QTest::newRow("plus before $") << QByteArray("+$10") << invalid();
        QTest::newRow("0x after a zero") << QByteArray("00x10") << invalid();
        QTest::newRow("above int32") << QByteArray("2147483648") << invalid();
        QTest::newRow("int32 max") << QByteArray("2147483647") << valid(2147483647);
        // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the minimum
        // has no literal of its own.
        QTest::newRow("int32 min") << QByteArray("-2147483648") << valid(-2147483647 - 1);
        QTest::newRow("below int32") << QByteArray("-2147483649") << invalid();
        QTest::newRow("many digits") << QByteArray("99999999999999999999999") << invalid();
        QTest::newRow("minus one") << QByteArray("-1") << valid(-1);
        // Hexadecimal digits are taken as a 32-bit pattern, so $FFFFFFFF is -1, while decimal text
        // has to stay within 2147483647.
        QTest::newRow("all ones pattern") << QByteArray("$FFFFFFFF") << valid(-1);
        QTest::newRow("0x all ones") << QByteArray("0xffffffff") << valid(-1);
        QTest::newRow("top bit pattern") << QByteArray("$80000000") << valid(-2147483647 - 1);
        QTest::newRow("hex above 32 bits") << QByteArray("$100000000") << invalid();
        // The limit is on the value, not on the number of digits: twelve digits pass here, while
        // nine fail in the row above.
        QTest::newRow("hex leading zeros") << QByteArray("$0000000000FF") << valid(255);
        QTest::newRow("decimal leading zeros") << QByteArray("000255") << valid(255);
        QTest::newRow("plus seven") << QByteArray("+7") << valid(7);
        QTest::newRow("minus zero") << QByteArray("-0") << valid(0);
        QTest::newRow("lone sign") << QByteArray("-") << invalid();
        QTest::newRow("sign then blank") << QByteArray("- 5") << invalid();
        QTest::newRow("tab is no blank") << QByteArray("\t5") << invalid();
        QTest::newRow("0x1 short") << QByteArray("0x1") << valid(1);
        QTest::newRow("hex digit g") << QByteArray("$FG") << invalid();
        QTest::newRow("decimal with hex digit") << QByteArray("12a") << invalid();
        // Two bytes above 0x7F follow a valid digit. They spoil the whole text, and the 1 is not
        // returned on its own.
        QTest::newRow("high byte") << QByteArray("1\xC3\xA9") << invalid();
    }

    void parses()
    {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<std::int32_t>, expected);
        const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
        QCOMPARE(parseStoredInteger(view), expected);
        // No row expects 42, so a 42 here can only be the fallback.
        QCOMPARE(readStoredInteger(view, 42), expected.value_or(42));
    }

    void readsFlags_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("expected");

        for (const char* ticks : {"1", "2", "-1", "0x1"})
            QTest::newRow(ticks) << QByteArray(ticks) << false << true;
        for (const char* unticks : {"0", "yes", "true", ""})
            QTest::addRow("'%s'", unticks) << QByteArray(unticks) << false << false;
        // These two rows tell an invalid text from a zero: yes leaves the fallback true in force,
        // while 0 is a number and overrides it.
        QTest::newRow("invalid, default true") << QByteArray("yes") << true << true;
        QTest::newRow("zero, default true") << QByteArray("0") << true << false;
    }

    void readsFlags()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, fallback);
        QFETCH(bool, expected);
        QCOMPARE(readStoredBoolean(text.toStdString(), fallback), expected);
    }

    void writesPlainDecimal()
    {
        QCOMPARE(storedIntegerText(255), "255");
        QCOMPARE(storedIntegerText(0), "0");
        QCOMPARE(storedIntegerText(-1), "-1");
        // The smallest value has no positive counterpart in 32 bits, so code that negates it
        // before writing the digits would overflow.
        QCOMPARE(storedIntegerText(-2147483647 - 1), "-2147483648");
        QCOMPARE(storedBooleanText(true), "1");
        QCOMPARE(storedBooleanText(false), "0");
        // What is written reads back as the same number.
        for (std::int32_t value : {0, 1, -1, 0xFF00, 2147483647, -2147483647 - 1})
            QCOMPARE(parseStoredInteger(storedIntegerText(value)), valid(value));
    }
};

QTEST_APPLESS_MAIN(TestStoredInteger)
#include "test_stored_integer.moc"
