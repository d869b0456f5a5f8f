/*
 * Checks the technician code, a dollar and six digits worked out from a date and a key in the
 * program's settings. The fixture sets the accounting date to 15/03/2024, which stands in when no
 * date is given, so codes made with and without that date can be compared. No code is written out
 * as a literal: the tests compare codes with one another.
 */
#include "core/users/techcode.h"
#include "tests/core/usersfixture.h"

#include <QRegularExpression>

namespace {

using kvb::Pref;

class TechCodeTest : public kvbtest::UsersTest {};

TEST_F(TechCodeTest, IsADollarAndSixDigitsFixedByTheDate)
{
    const QRegularExpression form(QStringLiteral("^\\$[0-9]{6}$"));
    QStringList codes;
    for (const char* date : {"15/03/2024", "16/03/2024", "15/03/2025", "01/01/2000", "31/12/2099"}) {
        const QString code = kvb::MakeTechCode(QString::fromLatin1(date));
        EXPECT_TRUE(form.match(code).hasMatch()) << code.toStdString();
        EXPECT_EQ(code, kvb::MakeTechCode(QString::fromLatin1(date)));
        codes << code;
    }
    // Five dates must leave five codes once duplicates are gone, so the year counts as much as the
    // day.
    codes.removeDuplicates();
    EXPECT_EQ(codes.size(), 5);
}

TEST_F(TechCodeTest, TheSameDayWrittenOtherwiseGivesTheSameCode)
{
    const QString code = kvb::MakeTechCode(QStringLiteral("15/03/2024"));
    EXPECT_EQ(kvb::MakeTechCode(QStringLiteral(" 15/3/2024 ")), code);
    EXPECT_EQ(kvb::MakeTechCode(platform::Variant(QDate(2024, 3, 15))), code);
}

TEST_F(TechCodeTest, WithoutADateItIsTheCodeOfTheAccountingDate)
{
    const QString code = kvb::MakeTechCode(QStringLiteral("15/03/2024"));
    EXPECT_EQ(kvb::MakeTechCode(), code);
    EXPECT_EQ(kvb::MakeTechCode(QString()), code);
    EXPECT_EQ(kvb::MakeTechCode(platform::Variant::Null()), code);
    // The next call must follow the new date, so a code kept from an earlier call would fail here.
    kvb::WritePref(Pref::DateComptable, QStringLiteral("16/03/2024"));
    EXPECT_NE(kvb::MakeTechCode(), code);
}

TEST_F(TechCodeTest, AnotherKeyInKvbIniGivesOtherCodes)
{
    const QString code = kvb::MakeTechCode();
    setProgramParam(QStringLiteral("CLETECH"), QStringLiteral("autre clé de l'éditeur"));
    EXPECT_NE(kvb::MakeTechCode(), code);
}

TEST_F(TechCodeTest, ChecksWhatIsTyped)
{
    const QString code = kvb::MakeTechCode();
    const QString otherDay = kvb::MakeTechCode(QStringLiteral("14/03/2024"));
    // CheckTechCode accepts the code with or without its dollar, while IsTechCode wants the dollar
    // too. Hence code.mid(1), the six digits alone, is accepted but not exact.
    const struct {
        QString typed;
        bool accepted;
        bool exact;
    } cases[] = {
        {code, true, true},
        {code.mid(1), true, false},
        {otherDay, false, false},
        {code + QStringLiteral("0"), false, false},
        {QStringLiteral("$") + code, false, false},
        {QString(), false, false},
        {QStringLiteral("$"), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::CheckTechCode(c.typed), c.accepted) << c.typed.toStdString();
        EXPECT_EQ(kvb::IsTechCode(c.typed), c.exact) << c.typed.toStdString();
    }
}

} // namespace
