#include "platform/os/paths/paths.h"
#include "print/output/outputwindows.h"
#include "print/output/pdfoutput.h"
#include "reports/statement/statementselection.h"
#include "tests/print/pdftext.h"
#include "tests/reports/statement/statementfixture.h"

#include <QFileInfo>
#include <tuple>

namespace cptstatementtest {

using kvbtest::StatementTest;

const QString nbsp3 = QStringLiteral("\u00A0\u00A0\u00A0");

class CptStatementTest : public StatementTest {
protected:
    // Four bank movements over the year: 100 in, 30 out, 50 in, 20 out.
    void bankYear()
    {
        post(2, "10/01/2021", bank, 100, "VIREMENT RECU DUPONT");
        post(3, "15/03/2021", bank, -30, "CHEQUE 101");
        post(4, "20/06/2021", bank, 50, "VIREMENT RECU MARTIN");
        post(5, "05/10/2021", bank, -20, "CHEQUE 102");
    }
};

TEST_F(CptStatementTest, EditionOverAPeriodEndingBeforeTheLastMovementShowsTheLaterMovements)
{
    bankYear();
    const QStringList texts = print(bank, {}, {}, "30/06/2021");
    EXPECT_TRUE(texts.contains("Edition de compte")) << texts.join("\n").toStdString();
    EXPECT_TRUE(texts.contains("Jusqu'au 30.06.2021"));
    for (const char* label : {"VIREMENT RECU DUPONT", "CHEQUE 101", "VIREMENT RECU MARTIN"})
        EXPECT_EQ(texts.count(label), 1) << label;
    EXPECT_FALSE(texts.contains("CHEQUE 102"));
    const int later = indexOf(texts, "MOUVEMENTS POSTERIEURS" + nbsp3);
    ASSERT_GE(later, 0) << texts.join("\n").toStdString();
    EXPECT_EQ(texts.mid(later + 1, 2), (QStringList{"20,00", "100,00"}));
    // The totals equal the account's own.
    const int totals = indexOf(texts, "TOTAUX EN FRF AU 31.12.2021" + nbsp3);
    ASSERT_GE(totals, 0) << texts.join("\n").toStdString();
    EXPECT_EQ(texts.mid(totals - 3, 3), (QStringList{"50,00", "150,00", "100,00"}));
}

TEST_F(CptStatementTest, EditionOfTheWholeYearHasNoLaterMovements)
{
    bankYear();
    const QStringList texts = print(bank);
    EXPECT_TRUE(texts.contains("Edition de compte au 31.12.2021"));
    EXPECT_FALSE(texts.contains("MOUVEMENTS POSTERIEURS" + nbsp3));
    // Entry numbers on six digits, the running balance after each line.
    EXPECT_TRUE(texts.contains("000002"));
    const int first = indexOf(texts, "VIREMENT RECU DUPONT");
    EXPECT_EQ(texts.mid(first + 1, 2), (QStringList{"100,00", "100,00"}));
    const int second = indexOf(texts, "CHEQUE 101");
    EXPECT_EQ(texts.mid(second + 1, 2), (QStringList{"30,00", "70,00"}));
}

TEST_F(CptStatementTest, AStartDateOpensWithTheEarlierMovementsAndTheBalanceGoesOnFromThem)
{
    bankYear();
    const QStringList texts = print(bank, {}, "01/06/2021");
    EXPECT_TRUE(texts.contains(QStringLiteral("À partir du 01.06.2021 - "))) << texts.join("\n").toStdString();
    const int earlier = indexOf(texts, "MOUVEMENTS ANTERIEURS" + nbsp3);
    ASSERT_GE(earlier, 0) << texts.join("\n").toStdString();
    EXPECT_EQ(texts.mid(earlier + 1, 3), (QStringList{"30,00", "100,00", "70,00"}));
    const int june = indexOf(texts, "VIREMENT RECU MARTIN");
    EXPECT_GT(june, earlier);
    EXPECT_EQ(texts.mid(june + 1, 2), (QStringList{"50,00", "120,00"}));
    EXPECT_FALSE(texts.contains("CHEQUE 101"));
}

TEST_F(CptStatementTest, TwoChosenLinesAreFramedBySummariesOfTheOthers)
{
    // A client account: a bank account (code beginning "5") sums the lines it leaves out on the
    // opposite sides.
    post(2, "10/01/2021", client, 100, "VIREMENT RECU DUPONT");
    const qint32 second = post(3, "15/03/2021", client, -30, "CHEQUE 101");
    const qint32 third = post(4, "20/06/2021", client, 50, "VIREMENT RECU MARTIN");
    post(5, "05/10/2021", client, -20, "CHEQUE 102");
    const QStringList texts = print(client, QStringLiteral("/%1/%2/").arg(second).arg(third));
    const int earlier = indexOf(texts, "MOUVEMENTS ANTERIEURS" + nbsp3);
    const int later = indexOf(texts, "MOUVEMENTS POSTERIEURS" + nbsp3);
    ASSERT_GE(earlier, 0) << texts.join("\n").toStdString();
    ASSERT_GT(later, earlier);
    EXPECT_EQ(texts.mid(earlier + 1, 3), (QStringList{"0,00", "100,00", "100,00"}));
    EXPECT_EQ(texts.mid(later + 1, 3), (QStringList{"20,00", "0,00", "100,00"}));
    EXPECT_FALSE(texts.contains("VIREMENT RECU DUPONT"));
    EXPECT_FALSE(texts.contains("CHEQUE 102"));
    EXPECT_GT(indexOf(texts, "CHEQUE 101"), earlier);
    EXPECT_LT(indexOf(texts, "VIREMENT RECU MARTIN"), later);
    const int totals = indexOf(texts, "TOTAUX EN FRF AU 31.12.2021" + nbsp3);
    EXPECT_EQ(texts.mid(totals - 3, 3), (QStringList{"50,00", "150,00", "100,00"}));
}

TEST_F(CptStatementTest, AFullPageEndsWithSubtotalsCarriedToTheNextPage)
{
    for (int i = 0; i < 70; ++i)
        post(2 + i, "10/01/2021", bank, 10, QStringLiteral("LIGNE %1").arg(i + 1, 3, 10, QLatin1Char('0')));
    const QStringList texts = print(bank);
    for (int i = 0; i < 70; ++i)
        EXPECT_EQ(texts.count(QStringLiteral("LIGNE %1").arg(i + 1, 3, 10, QLatin1Char('0'))), 1) << i;
    const int subtotal = indexOf(texts, "S/TOTAUX" + nbsp3);
    const int carried = indexOf(texts, "REPORT");
    ASSERT_GE(subtotal, 0) << texts.join("\n").toStdString();
    ASSERT_GT(carried, subtotal);
    EXPECT_EQ(texts.mid(carried + 1, 2), texts.mid(subtotal - 2, 2));
    EXPECT_TRUE(texts.contains("Page 2"));
    EXPECT_EQ(texts.count("DURAND PIERRE"), 0);
    EXPECT_EQ(texts.count("BANQUE"), 2); // the account block of each page
}

// Under a general account's line, the edition names the other accounts of its entry (journals 0, 41
// and 70, when the office prints counterparts); the statement does not.
TEST_F(CptStatementTest, TheEditionOfAGeneralAccountNamesTheCounterparts)
{
    kvb::WritePref(kvb::Pref(22), QStringLiteral("1"));
    kvb::WritePref(kvb::Pref(160), QStringLiteral("1"));
    post(2, "10/01/2021", bank, 100, "REMISE DURAND");
    post(2, "10/01/2021", client, -100, "REMISE DURAND");
    post(3, "11/01/2021", bank, -40, "CHEQUE 7");
    post(3, "11/01/2021", client, 40, "CHEQUE 7");
    db.Execute("UPDATE ECR SET NUMJRL=70 WHERE NOECR=2");
    const QStringList edition = print(bank);
    const int line = indexOf(edition, "REMISE DURAND");
    ASSERT_GE(line, 0) << edition.join("\n").toStdString();
    EXPECT_EQ(edition.count(">> 4110-000123 DURAND PIERRE"), 1) << "journal 1 prints none";
    EXPECT_GT(indexOf(edition, ">> 4110-000123 DURAND PIERRE"), line);
    EXPECT_FALSE(print(bank, {}, {}, {}, true).contains(">> 4110-000123 DURAND PIERRE"));
}

TEST_F(CptStatementTest, AJournalShowsItsLinesWithTheirSignChanged)
{
    post(2, "10/01/2021", client, 250, "REMISE DE FONDS DURAND");
    const QStringList texts = print(journal);
    const int line = indexOf(texts, "REMISE DE FONDS DURAND");
    ASSERT_GE(line, 0) << texts.join("\n").toStdString();
    EXPECT_EQ(texts.mid(line + 1, 2), (QStringList{"250,00", "-250,00"}));
    // Its account column names the line's own account.
    EXPECT_TRUE(texts.contains("4110-000123"));
}

TEST_F(CptStatementTest, AJournalsEarlierMovementsHaveTheirSidesSwapped)
{
    post(2, "10/01/2021", client, 250, "REMISE DE FONDS DURAND");
    post(3, "10/02/2021", client, -40, "FRAIS");
    post(4, "10/06/2021", client, 5, "INTERETS");
    const QStringList texts = print(journal, {}, "01/06/2021");
    const int earlier = indexOf(texts, "MOUVEMENTS ANTERIEURS" + nbsp3);
    ASSERT_GE(earlier, 0) << texts.join("\n").toStdString();
    EXPECT_EQ(texts.mid(earlier + 1, 3), (QStringList{"250,00", "40,00", "-210,00"}));
}

TEST_F(CptStatementTest, AHeldTransferIsListedAfterTheTotalsAwaitingValidation)
{
    post(2, "10/01/2021", client, 100, "PROVISION");
    post(800001, "12/01/2021", client, -60, "VIREMENT EN ATTENTE", "V1", 2);
    const QStringList texts = print(client);
    const int caption = indexOf(texts, "Virement(s) non comptabilisé(s) en attente de validation :");
    const int totals = indexOf(texts, "TOTAUX EN FRF AU 31.12.2021" + nbsp3);
    const int held = indexOf(texts, "VIREMENT EN ATTENTE");
    ASSERT_GE(totals, 0) << texts.join("\n").toStdString();
    EXPECT_GT(caption, totals);
    EXPECT_GT(held, caption);
    EXPECT_TRUE(texts.contains("SAS"));
    EXPECT_EQ(texts.mid(held + 1, 2), (QStringList{"60,00", "40,00"}));
    EXPECT_TRUE(texts.contains(QStringLiteral("TOTAUX APRÈS VALIDATION ÉVENTUELLE") + nbsp3));
}

// With the fee grouping, an invoice's zero title line stands for its lines: one line, or one per
// nature; without it, every line prints.
struct FeeCase {
    int grouping;
    QStringList shown;
    QStringList hidden;
};

class CptStatementFeeTest : public StatementTest, public ::testing::WithParamInterface<FeeCase> {};

TEST_P(CptStatementFeeTest, FeeInvoiceLines)
{
    post(2, "10/02/2021", client, 0, "VENTE", "F00012");
    post(2, "10/02/2021", client, -500, "70610000 - EMOLUMENTS", "F00012");
    post(2, "10/02/2021", client, -100, "44571000 - TVA", "F00012");
    post(2, "10/02/2021", client, -60, "47000000 - DEBOURS", "F00012");
    const QStringList texts = print(client, {}, {}, {}, false, GetParam().grouping);
    for (const QString& shown : GetParam().shown)
        EXPECT_EQ(texts.count(shown), 1) << shown.toStdString() << "\n" << texts.join("\n").toStdString();
    for (const QString& hidden : GetParam().hidden)
        EXPECT_FALSE(texts.contains(hidden)) << hidden.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Groupings, CptStatementFeeTest,
    ::testing::Values(FeeCase{0, {"VENTE", "70610000 - EMOLUMENTS", "44571000 - TVA", "47000000 - DEBOURS"},
                              {"EMOLUMENTS - VENTE"}},
                      FeeCase{1, {"VENTE"}, {"70610000 - EMOLUMENTS", "44571000 - TVA"}},
                      FeeCase{2,
                              {"EMOLUMENTS - VENTE", "TVA - VENTE",
                               "DEBOURS - VENTE"},
                              {"70610000 - EMOLUMENTS"}}));

TEST_F(CptStatementTest, TheStatementTakesTheDateNamedInTheLabelAndEndsWithTheBalanceSentence)
{
    post(2, "10/02/2021", client, 100, QStringLiteral("REGLEMENT DURAND DÈS\u00A0LE 05/03/2021"));
    post(3, "11/02/2021", client, 50, QStringLiteral("DÈS\u00A0LE 07/03/2021 - LOYER MARS"));
    post(4, "12/02/2021", client, -150, "REMBOURSEMENT");
    const QStringList texts = print(client, {}, {}, {}, true);
    EXPECT_TRUE(texts.contains("Relevé de compte")) << texts.join("\n").toStdString();
    EXPECT_TRUE(texts.contains("Numéro : 4110-000123  DURAND PIERRE"));
    EXPECT_TRUE(texts.contains("05.03.2021"));
    EXPECT_TRUE(texts.contains(QStringLiteral("REGLEMENT DURAND DÈS\u00A0LE 05/03/2021")));
    EXPECT_TRUE(texts.contains("07.03.2021"));
    EXPECT_TRUE(texts.contains("LOYER MARS"));
    EXPECT_TRUE(texts.contains(QStringLiteral("\u00A0\u00A0Compte soldé")));
    EXPECT_FALSE(texts.contains("000002")); // no entry number column
}

TEST_F(CptStatementTest, ARemittanceOfSeveralLinesGetsItsTotal)
{
    post(2, "10/02/2021", client, 100, "LOYER LOT 1", "R00007", 0, "REV");
    post(2, "10/02/2021", client, 200, "LOYER LOT 2", "R00007");
    post(2, "10/02/2021", client, -30, "HONORAIRES GERANCE", "R00007");
    post(3, "11/02/2021", client, 5, "INTERETS", "P2");
    const QStringList texts = print(client);
    const int total = indexOf(texts, "--- TOTAL REVERSEMENT R00007 : 270,00");
    ASSERT_GE(total, 0) << texts.join("\n").toStdString();
    EXPECT_GT(total, indexOf(texts, "HONORAIRES GERANCE"));
    EXPECT_LT(total, indexOf(texts, "INTERETS"));
}

// Under its label, a line of a rent account names its lot after its CODELF, a line of a farm
// account its lease: each line the one of its own NUMLF, however often that one comes back.
TEST_F(CptStatementTest, EachLineOfARentOrFarmAccountNamesItsOwnLotOrLease)
{
    for (const auto& [num, lot, lease] : {std::tuple{7, "A12", "F-1"}, std::tuple{8, "B03", "F-2"}}) {
        db.Execute("INSERT INTO LOT (NUM, NOLOT) VALUES (?, ?)", {num, QString::fromLatin1(lot)});
        db.Execute("INSERT INTO BAILFERM (NUM, NOBAIL) VALUES (?, ?)", {num, QString::fromLatin1(lease)});
    }
    const struct {
        const char* classe;
        QStringList shown;
    } cases[] = {
        {"4111", {"LOY - LOT A12", "LOY - LOT B03", "LOY - LOT A12"}},
        {"4113", {"BAIL F-1", "BAIL F-2", "BAIL F-1"}},
    };
    for (const auto& c : cases) {
        const qint32 account = addAccount(c.classe, QStringLiteral("000777"), QStringLiteral("LOCATAIRE"));
        int noecr = 10;
        for (const qint32 numlf : {7, 8, 7}) {
            const qint32 key = post(noecr++, "10/03/2021", account, 100, "LOYER", "P1", 0, "LOY");
            db.Execute("UPDATE ECR SET NUMLF=? WHERE NUM=?", {numlf, key});
        }
        QStringList shown;
        for (const QString& text : print(account))
            if (text.startsWith(QLatin1String("LOY - ")) || text.startsWith(QLatin1String("BAIL ")))
                shown.append(text);
        EXPECT_EQ(shown, c.shown) << c.classe;
    }
}

TEST_F(CptStatementTest, NothingInThePeriodGivesTheEmptyStatementPageInBothLayouts)
{
    post(2, "10/01/2021", client, 100, "PROVISION");
    for (const bool statementMode : {false, true}) {
        kvb::OpenPrintJob(QStringLiteral("Lettre"));
        kvb::NewPrintPage();
        kvb::EndPrintPage();
        kvb::ClosePrintJob();
        settle();
        kvb::PrintCptStatement(client, 0, {}, false, "01/06/2021", "30/06/2021", false, statementMode, 0, false);
        kvb::ClosePrintJob();
        const QStringList texts = this->texts();
        EXPECT_EQ(texts.count(QStringLiteral("Aucune opération sur la période demandée.")), 1);
        EXPECT_TRUE(texts.contains(statementMode ? "Relevé de compte" : "Edition de compte"));
        EXPECT_EQ(played().count("page 2"), 1) << "appended after the caller's page";
    }
}

// A cancelling entry naming an entry of exactly the opposite amount hides both from the statement
// and strikes both through in the edition; one cent off, or the setting off, changes nothing.
struct CancelCase {
    double cancelled;
    QString setting;
    bool hidden;
};

class CptStatementCancelTest : public StatementTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CptStatementCancelTest, CancellationPairs)
{
    kvb::WritePref(kvb::Pref::DesactiverMasquerAnnulation, GetParam().setting);
    post(2, "10/01/2021", client, 100, "PROVISION");
    post(3, "11/01/2021", client, -45, "FRAIS DE DOSSIER");
    post(4, "12/01/2021", client, GetParam().cancelled, "ANNUL. ECR. 3 FRAIS");
    const QStringList statement = print(client, {}, {}, {}, true);
    EXPECT_EQ(statement.contains("FRAIS DE DOSSIER"), !GetParam().hidden) << statement.join("\n").toStdString();
    EXPECT_EQ(statement.contains("ANNUL. ECR. 3 FRAIS"), !GetParam().hidden);
    EXPECT_TRUE(statement.contains("PROVISION"));
    print(client);
    const QStringList calls = played();
    EXPECT_EQ(calls.count("color 808080"), GetParam().hidden ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CptStatementCancelTest,
                         ::testing::Values(CancelCase{45, "1", true}, CancelCase{45.01, "1", false},
                                           CancelCase{45, "0", false}));

TEST_F(CptStatementTest, APdfOfAStatementAcrossAPageBreakShowsEachLineOnce)
{
    for (int i = 0; i < 70; ++i)
        post(2 + i, "10/01/2021", client, 10, QStringLiteral("LIGNE %1").arg(i + 1, 3, 10, QLatin1Char('0')));
    print(client, {}, {}, {}, true);
    const QString pdf = path(QStringLiteral("work/releve.pdf"));
    kvb::WritePrintJobPdf(pdf, true, 0, 0);
    const QString text = kvbtest::PdfText(pdf);
    EXPECT_EQ(kvbtest::PdfPageCount(text), 2) << text.toStdString();
    for (int i = 0; i < 70; ++i)
        EXPECT_EQ(text.count(QStringLiteral("LIGNE %1").arg(i + 1, 3, 10, QLatin1Char('0'))), 1) << i;
    EXPECT_EQ(text.count(QStringLiteral("S/TOTAUX")), 1);
    EXPECT_EQ(text.count(QStringLiteral("Relevé de compte")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("Solde créditeur")));
}

TEST_F(CptStatementTest, TheFirstHeldTransferStartsANewPageWhenFewLinesAreLeft)
{
    for (int i = 0; i < 56; ++i)
        post(2 + i, "10/01/2021", client, 10, QStringLiteral("LIGNE %1").arg(i + 1, 3, 10, QLatin1Char('0')));
    post(800001, "12/01/2021", client, -60, "VIREMENT EN ATTENTE", "V1", 2);
    print(client);
    const QStringList calls = played();
    const auto at = [&calls](const QString& text) {
        for (int i = 0; i < calls.size(); ++i) {
            if (calls[i].contains(QLatin1Char('[') + text + QLatin1Char(']')))
                return i;
        }
        return -1;
    };
    const int secondPage = int(calls.indexOf("page 2"));
    ASSERT_GT(secondPage, 0);
    EXPECT_LT(at(QStringLiteral("TOTAUX EN FRF AU 31.12.2021") + nbsp3), secondPage);
    EXPECT_GT(at(QStringLiteral("Virement(s) non comptabilisé(s) en attente de validation :")), secondPage);
    EXPECT_EQ(at(QStringLiteral("S/TOTAUX") + nbsp3), -1);
}

// The account archive of earlier years, opened anew for each pass as the program does.
class CptStatementArchiveTest : public StatementTest {
protected:
    void SetUp() override
    {
        StatementTest::SetUp();
        platform::db::Database archive = NewSchemaDb(QStringLiteral("data/ANT/ARCH_KVB.MDB"));
        archive.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES (?, '4110', '000123', "
                        "'DURAND PIERRE', 0, 0, 0)",
                        {client});
        archive.Execute("INSERT INTO ECR (NOECR, [DATE], NUMCPT, MT, LIBELLE, PIECE, NUMJRL, AVANCE, DEV) "
                        "VALUES (7, #03/15/2020#, ?, 80, 'VERSEMENT 2020', 'P0', 1, 0, 0)",
                        {client});
        archive.Close();
        kvb::InstallStatementArchiveOpener([this] {
            return platform::db::Database::Open(path(QStringLiteral("data/ANT/ARCH_KVB.MDB")));
        });
    }

    void TearDown() override
    {
        kvb::InstallStatementArchiveOpener(nullptr);
        StatementTest::TearDown();
    }
};

TEST_F(CptStatementArchiveTest, TheArchivedLinesComeFirstAndTheYearsOpeningEntryIsLeftOut)
{
    post(1, "01/01/2021", client, 80, "R* REPORT A NOUVEAU");
    post(2, "10/01/2021", client, 20, "VERSEMENT 2021");
    settle();
    kvb::OpenPrintJob(QStringLiteral("Essai"));
    kvb::ClosePrintJob();
    kvb::PrintCptStatement(client, 0, {}, false, {}, {}, true, false, 0, false);
    kvb::ClosePrintJob();
    const QStringList texts = this->texts();
    const int archived = indexOf(texts, "VERSEMENT 2020");
    const int current = indexOf(texts, "VERSEMENT 2021");
    ASSERT_GE(archived, 0) << texts.join("\n").toStdString();
    EXPECT_GT(current, archived);
    EXPECT_EQ(texts.mid(current + 1, 2), (QStringList{"20,00", "100,00"}));
    EXPECT_FALSE(texts.contains("R* REPORT A NOUVEAU"));
}

// The amounts before the period come from the archive when the period starts before the year's
// reopening date, else from the open year, whose opening entry then holds them.
TEST_F(CptStatementArchiveTest, TheEarlierMovementsComeFromTheArchiveBeforeTheReopeningDate)
{
    kvb::WritePref(kvb::Pref::DateReouvertureExercice, QStringLiteral("01/01/2021"));
    platform::db::Database archive = platform::db::Database::Open(path(QStringLiteral("data/ANT/ARCH_KVB.MDB")));
    archive.Execute("INSERT INTO ECR (NOECR, [DATE], NUMCPT, MT, LIBELLE, PIECE, NUMJRL, AVANCE, DEV) "
                    "VALUES (9, #09/01/2020#, ?, 15, 'VERSEMENT SEPTEMBRE 2020', 'P0', 1, 0, 0)",
                    {client});
    archive.Close();
    post(1, "01/01/2021", client, 95, "R* REPORT A NOUVEAU");
    post(2, "10/01/2021", client, 20, "VERSEMENT 2021");
    const struct {
        const char* from;
        QStringList earlier;
        bool september;
    } cases[] = {{"01/06/2020", {"80,00", "80,00"}, true}, {"05/01/2021", {"95,00", "95,00"}, false}};
    for (const auto& c : cases) {
        settle();
        kvb::OpenPrintJob(QStringLiteral("Essai"));
        kvb::ClosePrintJob();
        kvb::PrintCptStatement(client, 0, {}, false, QString::fromLatin1(c.from), {}, true, false, 0, false);
        kvb::ClosePrintJob();
        const QStringList texts = this->texts();
        const int earlier = indexOf(texts, "MOUVEMENTS ANTERIEURS" + nbsp3);
        ASSERT_GE(earlier, 0) << c.from << "\n" << texts.join("\n").toStdString();
        EXPECT_EQ(texts.mid(earlier + 1, 2), c.earlier) << c.from;
        EXPECT_EQ(texts.contains("VERSEMENT SEPTEMBRE 2020"), c.september) << c.from;
        const int current = indexOf(texts, "VERSEMENT 2021");
        ASSERT_GT(current, earlier) << c.from;
        EXPECT_EQ(texts.mid(current + 1, 2), (QStringList{"20,00", "115,00"})) << c.from;
        EXPECT_FALSE(texts.contains("R* REPORT A NOUVEAU")) << c.from;
    }
}

TEST_F(CptStatementTest, ACancelledPrintDialogPrintsNothingAndLeavesTheJobPathAsItWas)
{
    post(2, "10/01/2021", client, 100, "PROVISION");
    settle();
    kvbtest::CancellingPrintWindows windows;
    kvb::OutputWindows& installed = kvb::InstalledOutputWindows(); // the program's, for the tests after this one
    kvb::InstallOutputWindows(&windows);
    const QString before = kvb::PrintJobEngine().JobPath;
    kvb::PrintCptStatement(client, -1, {}, false, {}, {}, false, false, 0, false);
    kvb::InstallOutputWindows(&installed);
    EXPECT_EQ(windows.asked, QStringList{"Edition de compte au 31.12.2021"});
    EXPECT_EQ(kvb::PrintJobEngine().JobPath, before);
    EXPECT_EQ(kvb::PrintJobEngine().JobHandle, 0);
    EXPECT_FALSE(QFileInfo::exists(platform::MapPath(kvb::PrintJobEngine().DummyJobFile)));
    EXPECT_FALSE(QFileInfo::exists(platform::MapPath(before)));
}

} // namespace cptstatementtest
