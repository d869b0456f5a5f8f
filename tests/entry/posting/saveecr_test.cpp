/*
 * Calls SaveEcr directly, without the confirmation, so that its result and its exceptions can be
 * seen. Each test fills a PostingGrid with lines on the fixture's accounts, posts it and reads the
 * tables back. Success empties the grid and moves the typing number on; a declined question or an
 * exception keeps the lines, which several tests use to post the same grid again. Hooks installed
 * by a test reach beyond it and are removed at its end.
 */
#include "core/records/declarations/dapdata.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/libautoprefixhook.h"
#include "core/users/currentuser.h"
#include "entry/days/daytype.h"
#include "entry/posting/saveecr.h"
#include "tests/core/currencysettingsguard.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/support/faultinjection.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

using kvb::PostingGrid;

class SaveEcrTest : public kvbtest::PostingDbTest {};

TEST_F(SaveEcrTest, AnEntryIsWrittenWithItsTotalsAndCentralised)
{
    PostingGrid grid;
    addSaleEntry(grid, 1, "100,00");
    const kvb::SaveEcrResult result = kvb::SaveEcr(grid);

    // The first and last numbers given; they are equal because the grid held a single entry.
    EXPECT_EQ(result.noStart, 1);
    EXPECT_EQ(result.noEnd, 1);
    EXPECT_EQ(result.lcrRows, 0);
    // Dates between # signs put the month first: this is 16 March 2026.
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=1 AND AVANCE=0 AND NUMJRL=70 AND REFSAISIE='ABC' "
                     "AND [DATE]=#03/16/2026#"),
              2);
    EXPECT_DOUBLE_EQ(balance(client), 100);
    EXPECT_DOUBLE_EQ(balance(fees), -100);
    // Centralised: the client line reaches the collective of class 4110 and its March line.
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR<>0 AND CENTRALISE=FALSE"), 0);
    // The collective gets its own line under NOECR 0, dated the first of the month, and its
    // balance follows the client's.
    EXPECT_DOUBLE_EQ(balance(clientsCollective), 100);
    EXPECT_DOUBLE_EQ(number("SELECT MT FROM ECR WHERE NOECR=0 AND NUMCPT=? AND [DATE]=#03/01/2026#", {clientsCollective}), 100);
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE NOECR=0 AND NUMCPT=?", {clientsCollective}).text(),
              "* CENTRALISATION - 03/2026 *");
    // The journal row takes the lines on the opposite side: both sides of 100.
    EXPECT_DOUBLE_EQ(number("SELECT DEBIT FROM CPT WHERE NUM=?", {sales}), 100);
    EXPECT_DOUBLE_EQ(number("SELECT CREDIT FROM CPT WHERE NUM=?", {sales}), 100);
    // A positive amount counts as a credit, so the client's 100 is found on that side.
    EXPECT_DOUBLE_EQ(number("SELECT CREDIT FROM SLDCENTRA WHERE NUMCPT=?", {client}), 100);
    // The grid is ready for the next entry.
    EXPECT_TRUE(grid.lines.empty());
    EXPECT_EQ(grid.typing.noEcr, 2);
}

TEST_F(SaveEcrTest, ALineBetweenTwoTreasuryJournalsGoesThroughTheTransitAccount)
{
    PostingGrid grid;
    // The account of this line belongs to another treasury journal. It is replaced by two transit
    // lines, +250 in journal 12 and -250 in journal 13, and the typed account gets no line of its
    // own.
    grid.lines.push_back(line(1, "12", bank, "51300000", otherBank, "250,00", "VIREMENT POSTE", "L12"));
    grid.lines.push_back(line(1, "12", bank, "4110-000123", client, "-250,00", "VIREMENT POSTE"));
    kvb::SaveEcr(grid);

    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=1 AND NUMCPT=?", {transit}), 2);
    EXPECT_DOUBLE_EQ(number("SELECT MT FROM ECR WHERE NOECR=1 AND NUMCPT=? AND NUMJRL=12", {transit}), 250);
    EXPECT_DOUBLE_EQ(number("SELECT MT FROM ECR WHERE NOECR=1 AND NUMCPT=? AND NUMJRL=13", {transit}), -250);
    // The typed piece "L12" stays on the negative transit line, while the positive one gets a
    // generated receipt number.
    EXPECT_EQ(value("SELECT PIECE FROM ECR WHERE NOECR=1 AND NUMCPT=? AND MT>0", {transit}).text(), "R0000001");
    EXPECT_EQ(value("SELECT PIECE FROM ECR WHERE NOECR=1 AND NUMCPT=? AND MT<0", {transit}).text(), "L12");
    // Both sides reach 250, so the transit account ends at zero.
    EXPECT_DOUBLE_EQ(number("SELECT DEBIT FROM CPT WHERE NUM=?", {transit}), 250);
    EXPECT_DOUBLE_EQ(number("SELECT CREDIT FROM CPT WHERE NUM=?", {transit}), 250);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR<>0 AND NUMCPT=?", {otherBank}), 0);
}

TEST_F(SaveEcrTest, AReceiptWritesOnePaymentRowAndItsCheques)
{
    kvb::WritePref(kvb::Pref::UtiliseDepotCheque, "1");
    kvb::WritePref(kvb::Pref(65), "12");
    PostingGrid grid;
    grid.lines.push_back(line(1, "12", bank, "4110-000123", client, "150,00", "REGLEMENT DUPONT", "R"));
    grid.lines.push_back(line(1, "12", bank, "4110-000124", client2, "50,00", "REGLEMENT DUPONT", "R"));
    // All three lines have the piece "R", yet they belong to one entry and give a single LCR row.
    grid.lines.push_back(line(1, "12", bank, "70610000", fees, "-200,00", "REGLEMENT DUPONT", "R"));
    grid.lines[0].sMode = "CHEQUE";
    grid.lines[0].sAdr[0] = "M. DUPONT";
    // Slot 2 is left empty on purpose: it is skipped without ending the list, so slots 1 and 3
    // give two cheques, 100 + 50 = 150.
    grid.lines[0].sChqNo = {"", "1234567", "", "7654321"};
    grid.lines[0].sChqMt = {"", "100,00", "", "50,00"};
    const kvb::SaveEcrResult result = kvb::SaveEcr(grid);

    EXPECT_EQ(result.lcrRows, 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM LCR WHERE NOECR=1 AND LCR='R' AND ADR1='M. DUPONT' AND MODE='CHEQUE'"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM CHEQUE WHERE TIREUR='M. DUPONT' AND JL=12"), 2);
    EXPECT_DOUBLE_EQ(number("SELECT SUM(MT) FROM CHEQUE"), 150);
    // Both cheques point through NUMECR to the client's line, the one whose slots held them.
    EXPECT_EQ(number("SELECT COUNT(*) FROM CHEQUE, ECR WHERE CHEQUE.NUMECR=ECR.NUM AND ECR.NUMCPT=?", {client}), 2);
}

// Only the whole pieces "R" and "L" are receipts and letter-cheques waiting for their print: a
// piece numbered by hand is not, and must not hold a row the print list never takes.
TEST_F(SaveEcrTest, OnlyTheWholePiecesRAndLWritePaymentRows)
{
    const struct {
        const char* piece;
        int rows;
    } cases[] = {{"R", 1}, {"L", 1}, {"R0000042", 0}, {"L12", 0}, {"RG", 0}};
    qint32 entry = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piece);
        // The table is emptied in each round, so the count concerns this case alone; the entries
        // stay, hence a new entry number each time.
        db.Execute("DELETE FROM LCR");
        PostingGrid grid;
        grid.lines.push_back(line(entry, "12", bank, "4110-000123", client, "20,00", "REGLEMENT", c.piece));
        grid.lines.push_back(line(entry, "12", bank, "70610000", fees, "-20,00", "REGLEMENT", c.piece));
        ++entry;
        EXPECT_EQ(kvb::SaveEcr(grid).lcrRows, c.rows);
        EXPECT_EQ(number("SELECT COUNT(*) FROM LCR"), c.rows);
    }
}

// The analytic extraction of the activity declaration is out of date once a posting writes a
// transfer line "E" or a label with an automatic code; other lines leave it as it is.
TEST_F(SaveEcrTest, TransfersAndCodedLabelsMarkTheAnalyticExtractionOutOfDate)
{
    // Replaces the test for an automatic code by a fixed prefix, so the result does not depend on
    // any list of codes.
    kvb::InstallHasPrefixeLibAuto([](QString& label) { return label.startsWith(QLatin1String("HY/")); });
    markAnalyticExtractionUpToDate();
    const struct {
        const char* name;
        const char* piece;
        const char* label;
        const char* mark;
    } cases[] = {
        {"a plain entry", "", "HONORAIRES", "1"},
        {"an EDI transfer", "E", "VIREMENT", "0"},
        {"a coded label", "", "HY/FRAIS", "0"},
    };
    qint32 entry = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, because the one before may have left "0".
        kvb::SetDapData("EXTRAIT_ANA", "1");
        PostingGrid grid;
        // A transfer is typed in the EDI band, 800002 for the second case. QLatin1String compares
        // the text; comparing the two char pointers would not.
        const qint32 noEcr = QLatin1String(c.piece) == QLatin1String("E") ? 800000 + entry : entry;
        grid.lines.push_back(line(noEcr, "12", bank, "4110-000123", client, "-20,00", c.label, c.piece));
        grid.lines.push_back(line(noEcr, "12", bank, "70610000", fees, "20,00", c.label, c.piece));
        ++entry;
        kvb::SaveEcr(grid);
        EXPECT_EQ(kvb::GetDapData("EXTRAIT_ANA"), c.mark);
    }
    kvb::InstallHasPrefixeLibAuto({});
}

TEST_F(SaveEcrTest, TheChequesOfAReceiptTypedInTheOtherCurrencyKeepItAndTheirValueInTheBooks)
{
    kvb::WritePref(kvb::Pref::UtiliseDepotCheque, "1");
    kvb::WritePref(kvb::Pref(65), "12");
    const kvbtest::CurrencySettingsGuard currencies;
    // The label prefix gives the amount in the other currency. At 6.55957 francs to the euro, F1
    // 000,00 is 152.449, rounded to 152,45, and E100,00 is 655.957, rounded to 655,96. MT keeps
    // the amount typed for the cheque and MTF its value in the books; without a prefix they are
    // equal.
    const struct {
        bool euros;
        const char* label;
        const char* amount;   // of the entry line, in the books' currency
        const char* cheque;   // the cheque's amount as typed in its slot
        // Set to 1 when the cheque is in the currency the books are not kept in, whichever of the
        // two that is.
        int euro;
        double mt, mtf;
    } cases[] = {
        {true, "F1 000,00/REGLEMENT DUPONT", "152,45", "1 000,00", 1, 1000, 152.45},
        {false, "E100,00/REGLEMENT DUPONT", "655,96", "100,00", 1, 100, 655.96},
        {true, "REGLEMENT DUPONT", "152,45", "152,45", 0, 152.45, 152.45},
        {false, "REGLEMENT DUPONT", "655,96", "655,96", 0, 655.96, 655.96},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        kvbtest::CurrencySettingsGuard::books(c.euros);
        // Leaves one cheque per case, so that the reads below need no condition.
        db.Execute("DELETE FROM CHEQUE");
        PostingGrid grid;
        grid.lines.push_back(line(1, "12", bank, "4110-000123", client, c.amount, c.label, "R"));
        grid.lines.push_back(line(1, "12", bank, "70610000", fees, QStringLiteral("-") + c.amount, c.label, "R"));
        grid.lines[0].sMode = "CHEQUE";
        grid.lines[0].sAdr[0] = "M. DUPONT";
        grid.lines[0].sChqNo = {"", "1234567", "", ""};
        grid.lines[0].sChqMt = {"", c.cheque, "", ""};
        kvb::SaveEcr(grid);
        EXPECT_EQ(number("SELECT COUNT(*) FROM CHEQUE"), 1);
        EXPECT_EQ(number("SELECT EURO FROM CHEQUE"), c.euro);
        EXPECT_DOUBLE_EQ(number("SELECT MT FROM CHEQUE"), c.mt);
        EXPECT_DOUBLE_EQ(number("SELECT MTF FROM CHEQUE"), c.mtf);
    }
}

TEST_F(SaveEcrTest, AnEdiTransferIsHeldWithoutTotals)
{
    PostingGrid grid;
    // Typed as entry 1, the transfer is posted as 800001, with AVANCE 2 in both ECR and VIREMENTS.
    grid.lines.push_back(line(1, "12", bank, "4110-000123", client, "-30,00", "AB/VIREMENT NOTAIRE", "E"));
    grid.lines.push_back(line(1, "12", bank, "4110-000123", client, "-20,00", "DC/DAS2 HONORAIRES", "E"));
    grid.lines.push_back(line(1, "12", bank, "4110-000123", client, "-10,00", "FRAIS", "E"));
    // Tab-separated bank details: the second field becomes CDBQ and the eighth BENEF.
    grid.lines[0].sBQ = "CAV\t30002\t00550\t0000157841Z\t25\tCREDIT LYONNAIS\tPARIS\tM. MARTIN";
    kvb::SaveEcr(grid);

    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=800001 AND AVANCE=2"), 3);
    EXPECT_EQ(number("SELECT COUNT(*) FROM VIREMENTS WHERE NOECR=800001 AND AVANCE=2"), 3);
    EXPECT_EQ(number("SELECT COUNT(*) FROM VIREMENTS WHERE BENEF='M. MARTIN' AND CDBQ='30002'"), 1);
    // The prefix "AB/" leaves the label and goes to CDANA, whereas "DC/" stays in the label of the
    // second line. VIREMENTS holds amounts without their sign, 30 for -30.
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE MT=-30").text(), "VIREMENT NOTAIRE");
    EXPECT_EQ(value("SELECT CDANA FROM VIREMENTS WHERE MT=30").text(), "AB");
    EXPECT_EQ(value("SELECT LIBELLE FROM ECR WHERE MT=-20").text(), "DC/DAS2 HONORAIRES");
    // A held transfer leaves the account's totals at zero.
    EXPECT_DOUBLE_EQ(number("SELECT DEBIT+CREDIT FROM CPT WHERE NUM=?", {client}), 0);
}

TEST_F(SaveEcrTest, EachEmptyBankCodeOfATransferIsCutFromTheIban)
{
    // Without blanks and the first four characters, the rest is cut as 5 + 5 + 11 + 2 characters:
    // 30004, 00828, 00012345678 and 74.
    const QString iban = "FR76 3000 4008 2800 0123 4567 874";
    struct Case {
        const char* beneficiary;
        QString bank, branch, account, key;
        QString cdbq, cdgui, compte, cle;
    };
    // Each code is decided by itself: one that is given wins even where it differs from the IBAN,
    // as key 99 does against 74, and the empty ones are still filled.
    const Case cases[] = {
        {"ALL FROM IBAN", "", "", "", "", "30004", "00828", "00012345678", "74"},
        {"KEY GIVEN", "", "", "", "99", "30004", "00828", "00012345678", "99"},
        {"BANK GIVEN", "12345", "", "", "", "12345", "00828", "00012345678", "74"},
        {"ACCOUNT AND KEY", "", "", "0000157841Z", "25", "30004", "00828", "0000157841Z", "25"},
        {"ALL GIVEN", "30002", "00550", "0000157841Z", "25", "30002", "00550", "0000157841Z", "25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beneficiary);
        PostingGrid grid;
        grid.lines.push_back(line(1, "12", bank, "4110-000123", client, "-30,00", "VIREMENT", "E"));
        // The position in this list is what counts: the beneficiary is the eighth field and the
        // IBAN the tenth.
        grid.lines[0].sBQ = QStringList{"CAV", c.bank, c.branch, c.account, c.key, "BANQUE", "AGENCE",
                                        c.beneficiary, "1", iban}
                                .join('\t');
        kvb::SaveEcr(grid);

        // Rows of earlier cases remain in the table; the beneficiary, different in each case,
        // picks out the right one.
        const QString where = QStringLiteral(" FROM VIREMENTS WHERE BENEF=?");
        EXPECT_EQ(value("SELECT CDBQ" + where, {c.beneficiary}).text(), c.cdbq);
        EXPECT_EQ(value("SELECT CDGUI" + where, {c.beneficiary}).text(), c.cdgui);
        EXPECT_EQ(value("SELECT COMPTE" + where, {c.beneficiary}).text(), c.compte);
        EXPECT_EQ(value("SELECT CLE" + where, {c.beneficiary}).text(), c.cle);
    }
}

TEST_F(SaveEcrTest, AdvanceEntriesTouchNoTotalAndAreNotCentralised)
{
    PostingGrid grid;
    grid.advanceMode = true;
    grid.lines.push_back(line(1, "12", bank, "4110-000123", client, "80,00", "REMISE", "R"));
    grid.lines.push_back(line(1, "12", bank, "70610000", fees, "-80,00", "REMISE", "R"));
    kvb::SaveEcr(grid);

    // Advance lines take the advance date, 17 March, instead of the accounting date, 16 March.
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE AVANCE=9 AND [DATE]=#03/17/2026# AND CENTRALISE=FALSE"), 2);
    EXPECT_DOUBLE_EQ(number("SELECT DEBIT+CREDIT FROM CPT WHERE NUM=?", {client}), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=0"), 0);
}

TEST_F(SaveEcrTest, SideTablesOfGeneratedLines)
{
    db.Execute("INSERT INTO MODELE (NOM) VALUES ('LOYER')");
    const qint32 model = qint32(number("SELECT MAX(NUM) FROM MODELE"));
    // A schedule that exists before the posting, for the last line of the grid to cancel.
    db.Execute("INSERT INTO FACTECH (NOECR, LIB) VALUES (0, 'ANCIENNE')");
    const qint32 oldSchedule = qint32(number("SELECT MAX(NUM) FROM FACTECH"));
    const qint32 consignation = addAccount("4110", "000900", "CONSIGNATION");
    PostingGrid grid;
    grid.lines.push_back(line(1, "70", sales, "4110-000123", client, "60,00", "FACTURE EDF", "EF 30/04"));
    grid.lines[0].lAutoKind = kvb::autokind::NewSchedule;
    grid.lines[0].sChqDate[1] = "30/04/2026";
    grid.lines[0].sMode = "F2026-1";
    grid.lines.push_back(line(1, "70", sales, "70610000", fees, "-60,00", "FACTURE EDF"));
    // The line carries its model's number, which makes the posting stamp that model with the
    // accounting date.
    grid.lines[1].lAutoKind = model;
    grid.lines.push_back(line(2, "70", sales, "4110-000900", consignation, "0,00", "CLOTURE"));
    // With this kind lAutoLink names the account to close, and its CLOSAISIE becomes 1 although
    // the line's amount is zero.
    grid.lines[2].lAutoKind = kvb::autokind::ConsignationClosed;
    grid.lines[2].lAutoLink = consignation;
    grid.lines.push_back(line(2, "70", sales, "70610000", fees, "0,00", "ANNUL. ECHEANCE"));
    // Without a kind set here, lAutoLink is the number of the schedule that the posting deletes.
    grid.lines[3].lAutoLink = oldSchedule;
    kvb::SaveEcr(grid);

    // The new schedule takes the label of its line behind "RGLT ", and the ECR line keeps its
    // number in NUMECH.
    EXPECT_EQ(value("SELECT LIB FROM FACTECH WHERE NOECR=1").text(), "RGLT FACTURE EDF");
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR, FACTECH WHERE ECR.NUMECH=FACTECH.NUM AND FACTECH.NOECR=1"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM FACTECH WHERE NUM=?", {oldSchedule}), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM MODELE WHERE DTUTIL=#03/16/2026#"), 1);
    EXPECT_EQ(number("SELECT CLOSAISIE FROM CPT WHERE NUM=?", {consignation}), 1);
}

// The levies of a consignation closing's interest are part of its posting: every poster gets
// them, and a levy that cannot be written leaves nothing of the posting behind.
TEST_F(SaveEcrTest, TheLeviesOfAConsignationClosingAreWrittenInsideThePosting)
{
    const qint32 levies = addInterestLevies();
    const qint32 consignation = addAccount("4119", "000900", "DUPONT");
    PostingGrid grid;
    grid.lines.push_back(consignationInterest(1, consignation));
    // Makes the levy record fail, which shows whether the lines and the account closing written in
    // the same posting are undone with it.
    kvbtest::InjectFault(db, "BEFORE INSERT ON IFU_IMPOT");
    EXPECT_THROW(kvb::SaveEcr(grid), platform::Error);
    kvbtest::DropFault(db);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
    EXPECT_EQ(number("SELECT CLOSAISIE FROM CPT WHERE NUM=?", {consignation}), 0);
    // The grid is emptied only on success, so the call below can post the same line again.
    EXPECT_EQ(grid.lines.size(), 1u);

    kvb::SaveEcr(grid);
    EXPECT_EQ(number("SELECT COUNT(*) FROM IFU_IMPOT WHERE PREL1=12.8 AND PREL2=17.2"), 1);
    // 12.8 + 17.2 = 30 of the 100 of interest goes to the levies and 70 stays with the client.
    EXPECT_DOUBLE_EQ(balance(levies), 30);
    EXPECT_DOUBLE_EQ(balance(client), 70);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE CENTRALISE=FALSE"), 0);
}

TEST_F(SaveEcrTest, AnAccountantOnASimplifiedDayMayDecline)
{
    kvb::WritePref(kvb::Pref::TypeJourneeEnCours, "1");
    PostingGrid grid;
    addSaleEntry(grid, 1, "10,00");
    dialogs.AnswerMsgBox(platform::ui::vbNo, "va devenir une journée comptable 'normale'");
    const kvb::SaveEcrResult result = kvb::SaveEcr(grid);
    // A refusal at this question is a normal result, not an exception, and the lines are still
    // there for the second attempt.
    EXPECT_TRUE(result.declined);
    EXPECT_EQ(grid.lines.size(), 2u);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);

    dialogs.AnswerMsgBox(platform::ui::vbYes);
    kvb::SaveEcr(grid);
    // Accepting turns the simplified day, "1", into a normal one, "0", before the entry stands in
    // the books.
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::TypeJourneeEnCours), "0");
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=1"), 2);
}

// A collaborator's posting opens a simplified day when the last posted entry is older than the
// accounting date; on the same date, or once the day is simplified, nothing is asked.
TEST_F(SaveEcrTest, ACollaboratorOpensASimplifiedDayOnANewDate)
{
    // Profile 5 makes the current user a collaborator, for whom the posting may open a simplified
    // day.
    kvb::CurrentUser().PROFIL = 5;
    int refreshes = 0;
    kvb::InstallDayTypeRefresh([&refreshes] { ++refreshes; });
    // Gives the accounting date a posted entry already, so the first posting has no new day to
    // open.
    db.Execute("INSERT INTO ECR (NOECR, AVANCE, [DATE], MT) VALUES (1, 0, #03/16/2026#, 0)");
    PostingGrid grid;
    addSaleEntry(grid, 2, "10,00");
    kvb::SaveEcr(grid);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::TypeJourneeEnCours), "0") << "the accounting date already holds the last entry";

    // The date moves one day past the last entry, and this alone makes the next posting announce a
    // simplified day.
    kvb::WritePref(kvb::Pref::DateComptable, "17/03/2026");
    addSaleEntry(grid, 3, "10,00");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "La journée du 17/03/2026 sera une 'journée simplifiée'");
    kvb::SaveEcr(grid);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::TypeJourneeEnCours), "1");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=3"), 2);

    // The day is now simplified: no message is queued, and the refresh count stays at 1.
    addSaleEntry(grid, 4, "10,00");
    kvb::SaveEcr(grid);
    EXPECT_EQ(refreshes, 1);
    // The hook refers to the local counter and must not outlive it.
    kvb::InstallDayTypeRefresh(nullptr);
}

TEST_F(SaveEcrTest, InAdvanceEntryTheDayTypeFollowsWhoTypedOnTheDate)
{
    db.Execute("INSERT INTO USERLIST (REF, PROFIL) VALUES ('COL', 5)");
    kvb::WritePref(kvb::Pref::DateSaisieDAvance, "20/03/2026");
    // The day type of an advance date comes from the authors of its entries: REFSAISIE leads to
    // the user 'COL', whose profile 5 makes this date simplified.
    db.Execute("INSERT INTO ECR (NOECR, AVANCE, [DATE], MT, REFSAISIE) VALUES (900001, 9, #03/20/2026#, 0, 'COL')");
    QList<bool> marks;
    // Records each call with its value; an empty list means that the caption was left alone.
    const kvb::SaveEcrOptions options{.simplifiedCaption = [&marks](bool simplified) { marks << simplified; }};
    PostingGrid grid;
    grid.advanceMode = true;
    addSaleEntry(grid, 900002, "10,00");
    dialogs.AnswerMsgBox(platform::ui::vbNo, "La journée d'avance 'simplifiée' en cours va devenir une journée d'avance "
                                             "'normale'.\n\nVoulez-vous continuer ?");
    EXPECT_TRUE(kvb::SaveEcr(grid, options).declined);
    EXPECT_TRUE(marks.isEmpty());
    dialogs.AnswerMsgBox(platform::ui::vbYes, "La journée d'avance 'simplifiée'");
    // Posts the lines that the declined call kept, without typing them again.
    EXPECT_FALSE(kvb::SaveEcr(grid, options).declined);
    EXPECT_EQ(marks, QList<bool>{false}) << "the caption loses its mark";

    // A collaborator alone on an empty advance date: the caption takes the mark.
    db.Execute("DELETE FROM ECR");
    // With no entries left on the date and a collaborator posting, the day becomes simplified,
    // without a question.
    kvb::CurrentUser().PROFIL = 5;
    marks.clear();
    addSaleEntry(grid, 900003, "10,00");
    kvb::SaveEcr(grid, options);
    EXPECT_EQ(marks, QList<bool>{true});
}

// A feature posting with rows of its own: they commit with the entries, or nothing does; the
// day-type question, turned off, is not asked and the day stays as it was.
TEST_F(SaveEcrTest, TheCallersRowsShareThePostingsTransaction)
{
    kvb::WritePref(kvb::Pref::TypeJourneeEnCours, "1");
    kvb::WritePref(kvb::Pref(28), "4");
    // The alongside function runs within the posting's transaction, so its preference and the
    // entries stand or fall together.
    const kvb::SaveEcrOptions options{.askDayType = false,
                                      .alongside = [] { kvb::WritePref(kvb::Pref(28), QStringLiteral("5")); }};
    // Fails only the caller's own write, so what is missing afterwards was undone because of it.
    kvbtest::InjectFault(db, "BEFORE UPDATE ON PREF WHEN NEW.NUM=28");
    PostingGrid grid;
    addSaleEntry(grid, 1, "10,00");
    EXPECT_THROW(kvb::SaveEcr(grid, options), platform::Error);
    kvbtest::DropFault(db);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
    EXPECT_DOUBLE_EQ(balance(client), 0);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(28)), "4");
    // Both the lines and the options are still usable, and the same call succeeds once the fault
    // is gone.
    EXPECT_EQ(grid.lines.size(), 2u);

    kvb::SaveEcr(grid, options);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=1"), 2);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(28)), "5");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::TypeJourneeEnCours), "1");
}

TEST_F(SaveEcrTest, AnUndividedAccountIsSplitInsideThePosting)
{
    PostingGrid grid;
    grid.lines.push_back(line(1, "70", sales, "4112-000050", undivided, "1 000,00", "LOYER MARS"));
    grid.lines.push_back(line(1, "70", sales, "70610000", fees, "-1 000,00", "LOYER MARS"));
    kvb::SaveEcr(grid);

    // The split adds entries 2 and 3 after the typed entry 1, one per co-owner. The rounded
    // shares, 333.33 and 666.67, still make exactly 1 000,00.
    EXPECT_DOUBLE_EQ(number("SELECT MT FROM ECR WHERE NOECR=2 AND NUMCPT=?", {coOwner1}), 333.33);
    EXPECT_DOUBLE_EQ(number("SELECT MT FROM ECR WHERE NOECR=3 AND NUMCPT=?", {coOwner2}), 666.67);
    // The split takes the full amount back out of the undivided account.
    EXPECT_DOUBLE_EQ(balance(undivided), 0);
    EXPECT_DOUBLE_EQ(balance(coOwner1), 333.33);
    // The next number allows for the generated entries: 4, not 2.
    EXPECT_EQ(grid.typing.noEcr, 4);
}

} // namespace
