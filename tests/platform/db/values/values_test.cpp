#include "platform/db/values/values.h"

#include "platform/vb/variant/error.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using platform::Variant;
using platform::VbType;
using platform::db::DaoType;
namespace db = platform::db;

namespace {

TEST(DbValues, DateTextsAgreeWithTheSharedStorageRules)
{
    const double serials[] = {
        0,         1,       -1,           -1.25,  36526, 36526.75, 45292.5, 45292.999999, 45292.9999999999,
        2958465.5, -657434, 45000.000005, 1.0 / 3};
    for (const double serial : serials) {
        char text[20];
        const int size = db::FormatStorageDate(serial, text);
        const QString fast = QString::fromLatin1(text, size);
        EXPECT_EQ(fast, db::DateToStorage(serial)) << serial;
        double back = 0;
        double expected = 0;
        ASSERT_TRUE(db::DateFromStorage(fast, &expected)) << serial;
        ASSERT_TRUE(db::ParseStorageDate(text, size, &back)) << serial;
        EXPECT_EQ(back, expected) << serial;
    }
    for (const char* bad :
         {"2024-02-30", "2024-13-01", "2024-01-01 24:00:00", "2024-01-01T10:00:00", "2024/01/01", "abc"}) {
        double serial = 0;
        EXPECT_FALSE(db::ParseStorageDate(bad, int(strlen(bad)), &serial)) << bad;
    }
}

TEST(DbValues, AssignmentConvertsAsDao)
{
    const struct {
        Variant value;
        DaoType type;
        Variant expected;
    } cases[] = {
        {Variant("12,5"), DaoType::Double, Variant(12.5)},
        {Variant(2.5), DaoType::Long, Variant(2)},
        {Variant(3.5), DaoType::Integer, Variant::Integer(4)},
        {Variant(7), DaoType::Boolean, Variant(true)},
        {Variant("31/12/2023"), DaoType::Date, Variant(QDate(2023, 12, 31))},
        {Variant(12.5), DaoType::Text, Variant("12,5")},
        {Variant(), DaoType::Text, Variant::Null()},
        {Variant("1,23456"), DaoType::Currency, Variant::Currency(1.2346)},
    };
    for (const auto& c : cases) {
        const Variant got = db::CoerceToField(c.value, c.type);
        EXPECT_EQ(got, c.expected) << int(c.type);
    }
    const struct {
        Variant value;
        DaoType type;
        int error;
    } refused[] = {
        {Variant("abc"), DaoType::Long, 3421},      {Variant("pas une date"), DaoType::Date, 3421},
        {Variant(300), DaoType::Byte, 3349},        {Variant(40000), DaoType::Integer, 3349},
        {Variant::Bytes("x"), DaoType::Text, 3421},
    };
    for (const auto& r : refused) {
        try {
            db::CoerceToField(r.value, r.type);
            ADD_FAILURE() << "no error for type " << int(r.type);
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.number(), r.error) << int(r.type);
        }
    }
}

// Texts are bound in UTF-8 where they can be: what the engine stores must be what binding the
// same text in UTF-16 stores, accents, other scripts, byte-order marks and stray surrogates alike.
TEST(DbValues, TextsBindAsTheirUtf16Binding)
{
    sqlite3* engine = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &engine), SQLITE_OK);
    sqlite3_stmt* stored = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(engine, "SELECT typeof(?1) || ':' || hex(?1)", -1, &stored, nullptr), SQLITE_OK);
    const auto storedText = [stored] {
        EXPECT_EQ(sqlite3_step(stored), SQLITE_ROW);
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stored, 0)));
        sqlite3_reset(stored);
        return text;
    };
    const QString texts[] = {
        QString(),
        QStringLiteral(""),
        QStringLiteral("Loyer - MAI 2024"),
        QStringLiteral("Ordures ménagères – été « ça » €"),
        QString::fromUtf16(u"\u4e2d\u6587 \u0416 \u07ff\u0800\uffff"),
        QString::fromUtf16(u"\ufeffavec marque"),
        QString::fromUtf16(u"marque\ufeff au milieu, \ufffe aussi"),
        QString::fromUtf16(u"\U0001F600 hors du plan de base"),
        QString(QChar(0xD800)) + QStringLiteral(" seule"),
        QStringLiteral("fin seule ") + QChar(0xDC00),
        QString(QChar(0)) + QStringLiteral("nul"),
        QString(256, QChar(u'é')),
        QString(257, QChar(u'x')),
    };
    QByteArray kept; // one for every text, as an insert keeps it from one row to the next
    for (const QString& text : texts) {
        sqlite3_bind_text16(stored, 1, text.utf16(), int(text.size() * 2), SQLITE_STATIC);
        const QString expected = storedText();
        platform::db::BindValue(stored, 1, Variant(text));
        EXPECT_EQ(storedText(), expected) << text.toStdString();
        platform::db::BindValue(stored, 1, Variant(text), kept);
        EXPECT_EQ(storedText(), expected) << text.toStdString();
    }
    sqlite3_finalize(stored);
    sqlite3_close(engine);
}

} // namespace
