// The cheque deposit's logic: the journal check, the reference proposed, the cheques listed, the
// slip's pages and the end of a confirmed deposit.
#include "core/records/prefs/prefs.h"
#include "payments/deposit/depositcheques.h"
#include "payments/deposit/depositcompletion.h"
#include "payments/deposit/depositjournal.h"
#include "payments/deposit/depositslip.h"
#include "print/job/printjob.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/faultinjection.h"

#include <QRegularExpression>
#include <map>
#include <gtest/gtest.h>

namespace {

class DepositTest : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        addJournal(QStringLiteral("51210000"), QStringLiteral("08"), QStringLiteral("BANQUE OFFICE"));
        addJournal(QStringLiteral("54000000"), QStringLiteral("12"), QStringLiteral("CDC CLIENTS"));
        addJournal(QStringLiteral("54100000"), QStringLiteral("13"), QStringLiteral("CDC 541"));
        addJournal(QStringLiteral("53000000"), QStringLiteral("14"), QStringLiteral("CAISSE"));
        addJournal(QStringLiteral("51200000"), QStringLiteral("AB"), QStringLiteral("BANQUE AB"));
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("16/03/2026"));
        kvb::WritePref(kvb::Pref::JlChequesOfficeAEncaisser, QStringLiteral("7"));
        kvb::WritePref(kvb::Pref::JlChequesEnPortefeuille, QStringLiteral("6"));
    }

    void TearDown() override
    {
        kvbtest::StopPrintEngine();
        AccountsDbTest::TearDown();
    }

    void addJournal(const QString& ncpt, const QString& code, const QString& label)
    {
        db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, JL, JFC_PAYS, DEBIT, CREDIT) VALUES ('', ?, ?, 2, ?, 'FR76 3000', 0, 0)",
                   {ncpt, label, code});
    }

    void addCheque(const QString& drawer, qint32 journal, int euro = 0, int advance = 0, int series = 1, double amount = 100)
    {
        db.Execute("INSERT INTO CHEQUE (TIREUR, TIRE, PAYABLE, NOCHEQUE, MT, MTF, EURO, AVANCE, JL, NUMLCR) "
                   "VALUES (?, 'BNP', 'PARIS', '1234567', ?, ?, ?, ?, ?, ?)",
                   {drawer, amount, amount, euro, advance, journal, series});
    }

    QStringList drawers(const QString& journal, const kvb::WaitingChequeFilter& filter)
    {
        QStringList names;
        for (const kvb::WaitingCheque& cheque : kvb::ReadWaitingCheques(kvb::ReadDepositJournal(journal), filter))
            names << cheque.drawer;
        return names;
    }
};

TEST_F(DepositTest, OnlyBankJournalsTypedExactlyAreAccepted)
{
    const std::pair<const char*, kvb::DepositJournalCheck> cases[] = {
        {"08", kvb::DepositJournalCheck::Valid},   {"12", kvb::DepositJournalCheck::Valid},
        {"13", kvb::DepositJournalCheck::Missing}, {"14", kvb::DepositJournalCheck::Missing},
        {"99", kvb::DepositJournalCheck::Missing}, {"  ", kvb::DepositJournalCheck::Refused},
        {"ab", kvb::DepositJournalCheck::Refused}, {"AB", kvb::DepositJournalCheck::Valid}};
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(kvb::CheckDepositJournal(QString::fromLatin1(code)), expected) << code;
}

TEST_F(DepositTest, TheReferenceFollowsTheStoredOneOrTheNextEntryNumber)
{
    struct Case {
        const char* stored;
        qint32 entry;
        bool other;
        const char* expected;
    };
    for (const Case& c : {Case{"", 1234, false, "0001234"}, Case{"", 1234, true, "9001234"}, Case{"0", 7654321, true, "9654321"},
                          Case{"41", 1, false, "0000042"}, Case{"9999999", 1, false, "0000000"}, Case{"0000099", 1, true, "0000100"}})
        EXPECT_EQ(kvb::ProposeDepositReference(QString::fromLatin1(c.stored), c.entry, c.other), QString::fromLatin1(c.expected))
            << c.stored << " " << c.entry;
}

TEST_F(DepositTest, ChequesFollowTheJournalKindCurrencyStateAndSeries)
{
    addCheque(QStringLiteral("OFFICE"), 7);
    addCheque(QStringLiteral("CLIENT"), 6);
    addCheque(QStringLiteral("CLIENT EUROS"), 6, 1);
    addCheque(QStringLiteral("CLIENT AVANCE"), 6, 0, 9);
    addCheque(QStringLiteral("AUTRE POSTE"), 6, 0, 0, 2);
    EXPECT_EQ(drawers(QStringLiteral("08"), {}), QStringList({"OFFICE"}));
    EXPECT_EQ(drawers(QStringLiteral("12"), {}), QStringList({"CLIENT"}));
    EXPECT_EQ(drawers(QStringLiteral("12"), {.otherCurrency = true}), QStringList({"CLIENT EUROS"}));
    EXPECT_EQ(drawers(QStringLiteral("12"), {.anyCurrency = true}), QStringList({"CLIENT", "CLIENT EUROS"}));
    EXPECT_EQ(drawers(QStringLiteral("12"), {.advanceMode = true}), QStringList({"CLIENT AVANCE"}));
    EXPECT_EQ(drawers(QStringLiteral("12"), {.series = 2}), QStringList({"AUTRE POSTE"}));
}

TEST_F(DepositTest, SlipsHoldFortyChequesAPageNumberedOverTheSlip)
{
    // The table's frame of each page: the last page's spans at least 30 rows.
    const std::map<int, QStringList> tables{{1, {"frame 45,301,712,731"}},
                                            {40, {"frame 45,301,712,871"}},
                                            {41, {"frame 45,301,712,871", "frame 45,161,712,591"}}};
    for (const int count : {1, 40, 41}) {
        std::vector<kvb::WaitingCheque> cheques;
        for (int i = 1; i <= count; ++i)
            cheques.push_back({.num = i, .drawer = QStringLiteral("TIREUR %1").arg(i), .amount = 10.0});
        kvb::OpenPrintJob(QStringLiteral("Bordereau de dépôt de chèques"));
        const kvb::DepositSlipPrinted printed = kvb::WriteDepositSlipPages(
            kvb::ReadDepositJournal(QStringLiteral("08")), cheques,
            {.reference = QStringLiteral("0000042"), .date = QStringLiteral("16/03/2026"), .currency = QStringLiteral("EUR")});
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        const QStringList& calls = sink.calls;
        EXPECT_EQ(printed.cheques, count);
        EXPECT_DOUBLE_EQ(printed.total, 10.0 * count);
        EXPECT_EQ(calls.filter(QRegularExpression(QStringLiteral("^page "))).size(), count > 40 ? 2 : 1) << count;
        EXPECT_EQ(calls.filter(QStringLiteral("[NOM DU TIREUR]")).size(), count > 40 ? 2 : 1) << count;
        EXPECT_EQ(calls.filter(QString(QStringLiteral("[%1.]")).arg(count)).size(), 1) << count;
        EXPECT_EQ(calls.filter(QStringLiteral("[Nombre de chèque(s) : %1]").arg(count)).size(), 1) << count;
        EXPECT_EQ(calls.filter(QStringLiteral("[Référence remise : 0000042 - Fait le 16/03/2026]")).size(), 1) << count;
        EXPECT_EQ(calls.filter(QStringLiteral("[TOTAL BORDEREAU EN EUR]")).size(), 1) << count;
        for (const QString& table : tables.at(count))
            EXPECT_TRUE(calls.contains(table)) << count << " " << table.toStdString();
    }
}

TEST_F(DepositTest, ACompletedDepositDeletesItsChequesAndStoresTheReferenceOrNothing)
{
    addCheque(QStringLiteral("A"), 7);
    addCheque(QStringLiteral("B"), 7);
    addCheque(QStringLiteral("C"), 7);
    const kvb::DepositJournal journal = kvb::ReadDepositJournal(QStringLiteral("08"));
    kvbtest::InjectFault(db, QStringLiteral("BEFORE UPDATE ON CPT"));
    EXPECT_ANY_THROW(kvb::CompleteDeposit(journal, false, {1, 2}, QStringLiteral("0000042")));
    kvbtest::DropFault(db);
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT TIREUR FROM CHEQUE ORDER BY NUM"), QStringList({"A", "B", "C"}));
    kvb::CompleteDeposit(journal, false, {1, 2}, QStringLiteral("0000042"));
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT TIREUR FROM CHEQUE ORDER BY NUM"), QStringList({"C"}));
    EXPECT_EQ(kvb::ReadDepositJournal(QStringLiteral("08")).reference1, QStringLiteral("0000042"));
    kvb::CompleteDeposit(journal, true, {}, QStringLiteral("9000001"));
    EXPECT_EQ(kvb::ReadDepositJournal(QStringLiteral("08")).reference2, QStringLiteral("9000001"));
}

TEST_F(DepositTest, ADepositNeedsItsChequesJournalBeforeAnything)
{
    EXPECT_TRUE(kvb::DepositRefusal(kvb::ReadDepositJournal(QStringLiteral("08"))).isEmpty());
    kvb::WritePref(kvb::Pref::JlChequesEnPortefeuille, QStringLiteral("0"));
    EXPECT_TRUE(kvb::DepositRefusal(kvb::ReadDepositJournal(QStringLiteral("12"))).contains(QStringLiteral("portefeuille")));
    EXPECT_EQ(kvb::DepositRefusal(kvb::ReadDepositJournal(QStringLiteral("99"))), QStringLiteral("Ce journal n'existe pas !"));
}

} // namespace
