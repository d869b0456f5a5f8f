// The balance by profit or loss without its window: what it needs to open, the amount field it
// shares with other dialogs, and the lines it appends, read back as the entry window loads them.
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "entry/autoentries/autoentryamount.h"
#include "entry/autoentries/profitlossbalance.h"
#include "entry/draft/draftfile.h"
#include "tests/entry/autoentries/profitlossoffice.h"
#include "tests/entry/postingdbfixture.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

// Tests kvb::ProfitLossBalance, which clears an account's balance into exceptional profits or
// losses and adds the VAT and contribution lines that follow from it. Init must succeed before
// Lines is used; ready() takes care of that and then sets the account. texts() reduces each
// posting line to one string, so a whole set of lines can be compared at once, order included. The
// accounts required come from the ProfitLossOffice base, and tests rename them or change
// preferences to make Init fail. The amount field is tested apart from this class, as it needs no
// database.
class ProfitLossBalanceTest : public kvbtest::ProfitLossOffice<kvbtest::PostingDbTest> {
protected:
    kvb::ProfitLossBalance ready()
    {
        kvb::ProfitLossBalance balance;
        EXPECT_EQ(balance.Init(), QString());
        balance.account = {client, "4110-000123", "DUPONT ", 0};
        return balance;
    }

    static QStringList texts(const std::vector<kvb::PostingLine>& lines)
    {
        QStringList shown;
        for (const kvb::PostingLine& line : lines)
            shown += QStringList{line.colJl, line.colCpt, QString::number(line.noEcr), line.colLib, line.colMt}.join('|');
        return shown;
    }
};

TEST(ValidMtBox, ConvertsTheOtherCurrencyAndBoundsTheAmount)
{
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    auto& settings = kvb::Settings();
    // The old letter and rate are copied when the guard is built, so it must stand before the
    // assignments below. It puts them back on leaving the test, since Settings() is shared with
    // the other tests of the same process.
    const auto restore = qScopeGuard([&settings, letter = settings.OtherCurrencyLetter, rate = settings.CounterValueRate] {
        settings.OtherCurrencyLetter = letter;
        settings.CounterValueRate = rate;
    });
    settings.OtherCurrencyLetter = QStringLiteral("F");
    settings.CounterValueRate = 1 / 6.55957;
    const struct {
        const char* typed;
        const char* shown; // "refused": not valid
    } cases[] = {
        {"100F", "15,24"}, {"f100", "15,24"}, {" 100 ", "100,00"}, {"-100F", "-15,24"}, {"100F-", "-100,00"},
        {"12_", "-12,00"}, {"0", "0,00"},     {"F", "refused"},    {"99999999999999", "refused"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::ValidMtBoxAmount(QString::fromUtf8(c.typed)).value_or("refused"), c.shown) << c.typed;
}

TEST_F(ProfitLossBalanceTest, OpensOnlyWithItsJournalsAndAccounts)
{
    const struct {
        const char* name;
        const char* sql;
        QString message;
    } cases[] = {
        {"all there", "", ""},
        {"collected VAT of the even months", "UPDATE CPT SET NCPT='44571209' WHERE NCPT='44571200'",
         "Le compte '44571200 - TVA'  n'existe pas !"},
        {"deductible VAT of the odd months", "UPDATE CPT SET NCPT='44566209' WHERE NCPT='44566201'",
         "Le compte '44566201 - TVA'  n'existe pas !"},
        {"CRPCEN charge", "UPDATE CPT SET NCPT='64559999' WHERE NCPT='64550000'", "Le compte '64550000 - CRPCEN'  n'existe pas !"},
        {"profits", "UPDATE CPT SET NCPT='77199999' WHERE NCPT='77100000'",
         "Le compte '77100000 - Profits exceptionnels'  n'existe pas !"},
        {"losses", "UPDATE CPT SET NCPT='67199999' WHERE NCPT='67100000'",
         "Le compte '67100000 - Pertes exceptionnelles'  n'existe pas !"},
        {"journal 70", "UPDATE CPT SET JL='71' WHERE JL='70'", "Le journal 70 n'existe pas !"},
        {"journal 00", "UPDATE CPT SET JL='01' WHERE JL='00'", "Le journal 00 n'existe pas !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.sql)
            db.Execute(QString::fromUtf8(c.sql));
        kvb::ProfitLossBalance balance;
        EXPECT_EQ(balance.Init(), c.message);
    }
}

TEST_F(ProfitLossBalanceTest, TheCollectedVatOfOddMonthsEndsInZeroWhenParameter51Is2)
{
    db.Execute("UPDATE CPT SET NCPT='44571299' WHERE NCPT='44571201'");
    kvb::WritePref(kvb::Pref::TaxeUtilisationComptesTvaTimbres, QStringLiteral("2"));
    kvb::ProfitLossBalance balance;
    // With the value 2, Init does not ask for 44571201, which was renamed above; with 0 it
    // requires it again.
    EXPECT_EQ(balance.Init(), QString());
    kvb::WritePref(kvb::Pref::TaxeUtilisationComptesTvaTimbres, QStringLiteral("0"));
    EXPECT_EQ(balance.Init(), "Le compte '44571201 - TVA'  n'existe pas !");
}

TEST_F(ProfitLossBalanceTest, WritesTheBalanceOffWithItsVatAndContribution)
{
    // Must be set before ready(), because Init depends on this preference when it checks the VAT
    // accounts.
    kvb::WritePref(kvb::Pref::TaxeUtilisationComptesTvaTimbres, QStringLiteral("0"));
    const kvb::ProfitLossBalance balance = ready();
    const QString from = " / DE 4110-000123 DUPONT";
    // The balance includes VAT at 20%: 1200 splits into 1000 and 200, and the contribution is 4%
    // of the 1000, posted as a separate entry 8 in journal 00. Losses have no such entry. With 800
    // of 1000 not subject, the other 200 gives 166,67 and 33,33, and the loss is 800 + 166,67 =
    // 966,67. The last digit of the VAT account follows the month, 1 for March and 0 for April. At
    // 0.02 the VAT rounds to zero and its line is left out. Within an entry the amounts add up to
    // zero.
    const struct {
        const char* name;
        double balance, notSubject;
        const char* date;
        QStringList lines; // journal|account|entry|label|amount
    } cases[] = {
        {"credit balance, odd month",
         1200,
         0,
         "16/03/2026",
         {"70|4110-000123|7|OBJET|-1 200,00", "70|77100000|7|DE 4110-000123 DUPONT|1 000,00",
          "70|44571201|7|TVA20,00*1 000,00" + from + "|200,00", "00|64550000|8|A 43150000 / DUPONT|-40,00",
          "00|43150000|8|DE 64550000 / DUPONT|40,00"}},
        {"credit balance, even month",
         1200,
         0,
         "16/04/2026",
         {"70|4110-000123|7|OBJET|-1 200,00", "70|77100000|7|DE 4110-000123 DUPONT|1 000,00",
          "70|44571200|7|TVA20,00*1 000,00" + from + "|200,00", "00|64550000|8|A 43150000 / DUPONT|-40,00",
          "00|43150000|8|DE 64550000 / DUPONT|40,00"}},
        {"debit balance all not subject", -1000, 1000, "16/03/2026",
         {"70|4110-000123|7|OBJET|1 000,00", "70|67100000|7|DE 4110-000123 DUPONT|-1 000,00"}},
        {"debit balance partly subject",
         -1000,
         800,
         "16/04/2026",
         {"70|4110-000123|7|OBJET|1 000,00", "70|67100000|7|DE 4110-000123 DUPONT|-966,67",
          "70|44566200|7|TVA20,00*-166,67" + from + "|-33,33"}},
        {"debit balance all subject", -120, 0, "16/03/2026",
         {"70|4110-000123|7|OBJET|120,00", "70|67100000|7|DE 4110-000123 DUPONT|-100,00",
          "70|44566201|7|TVA20,00*-100,00" + from + "|-20,00"}},
        {"VAT under half a cent", 0.02, 0, "16/03/2026",
         {"70|4110-000123|7|OBJET|-0,02", "70|77100000|7|DE 4110-000123 DUPONT|0,02"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(texts(balance.Lines(7, "OBJET", c.balance, c.notSubject, QString::fromLatin1(c.date))), c.lines);
    }
}

TEST_F(ProfitLossBalanceTest, OkRefusesWithoutAccountOrObject)
{
    kvb::ProfitLossBalance balance = ready();
    EXPECT_EQ(balance.OkRefusal("OBJET").field, -1);
    EXPECT_EQ(balance.OkRefusal("  ").message, "Veuillez compléter l'objet de l'écriture !");
    EXPECT_EQ(balance.OkRefusal("  ").field, 1);
    balance.account = {};
    EXPECT_EQ(balance.OkRefusal("OBJET").message, "Veuillez indiquez le compte !");
    // The proposed object depends only on the sign of the balance: negative for a loss, positive
    // for a profit, and empty at zero.
    EXPECT_EQ(kvb::ProfitLossBalance::DefaultObject(-1), "VIRE A PERTES EXCEPTIONNELLES");
    EXPECT_EQ(kvb::ProfitLossBalance::DefaultObject(1), "VIRE A PROFITS EXCEPTIONNELS");
    EXPECT_EQ(kvb::ProfitLossBalance::DefaultObject(0), "");
}

TEST_F(ProfitLossBalanceTest, TheDraftLoadsAsTwoConsecutiveEntries)
{
    const kvb::ProfitLossBalance balance = ready();
    const QString path = this->path(QStringLiteral("work/Poste3.TMP"));
    QString error;
    ASSERT_TRUE(kvb::AppendDraft(path, balance.Lines(1, "OBJET", 1200, 0, "16/03/2026"), false, error)) << error.toStdString();
    kvb::PostingGrid grid;
    ASSERT_TRUE(kvb::LoadDraft(path, grid, error)) << error.toStdString();
    ASSERT_EQ(grid.lines.size(), 5u);
    EXPECT_EQ(grid.lines[2].noEcr, grid.lines[0].noEcr);
    EXPECT_EQ(grid.lines[3].noEcr, grid.lines[0].noEcr + 1);
    EXPECT_EQ(grid.lines[4].noEcr, grid.lines[3].noEcr);
    EXPECT_EQ(grid.lines[4].colJl.trimmed(), "00");
    EXPECT_EQ(grid.lines[4].colMt.trimmed(), "40,00");
    for (const kvb::PostingLine& line : grid.lines)
        EXPECT_EQ(line.colPiece.trimmed(), QString());
}

} // namespace
