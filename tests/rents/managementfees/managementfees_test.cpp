#include "rents/managementfees/invoicenumbering.h"
#include "rents/managementfees/managementfeerun.h"

#include "core/files/progress/progresswindow.h"
#include "tests/rents/rentleasefixture.h"
#include "tests/support/faultinjection.h"

#include <gtest/gtest.h>

namespace {

class ManagementFeesTest : public kvbtest::RentLeaseTest {
protected:
    void SetUp() override
    {
        RentLeaseTest::SetUp();
        kvb::WritePref(kvb::Pref(98), QStringLiteral("h*5l*5,5X*0G*2.5"));
        kvb::WritePref(kvb::Pref(97), QStringLiteral("70640000"));
        kvb::WritePref(kvb::Pref::CompteTvaCollectee, QStringLiteral("4457"));
        kvb::WritePref(kvb::Pref(99), QStringLiteral("0"));
    }

    void line(int noEcr, qint32 account, const QString& label, double mt)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, LIBELLE, DEV, NUMJRL) VALUES (?, #06/15/2026#, 0, ?, ?, ?, 0, 41)",
                   {noEcr, account, mt, label});
    }

    QStringList notes()
    {
        return kvbtest::QueryRows(db, "SELECT TAXE.NUMKVB, TAXE.TOTAL, FACTMP.NUMFAC FROM TAXE, FACTMP WHERE FACTMP.NUMJTX=TAXE.NUM "
                                      "ORDER BY TAXE.NUM");
    }
};

TEST_F(ManagementFeesTest, CodeRatesAndVatAccount)
{
    const struct {
        const char* code;
        double rate;
    } rates[] = {{"H*", 5}, {"L*", 5.5}, {"X*", 0}, {"G*", 2.5}, {"Z*", 0}};
    for (const auto& r : rates)
        EXPECT_DOUBLE_EQ(kvb::ManagementFeeCodeRate(QStringLiteral("H*5L*5,5X*0G*2.5"), QString::fromLatin1(r.code)), r.rate) << r.code;

    const struct {
        const char* root;
        const char* date;
        const char* choice;
        const char* account;
    } vat[] = {{"4457", "15/06/2026", "0", "44570000"}, {"4457", "15/07/2026", "0", "44570001"},
               {"4457", "15/07/2026", "2", "44570000"}, {"445712", "15/07/2026", "0", "445712"}};
    for (const auto& v : vat) {
        kvb::WritePref(kvb::Pref::CompteTvaCollectee, QString::fromLatin1(v.root));
        kvb::WritePref(kvb::Pref::DateComptable, QString::fromLatin1(v.date));
        kvb::WritePref(kvb::Pref::TaxeUtilisationComptesTvaTimbres, QString::fromLatin1(v.choice));
        EXPECT_EQ(kvb::ManagementFeeVatAccount(), QString::fromLatin1(v.account)) << v.root << v.date;
    }
}

TEST_F(ManagementFeesTest, PairsByAccountAndRateMakeOneInvoiceEach)
{
    kvb::WritePref(kvb::Pref(6), QStringLiteral("41"));
    kvb::WritePref(kvb::Pref(7), QStringLiteral("7"));
    const qint32 other = addAccount("4112", "000003", "LEROY ANNE");
    line(1, owner, "H*LOYER JUIN", 1000);
    line(1, tenant, "LOYER JUIN", -1000);
    line(2, owner, "E10,00/G*CHARGES", 200);  // the amount head is not part of the code
    line(3, owner, "g*CHARGES REGUL", 100);   // same rate as G*: same pair
    line(4, owner, "X*RATE ZERO", 500);       // rate 0: ignored
    line(5, owner, "Q*UNKNOWN CODE", 500);    // not in the list: ignored
    line(6, other, "L*LOYER", -400);          // a reversal: credit note
    EXPECT_EQ(kvb::CalculHonoGestion(), kvb::ManagementFeeOutcome::Invoiced);
    // 1000 × 5 % = 50 + 20 % VAT; 300 × 2,5 % = 7,50 + 1,50; -400 × 5,5 % = -22 - 4,40.
    EXPECT_EQ(notes(), QStringList({QString::number(owner) + "|60|F00042", QString::number(owner) + "|9|F00043",
                                    QString::number(other) + "|-26,4|A00008"}));
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(99)), "6");

    // Nothing new since: nothing to do. New lines without a code still move the mark.
    EXPECT_EQ(kvb::CalculHonoGestion(), kvb::ManagementFeeOutcome::Nothing);
    line(7, owner, "LOYER", 10);
    EXPECT_EQ(kvb::CalculHonoGestion(), kvb::ManagementFeeOutcome::Nothing);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(99)), "7");
    EXPECT_EQ(notes().size(), 3);
}

class StoppingProgress : public kvb::ProgressWindow {
public:
    void Show(const QString&) override {}
    void SetText(const QString& text) override { texts << text; }
    void Unload() override { unloaded = true; }
    bool StopRequested() const override { return true; }
    QStringList texts;
    bool unloaded = false;
};

TEST_F(ManagementFeesTest, StoppedSearchWritesNothing)
{
    line(1, owner, "H*LOYER", 1000);
    StoppingProgress progress;
    kvb::InstallProgressWindow(&progress);
    EXPECT_EQ(kvb::CalculHonoGestion(), kvb::ManagementFeeOutcome::Stopped);
    kvb::InstallProgressWindow(nullptr);
    EXPECT_TRUE(progress.unloaded);
    EXPECT_TRUE(progress.texts.first().startsWith("Recherche des écritures...")) << progress.texts.first().toStdString();
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(99)), "0");
    EXPECT_TRUE(notes().isEmpty());
}

TEST_F(ManagementFeesTest, AFailureAtAnyWriteLeavesTheRunToBeMadeAgain)
{
    line(1, owner, "H*LOYER", 1000);
    line(2, tenant, "G*LOYER", 1000);
    kvbtest::ExpectWholeAtEachFault(db,
                                    {"BEFORE INSERT ON TAXE WHEN NEW.NUMKVB=" + QString::number(tenant),
                                     "BEFORE UPDATE ON PREF WHEN NEW.NUM=99", "BEFORE INSERT ON LIGNES_TAXE"},
                                    {"TAXE", "LIGNES_TAXE", "FACTMP", "PREF"}, [] { kvb::CalculHonoGestion(); });
}

TEST_F(ManagementFeesTest, InvoiceNumbersOrdinaryAndAdvance)
{
    const struct {
        int counter;
        const char* value;
        double amount;
        bool advance;
        const char* number;
        const char* after;
    } cases[] = {
        {6, "41", 10, false, "F00042", "42"},     {7, "0", -1, false, "A00001", "1"},
        {6, "99999", 0, false, "F100000", "100000"}, // never wraps to F00000
        {228, "5", 10, true, "F006AV", "6"},      {229, "12", -5, true, "A013AV", "13"},
        {228, "999", 1, true, "F000AV", "1000"},
    };
    for (const auto& c : cases) {
        kvb::WritePref(kvb::Pref(c.counter), QString::fromLatin1(c.value));
        EXPECT_EQ(kvb::NextNumFact(c.amount, c.advance), QString::fromLatin1(c.number)) << c.value;
        EXPECT_EQ(kvb::ReadPref(kvb::Pref(c.counter)), QString::fromLatin1(c.after)) << c.value;
    }
}

} // namespace
