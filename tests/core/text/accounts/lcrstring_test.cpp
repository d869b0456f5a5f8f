/*
 * Checks the tab-separated string that carries bank and payment details: ParseLcrString fills a
 * PaymentDetails from it and WriteLcrString makes it, while SplitBranchBox and JoinBranchBox take
 * apart and rebuild a two-line branch text. Fifteen bank fields come first, then an urgent flag
 * and a date that the reader skips, then six payment fields. A PaymentDetails is also read on
 * entry: a payment field that already holds "--" is not wanted and takes nothing from the string.
 */
#include "core/text/accounts/lcrstring.h"

#include "tests/core/maindbfixture.h"

namespace {

using kvb::Pref;

// The accounting date decides whether a field reads as a date of the year.
class LcrStringTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        // Written after the base set-up, since it goes into the fixture's db; the dates in the
        // test strings fall in this same year, 2024.
        PutPref(db, Pref::DateComptable, QStringLiteral("15/06/2024"));
    }

    static QString join(const QStringList& fields) { return fields.join(u'\t'); }

    // The 15 fields a journal's bank details make.
    static QStringList journalFields()
    {
        return {QStringLiteral("CAV"),   QStringLiteral("30001"), QStringLiteral("00794"),
                QStringLiteral("12345678901"), QStringLiteral("85"), QStringLiteral("BANQUE DE FRANCE"),
                QStringLiteral("PARIS"), QStringLiteral("SCP NOTAIRES"), QStringLiteral("0"),
                QStringLiteral("FR76 3000 1007 9412 3456 7890 185"), QStringLiteral("BDFEFRPPCCT"),
                QStringLiteral("FRANCE [FR]"), QStringLiteral("12"), QStringLiteral("75001"),
                QStringLiteral("PARIS")};
    }
};

TEST_F(LcrStringTest, FifteenFieldsLeaveTheLastSixEmptyButThoseNotWanted)
{
    kvb::PaymentDetails details;
    // This old value must be wiped even though the string has no field for it, while the "--"
    // below marks an output the caller does not want and must survive.
    details.paymentTypeCode = QStringLiteral("stale");
    details.paymentNatureLabel = QStringLiteral("--");
    kvb::ParseLcrString(join(journalFields()), details);

    EXPECT_EQ(details.accountType, QStringLiteral("CAV"));
    EXPECT_EQ(details.bank, QStringLiteral("30001"));
    EXPECT_EQ(details.branch, QStringLiteral("00794"));
    EXPECT_EQ(details.account, QStringLiteral("12345678901"));
    EXPECT_EQ(details.key, QStringLiteral("85"));
    EXPECT_EQ(details.bankName, QStringLiteral("BANQUE DE FRANCE"));
    EXPECT_EQ(details.agency, QStringLiteral("PARIS"));
    EXPECT_EQ(details.beneficiary, QStringLiteral("SCP NOTAIRES"));
    EXPECT_EQ(details.format, 1); // "0" in the string: always answered as IBAN
    EXPECT_EQ(details.iban, QStringLiteral("FR76 3000 1007 9412 3456 7890 185"));
    EXPECT_EQ(details.bic, QStringLiteral("BDFEFRPPCCT"));
    EXPECT_EQ(details.country, QStringLiteral("FRANCE [FR]"));
    // The text 12 becomes a number here; a missing field gives 0, as the short string further down
    // shows.
    EXPECT_EQ(details.settlementCode, 12);
    EXPECT_EQ(details.postcode, QStringLiteral("75001"));
    EXPECT_EQ(details.town, QStringLiteral("PARIS"));
    EXPECT_EQ(details.paymentTypeCode, QString());
    EXPECT_EQ(details.paymentTypeLabel, QString());
    EXPECT_EQ(details.paymentNatureCode, QString());
    EXPECT_EQ(details.paymentNatureLabel, QStringLiteral("--"));
    EXPECT_EQ(details.orderingParty, QString());
    EXPECT_EQ(details.ultimateBeneficiary, QString());
}

TEST_F(LcrStringTest, TransferDialogStringFillsTheLastSixSkippingUrgentAndDate)
{
    // The urgent flag and the date are fields 16 and 17 of the whole string and go to no member.
    // SUPP is the 18th and starts the six payment fields; the empty last one only adds the closing
    // tab.
    const QStringList tail = {QStringLiteral("1"),   QStringLiteral("20/06/2024"), QStringLiteral("SUPP"),
                              QStringLiteral("Fournisseur"), QStringLiteral("N01"), QStringLiteral("Honoraires"),
                              QStringLiteral("ETUDE X"), QStringLiteral("M. Y"), QString()};
    kvb::PaymentDetails details;
    kvb::ParseLcrString(join(journalFields() + tail), details);
    EXPECT_EQ(details.paymentTypeCode, QStringLiteral("SUPP"));
    EXPECT_EQ(details.paymentTypeLabel, QStringLiteral("Fournisseur"));
    EXPECT_EQ(details.paymentNatureCode, QStringLiteral("N01"));
    EXPECT_EQ(details.paymentNatureLabel, QStringLiteral("Honoraires"));
    EXPECT_EQ(details.orderingParty, QStringLiteral("ETUDE X"));
    EXPECT_EQ(details.ultimateBeneficiary, QStringLiteral("M. Y"));
}

TEST_F(LcrStringTest, NotWantedOutputPassesItsFieldToTheNext)
{
    const QStringList tail = {QStringLiteral("0"), QString(), QStringLiteral("SUPP"), QStringLiteral("Fournisseur"),
                              QStringLiteral("N01")};
    kvb::PaymentDetails details;
    // With the label not wanted, its field is not stepped over: Fournisseur goes to the next
    // output, the nature code, and N01 moves on to the nature label, so nothing is left for the
    // ordering party.
    details.paymentTypeLabel = QStringLiteral("--");
    kvb::ParseLcrString(join(journalFields() + tail), details);
    EXPECT_EQ(details.paymentTypeCode, QStringLiteral("SUPP"));
    EXPECT_EQ(details.paymentTypeLabel, QStringLiteral("--"));
    EXPECT_EQ(details.paymentNatureCode, QStringLiteral("Fournisseur"));
    EXPECT_EQ(details.paymentNatureLabel, QStringLiteral("N01"));
    EXPECT_EQ(details.orderingParty, QString());
}

TEST_F(LcrStringTest, DateWhereTheTypeCodeIsDueLeavesTheCodeEmpty)
{
    // Strings of older releases carried a second date there.
    const QStringList tail = {QStringLiteral("0"), QStringLiteral("20/06/2024"), QStringLiteral("21/06/2024"),
                              QStringLiteral("Fournisseur"), QStringLiteral("N01")};
    kvb::PaymentDetails details;
    // Here 21/06/2024 stands in the type code's place. It is used up but not stored, unlike the
    // field of an output not wanted, so Fournisseur still lands in the label and the later fields
    // do not shift.
    kvb::ParseLcrString(join(journalFields() + tail), details);
    EXPECT_EQ(details.paymentTypeCode, QString());
    EXPECT_EQ(details.paymentTypeLabel, QStringLiteral("Fournisseur"));
    EXPECT_EQ(details.paymentNatureCode, QStringLiteral("N01"));
}

TEST_F(LcrStringTest, ShortOrEmptyStringGivesEmptyFields)
{
    kvb::PaymentDetails details;
    details.bank = QStringLiteral("stale");
    // The two-field string has nothing for this member, so it must become 0 and not stay 7.
    details.settlementCode = 7;
    kvb::ParseLcrString(QStringLiteral("DCN\t30002"), details);
    EXPECT_EQ(details.accountType, QStringLiteral("DCN"));
    EXPECT_EQ(details.bank, QStringLiteral("30002"));
    EXPECT_EQ(details.branch, QString());
    EXPECT_EQ(details.settlementCode, 0);
    EXPECT_EQ(details.format, 1);

    // The same object is parsed again with an empty string, so the DCN read above must be cleared.
    kvb::ParseLcrString(QString(), details);
    EXPECT_EQ(details.accountType, QString());
    EXPECT_EQ(details.town, QString());
}

TEST_F(LcrStringTest, WrittenStringsReadBackFieldByField)
{
    kvb::PaymentDetails written;
    kvb::ParseLcrString(join(journalFields()), written);
    // Set to 0 to differ from what the reader answers, which shows below that the written format
    // is not what comes back.
    written.format = 0;
    written.paymentTypeCode = QStringLiteral("SUPP");
    written.paymentTypeLabel = QStringLiteral("Fournisseur");
    written.paymentNatureCode = QStringLiteral("N01");
    written.paymentNatureLabel = QStringLiteral("Honoraires");
    written.orderingParty = QStringLiteral("ETUDE X");
    written.ultimateBeneficiary = QStringLiteral("M. Y");
    const QString text = kvb::WriteLcrString(written, QStringLiteral("1"), QStringLiteral("20/06/2024"));
    // 15 bank fields, 2 for the urgent flag and the date, 6 payment fields and an empty last one
    // make 24 fields, hence 23 tabs. The section call below counts from 0, so 15 to 16 are the
    // flag and the date.
    EXPECT_EQ(text.count(u'\t'), 23);
    EXPECT_TRUE(text.endsWith(QStringLiteral("M. Y\t")));
    EXPECT_EQ(text.section(u'\t', 15, 16), QStringLiteral("1\t20/06/2024"));

    kvb::PaymentDetails read;
    kvb::ParseLcrString(text, read);
    // Pointers to members let one loop compare the text fields; the two numeric ones have another
    // type and are checked apart.
    for (auto member : {&kvb::PaymentDetails::accountType, &kvb::PaymentDetails::bank, &kvb::PaymentDetails::branch,
                        &kvb::PaymentDetails::account, &kvb::PaymentDetails::key, &kvb::PaymentDetails::bankName,
                        &kvb::PaymentDetails::agency, &kvb::PaymentDetails::beneficiary, &kvb::PaymentDetails::iban,
                        &kvb::PaymentDetails::bic, &kvb::PaymentDetails::country, &kvb::PaymentDetails::postcode,
                        &kvb::PaymentDetails::town, &kvb::PaymentDetails::paymentTypeCode,
                        &kvb::PaymentDetails::paymentTypeLabel, &kvb::PaymentDetails::paymentNatureCode,
                        &kvb::PaymentDetails::paymentNatureLabel, &kvb::PaymentDetails::orderingParty,
                        &kvb::PaymentDetails::ultimateBeneficiary})
        EXPECT_EQ(read.*member, written.*member);
    EXPECT_EQ(read.settlementCode, 12);
    EXPECT_EQ(read.format, 1); // the reader always answers IBAN
}

TEST(BranchBoxTest, SecondLineSplitsIntoPostcodeAndTown)
{
    // A postcode is five digits at the start of the second line: 75009 PARIS splits, 7500 PARIS
    // stays whole as the town, and 97100 alone leaves the town empty. The shown column is the box
    // rebuilt from its parts, so the trailing space after PARIS is gone.
    const struct {
        QString box;
        QString agency, postcode, town, shown;
    } cases[] = {
        {"PARIS OPERA\r\n75009 PARIS ", "PARIS OPERA", "75009", "PARIS", "PARIS OPERA\r\n75009 PARIS"},
        {"AGENCE\r\nCEDEX 9", "AGENCE", "", "CEDEX 9", "AGENCE\r\nCEDEX 9"},
        {"AGENCE\r\n7500 PARIS", "AGENCE", "", "7500 PARIS", "AGENCE\r\n7500 PARIS"},
        {"AGENCE\r\n97100", "AGENCE", "97100", "", "AGENCE\r\n97100"},
        {"SEULE", "SEULE", "", "", "SEULE\r\n"},
        {"", "", "", "", "\r\n"},
    };
    for (const auto& c : cases) {
        const kvb::BranchBox branch = kvb::SplitBranchBox(c.box);
        EXPECT_EQ(branch.agency, c.agency) << c.box.toStdString();
        EXPECT_EQ(branch.postcode, c.postcode) << c.box.toStdString();
        EXPECT_EQ(branch.town, c.town) << c.box.toStdString();
        // Joining writes the line break even when the second line is empty, so SEULE comes back
        // with a break after it.
        EXPECT_EQ(kvb::JoinBranchBox(branch), c.shown) << c.box.toStdString();
    }
}

} // namespace
