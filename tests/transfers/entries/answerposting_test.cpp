/*
 * Posts answered transfers and checks what becomes of the held entry, the request rows, the
 * history and the account totals. Each test puts held lines in ECR under 800001 with matching rows
 * in VIREMENTS, passes the NUM of the head row in an AnsweredPosting and compares the tables
 * afterwards. The ETAT of that row picks the path: 1 posts and archives, 4 posts but stays listed,
 * 2 and 99 post, reverse and archive, and 98 posts nothing unless forced. The second fixture
 * builds on the first for closings, whose amount comes from the request and not from the held
 * line.
 */
#include "transfers/entries/answerposting.h"

#include "core/settings/programini.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/os/ini/inifile.h"
#include "tests/support/faultinjection.h"
#include "tests/transfers/transfersdbfixture.h"

namespace {

using kvbtest::TransferRow;

class AnswerPostingTest : public kvbtest::TransfersDbTest {
protected:
    // The held entry of a request: one line per beneficiary.
    void held(qint32 noEcr, qint32 numCpt, double mt, qint32 journal = 12, int avance = 2, const QString& label = "VIREMENT DUPONT")
    {
        // The totals of the account are not touched here, so a change in DEBIT measures the
        // posting alone. The date, 12/03, differs from the validation date so that the tests can
        // see the lines being redated.
        db.Execute("INSERT INTO ECR (NOECR, NUMJRL, NUMCPT, DATE, PIECE, LIBELLE, MT, AVANCE, CENTRALISE, CODELF) "
                   "VALUES (?, ?, ?, ?, 'E', ?, ?, ?, 0, '')",
                   {noEcr, journal, numCpt, QDate(2026, 3, 12), label, mt, avance});
    }

    // Fills in just the head row and the date; tests of other modes change the returned copy
    // before posting.
    kvb::AnsweredPosting input(qint32 num)
    {
        kvb::AnsweredPosting p;
        p.headNum = num;
        p.validationDate = QDate(2026, 3, 16);
        return p;
    }

    // NOECR|NUMCPT|MT|PIECE|AVANCE|DATE of the lines below the held band.
    QStringList lines()
    {
        QStringList found;
        // Leaves out the held band, so a line shows up here once it has its final number.
        platform::db::Recordset rs = db.OpenRecordset("SELECT * FROM ECR WHERE NOECR>0 AND NOECR<800000 ORDER BY NUM");
        for (; !rs.Eof(); rs.MoveNext())
            found << QStringLiteral("%1|%2|%3|%4|%5|%6")
                         .arg(platform::CStr(rs.Value("NOECR")), platform::CStr(rs.Value("NUMCPT")), platform::CStr(rs.Value("MT")),
                              platform::CStr(rs.Value("PIECE")), platform::CStr(rs.Value("AVANCE")),
                              platform::DateOfSerial(rs.Value("DATE").number()).toString("dd/MM/yyyy"));
        return found;
    }

    QString n(qint32 value) { return QString::number(value); }
};

TEST_F(AnswerPostingTest, AnOkTransferIsPostedUnderItsFinalNumberAndArchived)
{
    // Read before posting, because the final number is the next one under 800000; the held 800001
    // must not count in the maximum.
    const qint32 last = qint32(number("SELECT MAX(NOECR) FROM ECR WHERE NOECR<800000"));
    const double debit = number("SELECT DEBIT FROM CPT WHERE NUM=?", {client});
    held(800001, client, -100);
    const qint32 num = addTransfer(TransferRow{.noEdi = 12, .etat = 1});
    const kvb::PostingOutcome outcome = kvb::PostAnsweredTransfer(input(num));
    EXPECT_TRUE(outcome.Succeeded()) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.noEcr, last + 1);
    // Five digits with leading zeros: entry 37 would show as 00037.
    EXPECT_EQ(outcome.entryColumn, QStringLiteral("%1").arg(last + 1, 5, 10, QLatin1Char('0')));
    // Number, piece and date have all changed from the held line: 800001 became the next number, E
    // became E0000012 from transfer number 12, and 12/03 became 16/03.
    EXPECT_EQ(lines(), QStringList{n(last + 1) + "|" + n(client) + "|-100|E0000012|0|16/03/2026"});
    // A line of -100 raises DEBIT by 100.
    EXPECT_DOUBLE_EQ(number("SELECT DEBIT FROM CPT WHERE NUM=?", {client}), debit + 100);
    EXPECT_EQ(rows("VIREMENTS"), 0);
    EXPECT_EQ(rows("VRTVALID", "ETAT=1 AND PIECE='E0000012' AND NOECR=" + n(last + 1)), 1);
}

TEST_F(AnswerPostingTest, AListTransferPostsItsBeneficiariesInOneCentralisedEntryAndArchivesEveryRow)
{
    const qint32 last = qint32(number("SELECT MAX(NOECR) FROM ECR WHERE NOECR<800000"));
    held(800001, client, -100);
    held(800001, client2, -50);
    // The first row carries the answer; the second takes its state.
    const qint32 num = addTransfer(TransferRow{.noEdi = 31, .numCpt = client, .etat = 1, .indice = 1});
    // No state is given here, so this row starts at 0; finding two archived rows with ETAT=1 shows
    // that it took the state of the first.
    addTransfer(TransferRow{.noEdi = 31, .numCpt = client2, .mt = 50, .indice = 2});
    const kvb::PostingOutcome outcome = kvb::PostAnsweredTransfer(input(num));
    EXPECT_TRUE(outcome.Succeeded()) << outcome.failure.toStdString();
    EXPECT_EQ(lines(), (QStringList{n(last + 1) + "|" + n(client) + "|-100|E0000031|0|16/03/2026",
                                    n(last + 1) + "|" + n(client2) + "|-50|E0000031|0|16/03/2026"}));
    // Both lines must have left CENTRALISE at 0 behind, the value they were held with.
    EXPECT_EQ(rows("ECR", "NOECR=" + n(last + 1) + " AND CENTRALISE=0"), 0);
    EXPECT_EQ(rows("VIREMENTS"), 0);
    EXPECT_EQ(rows("VRTVALID", "ETAT=1 AND PIECE='E0000031' AND NOECR=" + n(last + 1)), 2);
}

TEST_F(AnswerPostingTest, AnAdvanceEntryTakesTheAdvanceBandAndItsDate)
{
    held(800001, client, -100);
    const qint32 num = addTransfer(TransferRow{.etat = 4});
    kvb::AnsweredPosting p = input(num);
    p.advance = true;
    // A date other than the one set by input(), so the preference checked below can only have got
    // it from this posting.
    p.validationDate = QDate(2026, 3, 18);
    // Advance entries have a numbering of their own, so the last number comes from this call and
    // not from the maximum under 800000.
    const qint32 last = kvb::GetLastNoEcrAvance();
    const kvb::PostingOutcome outcome = kvb::PostAnsweredTransfer(p);
    EXPECT_TRUE(outcome.Succeeded());
    EXPECT_EQ(outcome.entryColumn, QStringLiteral("AV-%1").arg(last + 1, 5, 10, QLatin1Char('0')));
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DateSaisieDAvance), "18/03/2026");
    // Posting in advance turns the held AVANCE 2 into 9 instead of 0.
    EXPECT_EQ(rows("ECR", "AVANCE=9 AND NOECR=" + n(last + 1)), 1);
    EXPECT_EQ(rows("VIREMENTS", "ETAT=4"), 1); // AT stays listed
}

TEST_F(AnswerPostingTest, RefusedAndErroredRequestsArePostedThenReversed)
{
    for (const int state : {2, 99}) {
        SCOPED_TRACE(state);
        // Read again on each pass, since the previous one added two entries: the posted one and
        // its reversal.
        const qint32 last = qint32(number("SELECT MAX(NOECR) FROM ECR WHERE NOECR<800000"));
        held(800001, client, -100);
        const qint32 num = addTransfer(TransferRow{.noEdi = 5, .etat = state});
        const kvb::PostingOutcome outcome = kvb::PostAnsweredTransfer(input(num));
        // A refusal counts as not succeeded although the entry was posted, so a caller has to look
        // at both flags to know whether the books changed.
        EXPECT_FALSE(outcome.Succeeded());
        EXPECT_TRUE(outcome.posted);
        EXPECT_EQ(rows("ECR", "NOECR=" + n(last + 1) + " AND MT=-100"), 1);
        // The reversal has a higher number than the posted entry and the opposite amount, +100
        // against -100.
        EXPECT_EQ(rows("ECR", "NOECR>" + n(last + 1) + " AND NOECR<800000 AND MT=100 AND LIBELLE LIKE 'ANNUL. ECR.*'"), 1);
        EXPECT_EQ(rows("VIREMENTS"), 0);
        EXPECT_EQ(rows("VRTVALID", "ETAT=" + n(state)), 1);
    }
}

TEST_F(AnswerPostingTest, NothingIsPostedWithoutAnAnswer)
{
    held(800001, client, -100);
    const qint32 num = addTransfer(TransferRow{.etat = 98});
    // Starts at state 0; the count of two rows at 98 below shows that the head row's state was
    // copied to it.
    addTransfer(TransferRow{.indice = 2});
    const kvb::PostingOutcome outcome = kvb::PostAnsweredTransfer(input(num));
    EXPECT_FALSE(outcome.posted);
    EXPECT_EQ(rows("ECR", "NOECR=800001"), 1);
    EXPECT_EQ(rows("VIREMENTS", "ETAT=98"), 2); // spread over the request's rows
    // The technician's override takes the request as executed.
    kvb::AnsweredPosting forced = input(num);
    // The first call left the held entry and the rows in place, which is what allows the same
    // request to be posted now.
    forced.forceOk = true;
    EXPECT_TRUE(kvb::PostAnsweredTransfer(forced).Succeeded());
}

TEST_F(AnswerPostingTest, AJournalToJournalTransferGoesThroughCashInTransit)
{
    // With the account number filled in, both lines carry the transfer's piece. Without it, the
    // receiving line takes R and the final entry number on seven digits, so entry 42 would give
    // R0000042.
    const std::pair<bool, const char*> cases[] = {{true, "E0000003"}, {false, "R"}};
    for (const auto& [complete, piece] : cases) {
        SCOPED_TRACE(complete);
        // Only BQ_CPT varies between the two cases; the other bank details stay complete.
        db.Execute("UPDATE CPT SET BQ_CDBQ='40031', BQ_CDGUI='00001', BQ_CPT=?, BQ_CLE='45', BQ_FORMAT=1 WHERE NUM=?",
                   {complete ? "0000654321B" : "", otherBank});
        const qint32 last = qint32(number("SELECT MAX(NOECR) FROM ECR WHERE NOECR<800000"));
        held(800001, otherBank, -300);
        const qint32 num = addTransfer(TransferRow{.noEdi = 3, .numCpt = otherBank, .mt = 300, .etat = 1});
        ASSERT_TRUE(kvb::PostAnsweredTransfer(input(num)).Succeeded());
        const QString expectedPiece = complete ? QString(piece) : QStringLiteral("R%1").arg(last + 1, 7, 10, QLatin1Char('0'));
        // Lines of the first case are still there on the second pass, so only the last two are
        // compared. Both are on the transit account, -300 and 300, and none is on the account of
        // the other bank.
        EXPECT_EQ(lines().mid(lines().size() - 2),
                  (QStringList{n(last + 1) + "|" + n(transit) + "|-300|E0000003|0|16/03/2026",
                               n(last + 1) + "|" + n(transit) + "|300|" + expectedPiece + "|0|16/03/2026"}));
        // The two lines share one entry number but sit in different journals, 12 for the paying
        // side and 13 for the receiving one.
        EXPECT_EQ(rows("ECR", "NOECR=" + n(last + 1) + " AND NUMJRL=12"), 1);
        EXPECT_EQ(rows("ECR", "NOECR=" + n(last + 1) + " AND NUMJRL=13"), 1);
    }
}

TEST_F(AnswerPostingTest, ASimplifiedValidationPostsEveryLineOnTheWaitingAccountUnderTheRebuiltLabel)
{
    const qint32 last = qint32(number("SELECT MAX(NOECR) FROM ECR WHERE NOECR<800000"));
    const double debit = number("SELECT DEBIT FROM CPT WHERE NUM=?", {fees});
    held(800001, client, -100);
    held(800001, client2, -50);
    const qint32 num = addTransfer(TransferRow{.noEdi = 41, .numCpt = client, .etat = 1, .indice = 1});
    addTransfer(TransferRow{.noEdi = 41, .numCpt = client2, .mt = 50, .indice = 2});
    kvb::AnsweredPosting p = input(num);
    p.simplified = true;
    // Replaces the account of both lines, whose 100 and 50 then add 150 to its DEBIT; NUMLF keeps
    // the account each line was held on.
    p.waitingAccount = fees;
    p.landRegistryLabel = "PUBLICATION 2026-12";
    p.landRegistryDate = "16/03/2026";
    p.landRegistrySeq = 4;
    ASSERT_TRUE(kvb::PostAnsweredTransfer(p).Succeeded());
    EXPECT_EQ(lines(), (QStringList{n(last + 1) + "|" + n(fees) + "|-100|E0000041|0|16/03/2026",
                                    n(last + 1) + "|" + n(fees) + "|-50|E0000041|0|16/03/2026"}));
    // The beneficiaries' accounts stay on the lines, and the label is the rebuilt one.
    EXPECT_EQ(value("SELECT NUMLF & '|' & LIBELLE FROM ECR WHERE NOECR=? ORDER BY NUM", {last + 1}).text(),
              n(client) + "|PUBLICATION 2026-12");
    EXPECT_EQ(rows("ECR", "NOECR=" + n(last + 1) + " AND NUMLF=" + n(client2)), 1);
    EXPECT_DOUBLE_EQ(number("SELECT DEBIT FROM CPT WHERE NUM=?", {fees}), debit + 150);
    // The history follows the posting: both rows are archived with the waiting account, not with
    // the beneficiary's.
    EXPECT_EQ(rows("VRTVALID", "NOEDI=41 AND NUMCPT=" + n(fees)), 2);
}

TEST_F(AnswerPostingTest, AnEntryOnAnUndividedAccountIsSplitBetweenTheCoOwners)
{
    // The single line of -90 must lead to one line per co-owner, both numbered after the posted
    // entry. The test counts the shares and does not check their amounts.
    held(800001, undivided, -90);
    const qint32 num = addTransfer(TransferRow{.noEdi = 42, .numCpt = undivided, .mt = 90, .etat = 1});
    const kvb::PostingOutcome outcome = kvb::PostAnsweredTransfer(input(num));
    ASSERT_TRUE(outcome.Succeeded()) << outcome.failure.toStdString();
    // Each share is an entry of its own in journal 41.
    EXPECT_EQ(rows("ECR", "NUMJRL=41 AND NOECR>" + n(outcome.noEcr) + " AND (NUMCPT=" + n(coOwner1) + " OR NUMCPT=" + n(coOwner2) + ")"), 2);
}

TEST_F(AnswerPostingTest, AFailureInsideThePostingLeavesTheHeldEntryAndTheAnswer)
{
    held(800001, client, -100);
    // A second line with its own amount gives the second fault below something to fire on partway
    // through the renumbering.
    held(800001, client, -50);
    const qint32 num = addTransfer(TransferRow{.noEdi = 9, .etat = 1});
    const QStringList tables{"ECR", "CPT", "VRTVALID"};
    // One snapshot serves both passes, because each failure has to bring the tables back to it.
    // VIREMENTS is not part of it and is checked by its own query.
    const QStringList before = kvbtest::TablesRows(db, tables);
    // The first fault breaks the update of the account totals; the second breaks the renumbering,
    // and only on the -50 line, so other changes may already have been made by then.
    for (const QString& fault : {QStringLiteral("BEFORE UPDATE ON CPT"), QStringLiteral("AFTER UPDATE OF NOECR ON ECR WHEN NEW.MT=-50")}) {
        SCOPED_TRACE(fault.toStdString());
        kvbtest::InjectFault(db, fault);
        const kvb::PostingOutcome outcome = kvb::PostAnsweredTransfer(input(num));
        // Dropped before anything is compared, so that the next pass meets its own fault alone and
        // the final attempt meets none.
        kvbtest::DropFault(db);
        // The failure comes back as text in the outcome and does not reach the caller as an
        // exception.
        EXPECT_TRUE(outcome.failure.startsWith("La comptabilisation du virement N° 9 a échoué")) << outcome.failure.toStdString();
        EXPECT_FALSE(outcome.Succeeded());
        EXPECT_EQ(kvbtest::TablesRows(db, tables), before);
        EXPECT_EQ(rows("VIREMENTS", "ETAT=1 AND NOECR=800001"), 1); // the answer stays
    }
    // Taking the lock shows that the failed postings released it; the test must then give it back,
    // or the last posting would find it held.
    EXPECT_TRUE(kvb::WaitLockRec(kvb::lockrec::Posting));
    kvb::UnlockRec(kvb::lockrec::Posting);
    EXPECT_TRUE(kvb::PostAnsweredTransfer(input(num)).Succeeded()); // the next try posts it
}

// Closings involve two 4119 accounts: case4119, on which the amount is posted, and closed, which
// is marked as closed.
class ClosingPostingTest : public AnswerPostingTest {
protected:
    void SetUp() override
    {
        AnswerPostingTest::SetUp();
        kvb::WritePref(kvb::Pref::VersionCdcnetEdi, "9.25");
        kvb::WritePref(kvb::Pref::PeriodeNouveauDo, "1");
        // Journal 13 is where the closing's amount is expected, although the held line is in
        // journal 12.
        kvb::WritePref(kvb::Pref::JlCdcDcn, "13");
        case4119 = addAccount("4119", "000777", "DUPONT CONSIGNATION");
        closed = addAccount("4119", "000778", "DUPONT ANCIEN");
    }

    qint32 closing(int state, double amount, int avance = 2)
    {
        // The held line has no amount; the request row carries it. All closings use 800001, so a
        // test that needs two must delete the first.
        held(800001, client, 0, 12, avance);
        const qint32 num = addTransfer(TransferRow{.noEdi = 4, .mt = amount, .etat = state, .typeKvb = 3, .num4119 = case4119, .clotNum4119 = closed});
        // This label comes back as LIBELLE of the posted closing line.
        db.Execute("UPDATE VIREMENTS SET LIB='CLOTURE AFFAIRE DUPONT' WHERE NUM=?", {num});
        return num;
    }

    qint32 case4119 = 0;
    qint32 closed = 0;
};

TEST_F(ClosingPostingTest, AnExecutedClosingPostsItsAmountOnTheCase)
{
    const qint32 num = closing(1, 1520.35);
    const kvb::PostingOutcome outcome = kvb::PostAnsweredTransfer(input(num));
    ASSERT_TRUE(outcome.Succeeded()) << outcome.failure.toStdString();
    // The amount goes in as a credit on the case, with TYPEECR CLOAFF to tell it from the zero
    // line that was held.
    EXPECT_EQ(rows("ECR", "NOECR=" + n(outcome.noEcr) + " AND NUMCPT=" + n(case4119) +
                              " AND MT=1520.35 AND NUMJRL=13 AND TYPEECR='CLOAFF' AND LIBELLE='CLOTURE AFFAIRE DUPONT'"),
              1);
    // The closed account, not the case, gets the flag, and its CONSICLOTURE takes the validation
    // date.
    EXPECT_EQ(number("SELECT CLOSAISIE FROM CPT WHERE NUM=?", {closed}), 1);
    EXPECT_EQ(platform::DateOfSerial(number("SELECT CONSICLOTURE FROM CPT WHERE NUM=?", {closed})), QDate(2026, 3, 16));
}

TEST_F(ClosingPostingTest, AZeroClosingKeepsItsHeldNumberWhileAtAndIsDroppedWhenOk)
{
    qint32 num = closing(4, 0);
    kvb::PostingOutcome outcome = kvb::PostAnsweredTransfer(input(num));
    EXPECT_TRUE(outcome.Succeeded());
    // With no amount and state 4, neither the entry nor the request row is renumbered.
    EXPECT_EQ(rows("ECR", "NOECR=800001 AND AVANCE=2"), 1);
    EXPECT_EQ(rows("VIREMENTS", "NOECR=800001"), 1);
    // Both tables are cleared so that the second closing can use 800001 again without meeting the
    // first.
    db.Execute("DELETE FROM VIREMENTS");
    db.Execute("DELETE FROM ECR WHERE NOECR=800001");
    num = closing(1, 0);
    outcome = kvb::PostAnsweredTransfer(input(num));
    EXPECT_TRUE(outcome.Succeeded());
    EXPECT_EQ(rows("ECR", "TYPEECR='CLOAFF'"), 0);
}

TEST_F(ClosingPostingTest, AZeroClosingLeftAtKeepsTheBandItWasHeldIn)
{
    // Held at 9 instead of the usual 2: leaving the entry in place must not reset AVANCE to 2.
    const qint32 num = closing(4, 0, 9);
    const kvb::PostingOutcome outcome = kvb::PostAnsweredTransfer(input(num));
    EXPECT_TRUE(outcome.Succeeded());
    EXPECT_EQ(rows("ECR", "NOECR=800001 AND AVANCE=9"), 1);
    EXPECT_EQ(rows("ECR", "NOECR=800001 AND AVANCE=2"), 0);
}

TEST_F(ClosingPostingTest, AClosingInInterestLevyModePostsTheLeviesOfItsBeneficiaries)
{
    // Switches the levy mode on in the program's ini file, which is outside the database and so
    // has to be put back by hand.
    platform::WritePrivateProfileString("PARAM", "MAJIFU", "1", kvb::ProgramIniPath());
    addAccount("", "44260000", "ETAT PRELEVEMENTS");
    // Numbers and values of the preferences that the levy reads; rates are written with a decimal
    // comma.
    const std::pair<int, const char*> prefs[] = {{379, "44260000"}, {380, "PRELEV. FORF. OBLIG."}, {381, "12,80"}, {382, "44260000"},
                                                 {383, "PRELEV. SOC."}, {384, "17,20"}, {385, "9,20"}, {386, "0,50"}, {387, "7,50"}};
    for (const auto& [number, value] : prefs)
        kvb::WritePref(static_cast<kvb::Pref>(number), QString::fromUtf8(value));
    db.Execute("INSERT INTO INTERV (ADR1, IFU_BENEF, IFU_STATUT, IFU_RESIDENT, IFU_DISPENSEPL, IFU_PAYS, DELETED) "
               "VALUES ('DUPONT JEAN', 1, 0, 1, 0, 'FRANCE', 0)");
    // The subquery picks the person inserted just above, who holds the whole share of the case.
    db.Execute("INSERT INTO CPTINTERV (NUMCPT, NUMINTERV, IFU_PART) VALUES (?, (SELECT MAX(NUM) FROM INTERV), '100%')", {case4119});
    const qint32 num = closing(1, 1000);
    const kvb::PostingOutcome outcome = kvb::PostAnsweredTransfer(input(num));
    // Comes before the ASSERT on purpose: a failed ASSERT leaves the test at once and would keep
    // the mode on for later tests.
    platform::WritePrivateProfileString("PARAM", "MAJIFU", "0", kvb::ProgramIniPath());
    ASSERT_TRUE(outcome.Succeeded()) << outcome.failure.toStdString();
    EXPECT_EQ(rows("IFU_IMPOT"), 1);
    EXPECT_GT(rows("ECR", "NUMJRL=70"), 0) << "the levy entry of the closing's interest";
}

} // namespace
