#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"
#include "reports/ledger/balanceprint.h"
#include "reports/ledger/lastmovements.h"
#include "reports/ledger/ledgerlines.h"
#include "reports/selection/periodfigures.h"
#include "reports/selection/reportcriteria.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

QDate rsDate(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd/MM/yyyy"));
}

TEST(ReportPeriodBounds, ToDatesBeforeTheAccountingDateOnlyAndTheConversionStart)
{
    struct Case {
        const char* from;
        const char* to;
        const char* switchOver;
        const char* wantFrom;
        const char* wantTo;
        bool conversion;
    };
    const Case cases[] = {
        {"", "15/04/2024", "", "", "", false},               // the accounting date is no limit
        {"", "14/04/2024", "", "", "14/04/2024", false},     // one day earlier applies
        {"", "30/04/2024", "", "", "", false},               // later: no limit
        {"1/2/2024", "", "", "01/02/2024", "", false},       // rewritten
        {"pas une date", "", "", "", "", false},
        {"01/02/2024", "", "01/02/2024", "01/02/2024", "", true},
        {"01/01/2024", "", "01/01/2024", "01/01/2024", "", false}, // a 1 January switch-over moves nothing
        {"02/02/2024", "", "01/02/2024", "02/02/2024", "", false},
    };
    for (const Case& c : cases) {
        const kvb::ReportPeriod period = kvb::ReportPeriodBounds(c.from, c.to, "15/04/2024", c.switchOver);
        EXPECT_EQ(period.FromText(), c.wantFrom) << c.from << " " << c.to;
        EXPECT_EQ(period.ToText(), c.wantTo) << c.from << " " << c.to;
        EXPECT_EQ(period.conversion, c.conversion) << c.from << " " << c.switchOver;
    }
    const kvb::ReportPeriod from = kvb::ReportPeriodBounds("01/02/2024", "", "15/04/2024", "");
    EXPECT_EQ(kvb::ReportPeriodSubtitle(from, "15/04/2024", " - X"), " - Du 01/02/2024 - Au 15/04/2024");
    const kvb::ReportPeriod both = kvb::ReportPeriodBounds("01/02/2024", "29/02/2024", "15/04/2024", "01/02/2024");
    EXPECT_EQ(kvb::ReportPeriodSubtitle(both, "15/04/2024", " - X"), " - Du 01/02/2024 - Au 29/02/2024 - X");
}

TEST(BalanceCodeKeeps, EachCodeOnEachKindOfBalance)
{
    struct Case {
        const char* code;
        double balance;
        bool consiClosed;
        bool kept;
    };
    const Case cases[] = {
        {"TOUS", -5, false, true},
        {"SOLDES", 0.004, false, true},
        {"SOLDES", -0.01, false, false},
        {"NONSOLDES", 0.01, false, true},
        {"NONSOLDES", 0, false, false},
        {"DEB>=0,01", -0.01, false, true},
        {"DEB>=0,01", 0.01, false, false},
        {"DEB>=100,00", -99.99, false, false},
        {"DEB<=100,00", -99.99, false, true},
        {"CRE>=50,00", 50, false, true},
        {"CRE<=50,00", 50.01, false, false},
        {"CRE>=50,00", -60, false, false},
        {"DEB", -500, false, false}, // an emptied amount selects nothing
        {"DEB>=", -500, false, false},
        {"CONSISOLDENONCLO", 0, false, true},
        {"CONSISOLDENONCLO", 0, true, false},
        {"CONSISOLDENONCLO", 3, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::BalanceCodeKeeps(c.code, c.balance, c.consiClosed), c.kept) << c.code << " " << c.balance;
}

TEST(ReportReferenceCondition, NotaryClerkAndPlainReferences)
{
    struct Case {
        const char* reference;
        bool ledger;
        const char* notary;
        const char* clerk;
        const char* sql;
        const char* value;
    };
    const Case cases[] = {
        {"AB", true, "AB/CD", "AB/EF", " AND REF LIKE ?", "AB/*"}, // both a notary and a clerk reference
        {"EF", false, "AB/CD", "AB/EF", " AND REF LIKE ?", "*/EF"},
        {"AB", true, "", "AB", " AND REF LIKE ?", "AB"},
        {"A*[#", true, "", "A*[#", " AND REF LIKE ?", "A[*][[][#]"}, // a reference matches itself only
        {"AB", false, "AB", "", " AND REF= ?", "AB"},
        {" ", true, "AB", "CD", "", nullptr},
    };
    for (const Case& c : cases) {
        QList<platform::Variant> values;
        EXPECT_EQ(kvb::ReportReferenceCondition(c.reference, c.ledger, c.notary, c.clerk, values), c.sql) << c.reference;
        if (c.value == nullptr)
            EXPECT_TRUE(values.isEmpty());
        else
            EXPECT_EQ(platform::CStr(values.value(0)), c.value) << c.reference;
    }
    EXPECT_EQ(kvb::ReportRunReferences(""), QStringList{QString()});
    EXPECT_EQ(kvb::ReportRunReferences("AB/CD"), (QStringList{"AB", "CD"}));
    EXPECT_EQ(kvb::ReportReferenceSuffix("CD"), " - Réf. 'CD'");
}

TEST(LastMovementText, CarriedLabelsGiveTheirDate)
{
    const QDate date = rsDate("02/01/2024");
    EXPECT_EQ(kvb::LastMovementText("HONORAIRES", rsDate("15/03/2024")), "15.03.2024");
    EXPECT_EQ(kvb::LastMovementText("R*12-10-2023 solde", date), "12.10.2023");
    EXPECT_EQ(kvb::LastMovementText("R*12/10/2023", date), "12.10.2023");
    EXPECT_EQ(kvb::LastMovementText("R*12/10/23 0", date), "12.10.2023") << "a trailing 0 is dropped";
    EXPECT_EQ(kvb::LastMovementText("R*Solde réouverture d'exercice", date), "02.01.2024");
    using Line = kvb::LastMovements::Line;
    const QList<Line> withInterest{{rsDate("31/03/2024"), "INTERETS 414200"}, {rsDate("10/02/2024"), "VIREMENT"}};
    EXPECT_EQ(kvb::LastMovements::TextOf(withInterest, false), "31.03.2024");
    EXPECT_EQ(kvb::LastMovements::TextOf(withInterest, true), "[ 10.02.24 ]");
    EXPECT_EQ(kvb::LastMovements::TextOf({}, true), "");
}

TEST(BalanceSubHeadings, OnlyNumberedLinesAboveNine)
{
    const std::vector<kvb::BalanceSubHeading> headings =
        kvb::BalanceSubHeadings("9\tNEUF\r\nTITRE\tSANS NUMERO\r\n512\tBANQUES\r\n\r\n4011x\tAUTRE\r\n");
    ASSERT_EQ(headings.size(), 4u);
    EXPECT_EQ(headings[0].prefix, "40111");
    EXPECT_EQ(headings[1].title, "FOUNISSEURS LIÉS AUX CLIENTS");
    EXPECT_EQ(headings[2].prefix, "512");
    EXPECT_EQ(headings[2].title, "BANQUES");
    EXPECT_EQ(headings[3].prefix, "4011x");
}

TEST(GroupLedgerOpening, TheFirstRunOfCarriedLinesBecomesOneLine)
{
    const QDate reopening = rsDate("02/01/2024");
    QList<kvb::LedgerLine> lines;
    const auto add = [&lines](const char* date, const char* label, double amount) {
        kvb::LedgerLine line;
        line.date = rsDate(date);
        line.label = label;
        line.amount = amount;
        lines.append(line);
    };
    add("02/01/2024", "R*Solde réouverture d'exercice", -100);
    add("02/01/2024", "R*Solde réouverture d'exercice", 30);
    add("05/01/2024", "VIREMENT", 10);
    add("02/01/2024", "R*Solde réouverture d'exercice", 5);
    const QList<kvb::LedgerLine> grouped = kvb::GroupLedgerOpening(lines, reopening, false);
    ASSERT_EQ(grouped.size(), 3);
    EXPECT_TRUE(grouped[0].opening);
    EXPECT_EQ(grouped[0].label, "REPORT A NOUVEAU AU 02/01/2024");
    EXPECT_DOUBLE_EQ(grouped[0].openingDebit, 100);
    EXPECT_DOUBLE_EQ(grouped[0].openingCredit, 30);
    EXPECT_FALSE(grouped[2].opening) << "one opening line per account";
    EXPECT_EQ(kvb::GroupLedgerOpening(lines, QDate(), false).size(), 4) << "no reopening date: no group";
}

class PeriodFigures : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/04/2024");
        bank = addAccount("", "51200000", "BANQUE");
        classRow = addAccount("", "41100000", "CLIENTS", 1);
        client = addAccount("4110", "000001", "DUPONT");
        journal = addAccount("", "01", "JOURNAL", 2);
        db.Execute("UPDATE CPT SET JL='01' WHERE NUM=?", {journal});
        line(1, "10/01/2024", client, -100);
        line(1, "10/01/2024", bank, 100);
        line(2, "10/02/2024", client, 40, 2); // a conversion line
        line(3, "10/03/2024", client, 25);
        line(4, "10/04/2024", client, -5);
        line(5, "11/04/2024", client, 1000, 0, 1); // typed in advance: never counted
        db.Execute("UPDATE CPT SET DEBIT=105, CREDIT=65 WHERE NUM=?", {client});
    }

    void line(int noecr, const char* date, qint32 account, double mt, int dev = 0, int avance = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, DEV) VALUES (?, ?, ?, ?, ?, 1, ?)",
                   {noecr, rsDate(date), avance, account, mt, dev});
    }

    kvb::ReportAccount account(qint32 num, kvb::CptType type, const char* ncpt, double debit, double credit)
    {
        kvb::ReportAccount a;
        a.num = num;
        a.type = type;
        a.ncpt = ncpt;
        a.jl = "01";
        a.debit = debit;
        a.credit = credit;
        return a;
    }

    qint32 bank = 0, classRow = 0, client = 0, journal = 0;
};

TEST_F(PeriodFigures, BeforeAndAfterByKindInOneReading)
{
    const kvb::ReportPeriod period = kvb::ReportPeriodBounds("01/02/2024", "31/03/2024", "15/04/2024", "");
    const kvb::PeriodSums sums(db, period);
    const kvb::ReportAccount dupont = account(client, kvb::CptType::Normal, "000001", 105, 65);
    const kvb::OutsideSums own = sums.Of(dupont);
    EXPECT_DOUBLE_EQ(own.debitBefore, 100);
    EXPECT_DOUBLE_EQ(own.creditBefore, 0);
    EXPECT_DOUBLE_EQ(own.debitAfter, 5);
    EXPECT_DOUBLE_EQ(own.creditAfter, 0);
    EXPECT_DOUBLE_EQ(kvb::PeriodBalance(dupont, own), 65) << "40 + 25 in February and March";

    const kvb::OutsideSums gathered = sums.Of(account(classRow, kvb::CptType::Collectif, "41100000", 0, 0));
    EXPECT_DOUBLE_EQ(gathered.debitBefore, 100) << "the class's accounts";
    const kvb::OutsideSums journalSums = sums.Of(account(journal, kvb::CptType::Journal, "01", 0, 0));
    EXPECT_DOUBLE_EQ(journalSums.debitBefore, 100) << "a journal's debit is its lines' credits";
    EXPECT_DOUBLE_EQ(journalSums.creditBefore, 100);
    EXPECT_DOUBLE_EQ(journalSums.creditAfter, 5);
}

TEST_F(PeriodFigures, WithoutDatesThePeriodBalanceIsTheCurrentOne)
{
    const kvb::ReportPeriod period = kvb::ReportPeriodBounds("", "", "15/04/2024", "");
    const kvb::PeriodSums sums(db, period);
    const kvb::ReportAccount dupont = account(client, kvb::CptType::Normal, "000001", 105, 65);
    EXPECT_DOUBLE_EQ(kvb::PeriodBalance(dupont, sums.Of(dupont)), -40);
}

TEST_F(PeriodFigures, TheSwitchOverStartCountsConversionLinesBefore)
{
    const kvb::ReportPeriod period = kvb::ReportPeriodBounds("10/02/2024", "", "15/04/2024", "10/02/2024");
    ASSERT_TRUE(period.conversion);
    const kvb::PeriodSums sums(db, period);
    const kvb::ReportAccount dupont = account(client, kvb::CptType::Normal, "000001", 105, 65);
    const kvb::OutsideSums own = sums.Of(dupont);
    EXPECT_DOUBLE_EQ(own.creditBefore, 40);
    EXPECT_DOUBLE_EQ(kvb::PeriodBalance(dupont, own), 20);

    kvb::LedgerContext context;
    context.period = period;
    const QList<kvb::LedgerLine> lines = kvb::LedgerLinesOf(dupont, context);
    ASSERT_EQ(lines.size(), 2) << "the conversion line is not among the period's";
    EXPECT_EQ(lines[0].noecr, 3);
}

} // namespace

namespace {

// A line posted on the collective account stands for the class's lines of its sign over a month
// from its date, and, dated on or before the reopening, for every such line up to the reopening.
TEST_F(PeriodFigures, ACollectiveLineStandsForTheClassLinesOfItsWindow)
{
    line(6, "12/02/2024", client, -7);
    line(7, "10/01/2024", classRow, -1);
    line(8, "05/03/2024", classRow, 2);
    kvb::LedgerContext context;
    context.period = kvb::ReportPeriodBounds("", "", "15/04/2024", "");
    const kvb::ReportAccount collective = account(classRow, kvb::CptType::Collectif, "41100000", 0, 0);
    struct Case {
        QDate reopening;
        double first, second;
    };
    const Case cases[] = {
        {QDate(), -100, 25},                   // one month from each line
        {rsDate("15/02/2024"), -107, 25},      // the January line reaches the reopening
        {rsDate("01/01/2024"), -100, 25},      // a reopening before the line changes nothing
    };
    for (const Case& c : cases) {
        context.reopening = c.reopening;
        const QList<kvb::LedgerLine> lines = kvb::LedgerLinesOf(collective, context);
        ASSERT_EQ(lines.size(), 2) << c.reopening.toString().toStdString();
        EXPECT_DOUBLE_EQ(lines[0].amount, c.first) << c.reopening.toString().toStdString();
        EXPECT_DOUBLE_EQ(lines[1].amount, c.second) << c.reopening.toString().toStdString();
    }
}

// A line posted on a centralised journal's own account stands for the journal's lines of the
// other sign over a month from its date; a line whose label holds "INTITUL" for nothing.
TEST_F(PeriodFigures, ACentralisedJournalsLineStandsForItsLinesOfTheOtherSign)
{
    kvb::WritePref(kvb::Pref(22), "1");
    kvb::WritePref(kvb::Pref(160), "1");
    const qint32 fees = addAccount("", "70000000", "JOURNAL DES HONORAIRES", 2);
    db.Execute("UPDATE CPT SET JL='70' WHERE NUM=?", {fees});
    const auto post = [this](int noecr, const char* date, qint32 numCpt, double mt, const char* label) {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE) VALUES (?, ?, 0, ?, ?, 70, ?)",
                   {noecr, rsDate(date), numCpt, mt, QString::fromLatin1(label)});
    };
    post(10, "05/02/2024", client, 300, "ACTE");
    post(10, "05/02/2024", bank, -300, "ACTE");
    post(11, "20/02/2024", client, 50, "ACTE");
    post(12, "10/03/2024", client, 70, "ACTE"); // past the month of the first line
    post(13, "01/02/2024", fees, -1, "CENTRALISATION");
    post(14, "01/02/2024", fees, -1, "INTITULE DU JOURNAL");
    kvb::LedgerContext context;
    context.period = kvb::ReportPeriodBounds("", "", "15/04/2024", "");
    kvb::ReportAccount journalAccount = account(fees, kvb::CptType::Journal, "70000000", 0, 0);
    journalAccount.jl = "70";
    const QList<kvb::LedgerLine> lines = kvb::LedgerLinesOf(journalAccount, context);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_DOUBLE_EQ(lines[0].amount, 350) << "the credits of February 1 to 29";
    EXPECT_DOUBLE_EQ(lines[1].amount, 0);
}

} // namespace
