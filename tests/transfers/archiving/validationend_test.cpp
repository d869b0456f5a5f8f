/*
 * Drives archiving, the end of validation, the reversal of entries and the deletion of transfers
 * against a fixture database, then reads the tables back with SQL. Transfers go into VIREMENTS and
 * accounting lines into ECR; the calls under test copy or move the first to VRTVALID, and add
 * reversals to ECR or delete held lines from it. Entry numbers under 800000 stand for posted
 * entries, those above for held ones. The deletion fixture inherits the accounts and readers of
 * the first one and adds the files that a deletion picks up.
 */
#include "transfers/archiving/archivevrt.h"
#include "transfers/archiving/validationend.h"
#include "transfers/entries/validationreversal.h"

#include "core/records/year/maindb.h"
#include "tests/transfers/transfersdbfixture.h"

namespace {

using kvbtest::TransferRow;

class ValidationEndTest : public kvbtest::TransfersDbTest {
protected:
    void SetUp() override
    {
        TransfersDbTest::SetUp();
        // This reference comes back in AOTXT of the rows archived by a deletion.
        kvb::SetCurrentUserRef("ABC");
        case4119 = addAccount("4119", "000777", "AFFAIRE DUPONT");
        oldDo = addJournal("64", "54200000", "CDC ANCIEN DO");
        kvb::WritePref(kvb::Pref::JlCdcAncienDo, "64");
    }

    // Inserts by plain SQL, so DEBIT and CREDIT of the account do not move; totals checked
    // afterwards come from the call under test alone. A negative MT is a debit, a positive one a
    // credit.
    void addEcr(qint32 noEcr, qint32 numCpt, double mt, const QString& piece, int avance = 0, qint32 journal = 12,
                const QDate& date = QDate(2026, 3, 10), const QString& label = "VIREMENT DUPONT")
    {
        db.Execute("INSERT INTO ECR (NOECR, NUMJRL, NUMCPT, DATE, PIECE, LIBELLE, MT, AVANCE, CENTRALISE, CODELF) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, '')",
                   {noEcr, journal, numCpt, date, piece, label, mt, avance});
    }

    // NOECR|MT|LIBELLE|DATE of each line of the entries above noEcr, in order.
    QStringList linesAfter(qint32 noEcr)
    {
        QStringList lines;
        // The upper bound leaves held entries out, and NUM gives the order of insertion. CODELF
        // closes each string, so a line that was not marked ends in a bare "|".
        platform::db::Recordset rs = db.OpenRecordset("SELECT * FROM ECR WHERE NOECR>? AND NOECR<800000 ORDER BY NUM", 0, {noEcr});
        for (; !rs.Eof(); rs.MoveNext())
            lines << QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(rs.Value("NOECR").number())
                         .arg(rs.Value("MT").number())
                         .arg(platform::CStr(rs.Value("LIBELLE")))
                         .arg(platform::DateOfSerial(rs.Value("DATE").number()).toString("dd/MM/yyyy"))
                         .arg(platform::CStr(rs.Value("CODELF")));
        return lines;
    }

    // Joining columns with & '|' & lets one comparison check a whole row; the where clause has to
    // single that row out.
    QString archived(const QString& fields, const QString& where)
    {
        return value("SELECT " + fields + " FROM VRTVALID WHERE " + where).text();
    }

    qint32 case4119 = 0;
    qint32 oldDo = 0;
};

TEST_F(ValidationEndTest, ARowArchivedAsTheHistoryReadsIt)
{
    // The IBAN mixes lower case, missing spaces and spaces in place; the history holds it in
    // capitals and in groups of four.
    const qint32 num = addTransfer(TransferRow{.noEdi = 452, .etat = 1, .benef = "1234P HYPOTHEQUES", .iban = "fr76 3000 20055000 0015 7841z25"});
    // The last argument is what ISUPPOSEOK receives: 1 here, 0 in the tests that pass 0. NUMORI
    // keeps the NUM of the source row.
    kvb::ArchiveVRT("NUM=?", {num}, 1);
    EXPECT_EQ(archived("NUMORI & '|' & IBAN & '|' & ITELEACTES & '|' & ISUPPOSEOK & '|' & NOEDI & '|' & ETAT", "NOEDI=452"),
              QStringLiteral("%1|FR76 3000 2005 5000 0015 7841 Z25|-1|1|452|1").arg(num));
    EXPECT_EQ(platform::DateOfSerial(number("SELECT DATE FROM VRTVALID")), QDate(2026, 3, 16));
    EXPECT_EQ(rows("VIREMENTS"), 1); // the source row is left to the caller
}

TEST_F(ValidationEndTest, TheDepositModeKeepsTheKindAndDropsTheEntryOfAClosingWithoutAmount)
{
    kvb::WritePref(kvb::Pref::VersionCdcnetEdi, "9.2");
    kvb::WritePref(kvb::Pref::PeriodeNouveauDo, "1");
    struct Case {
        int typeKvb;
        double mt;
        const char* archived; // NOECR|TYPEKVB|CLOTNUM4119|ISUPPOSEOK
    };
    // Both conditions are needed to drop the entry number: kind 3 with 120 keeps 800031, and so
    // does kind 1 with 0. CLOTNUM4119 is kept in all three cases.
    const Case cases[] = {
        {3, 0, "0|3|77|0"},         // a closing without amount: no entry
        {3, 120, "800031|3|77|0"},
        {1, 0, "800031|1|77|0"},
    };
    int noEdi = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archived);
        // A number of its own for each case (61, 62, 63), because the rows of the earlier cases
        // stay in both tables.
        ++noEdi;
        addTransfer(TransferRow{.noEcr = 800031, .noEdi = noEdi, .mt = c.mt, .etat = 1, .typeKvb = c.typeKvb, .clotNum4119 = 77});
        kvb::ArchiveVRT("NOEDI=?", {noEdi}, 0);
        EXPECT_EQ(archived("NOECR & '|' & TYPEKVB & '|' & CLOTNUM4119 & '|' & ISUPPOSEOK", "NOEDI=" + QString::number(noEdi)),
                  c.archived);
    }
}

TEST_F(ValidationEndTest, RowsAreArchivedInTheirOrderWithTheirBankDetailsGroupedOrKept)
{
    addTransfer(TransferRow{.noEcr = 800041, .noEdi = 71, .etat = 1, .iban = "FR76 3000 2005 5000 0015 7841 Z25", .indice = 1});
    // The same kind of IBAN as above but in lower case and unspaced; it must come out grouped like
    // the first, while the third row has none and stays empty.
    addTransfer(TransferRow{.noEcr = 800041, .noEdi = 71, .etat = 1, .iban = "fr7630002005500000157841z26", .indice = 2});
    addTransfer(TransferRow{.noEcr = 800041, .noEdi = 71, .etat = 1, .indice = 3});
    kvb::ArchiveVRT("NOECR=?", {800041}, 0);
    QStringList found;
    platform::db::Recordset rs = db.OpenRecordset("SELECT INDICE, IBAN, ITELEACTES FROM VRTVALID ORDER BY NUM");
    for (; !rs.Eof(); rs.MoveNext())
        found << platform::CStr(rs.Value("INDICE")) + "|" + platform::CStr(rs.Value("IBAN")) + "|" + platform::CStr(rs.Value("ITELEACTES"));
    EXPECT_EQ(found, (QStringList{"1|FR76 3000 2005 5000 0015 7841 Z25|0", "2|FR76 3000 2005 5000 0015 7841 Z26|0", "3||0"}));
}

TEST_F(ValidationEndTest, ARowTooLongForTheHistoryArchivesNoneOfTheRows)
{
    struct Case {
        const char* what;
        QString piece;
        QString iban;
    };
    // 34 characters make eight groups of four and one of two, so eight spaces are added: 34 + 8 =
    // 42. The limit therefore applies to the grouped form, not to the IBAN as typed.
    const Case cases[] = {
        {"a piece above its 8 characters", "E00000081", ""},
        {"an IBAN of 34 characters, 42 once grouped", "E0000081", "FR76300020055000001578412345678901"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the source table needs emptying between cases, since a failed archive must have
        // left VRTVALID empty.
        db.Execute("DELETE FROM VIREMENTS");
        // This row fits and precedes the faulty one, so finding no row in VRTVALID shows that it
        // was not archived on its own.
        addTransfer(TransferRow{.noEcr = 800051, .noEdi = 81, .etat = 1, .piece = "E0000081", .indice = 1});
        addTransfer(TransferRow{.noEcr = 800051, .noEdi = 81, .etat = 1, .piece = c.piece, .iban = c.iban, .indice = 2});
        EXPECT_ANY_THROW(kvb::ArchiveVRT("NOECR=?", {800051}, 0));
        EXPECT_EQ(rows("VRTVALID"), 0);
    }
}

TEST_F(ValidationEndTest, TheEndOfValidationMovesAnsweredRowsAndKeepsWaitingOnes)
{
    // Of the four states, only 1 leaves VIREMENTS here; 4, 3 and 0 stay and get no row in the
    // history.
    addTransfer(TransferRow{.noEcr = 800001, .noEdi = 1, .etat = 1});
    addTransfer(TransferRow{.noEcr = 800002, .noEdi = 2, .etat = 4});
    addTransfer(TransferRow{.noEcr = 800003, .noEdi = 3, .etat = 3});
    addTransfer(TransferRow{.noEcr = 800004, .noEdi = 4, .etat = 0});
    ASSERT_TRUE(kvb::FinValidation());
    EXPECT_EQ(entryNumbers("SELECT NOECR FROM VIREMENTS ORDER BY NOECR", {}), (QList<int>{800002, 800003, 800004}));
    EXPECT_EQ(entryNumbers("SELECT NOECR FROM VRTVALID", {}), (QList<int>{800001}));
}

TEST_F(ValidationEndTest, RefusedTransfersAreReversedOnceEach)
{
    // The first refused transfer's entry was cancelled already; the second one's was not.
    addEcr(5, client, -100, "E0000001");
    // Same account and piece as entry 5 with the opposite amount, so refusing that transfer must
    // add no further reversal.
    addEcr(6, client, 100, "E0000001");
    // Dated after 16/03, the date that reversals of older lines take; this one keeps its own
    // 20/03.
    addEcr(7, client, -250, "E0000002", 0, 12, QDate(2026, 3, 20));
    addTransfer(TransferRow{.noEcr = 5, .noEdi = 1, .mt = 100, .etat = 2, .piece = "E0000001"});
    addTransfer(TransferRow{.noEcr = 7, .noEdi = 2, .mt = 250, .etat = 99, .piece = "E0000002"});
    // A second row of the same entry: both are archived, but entry 7 must get a single reversal,
    // number 8.
    addTransfer(TransferRow{.noEcr = 7, .noEdi = 2, .mt = 0, .etat = 99, .piece = "E0000002", .indice = 2});
    ASSERT_TRUE(kvb::FinValidation());
    EXPECT_EQ(linesAfter(7), QStringList{"8|250|ANNUL. ECR. 7 DU 20/03 - VIREMENT DUPONT|20/03/2026|"});
    EXPECT_EQ(rows("VIREMENTS"), 0);
    EXPECT_EQ(rows("VRTVALID"), 3);
}

TEST_F(ValidationEndTest, AHeldLineDatedBeforeTheAccountingDateIsReversedThenAndOwnersLinesMarked)
{
    // Lines on this 4112 account end up with HD in CODELF, the original as well as its reversal,
    // whereas the client's reversal in the previous test stays unmarked.
    const qint32 owner = addAccount("4112", "000060", "INDIVISION PETIT");
    addEcr(9, owner, -80, "E0000003", 0, 12, QDate(2026, 3, 2));
    addTransfer(TransferRow{.noEcr = 9, .noEdi = 3, .numCpt = owner, .mt = 80, .etat = 2, .piece = "E0000003"});
    ASSERT_TRUE(kvb::FinValidation());
    EXPECT_EQ(linesAfter(8), (QStringList{"9|-80|VIREMENT DUPONT|02/03/2026|HD", "10|80|ANNUL. ECR. 9 DU 02/03 - VIREMENT DUPONT|16/03/2026|HD"}));
    // The debit of 80 was inserted without touching the totals, so DEBIT stays at 0 and the
    // reversal alone brings CREDIT to 80.
    EXPECT_DOUBLE_EQ(number("SELECT DEBIT FROM CPT WHERE NUM=?", {owner}), 0);
    EXPECT_DOUBLE_EQ(number("SELECT CREDIT FROM CPT WHERE NUM=?", {owner}), 80);
}

TEST_F(ValidationEndTest, AFailureInsideAGroupLeavesItWhole)
{
    addEcr(7, client, -250, "E0000002");
    addTransfer(TransferRow{.noEcr = 7, .noEdi = 2, .mt = 250, .etat = 2, .piece = "E0000002"});
    const double credit = number("SELECT CREDIT FROM CPT WHERE NUM=?", {client});
    // Without the history table the archiving step must throw. The reversal, the account total and
    // the source row then have to be as they were, which is why CREDIT is read beforehand.
    db.Execute("DROP TABLE VRTVALID");
    EXPECT_ANY_THROW(kvb::FinValidation());
    EXPECT_EQ(linesAfter(7), QStringList{});
    EXPECT_EQ(rows("VIREMENTS"), 1);
    EXPECT_DOUBLE_EQ(number("SELECT CREDIT FROM CPT WHERE NUM=?", {client}), credit);
    EXPECT_TRUE(kvb::WaitLockRec(kvb::lockrec::Posting)); // the lock was given back
    // The check above took the lock for the test itself, so it has to be released here.
    kvb::UnlockRec(kvb::lockrec::Posting);
}

TEST_F(ValidationEndTest, TheClientAccountEntryOfTheOldDoIsReversedWithTheOppositeSign)
{
    // Entry 3 has the sign of the amount asked for and must be left alone. Entries 4 and 5 both
    // carry -500; the later one, 5, is reversed by a line of +500.
    addEcr(3, case4119, 500, "", 0, 64);
    addEcr(4, case4119, -500, "", 0, 64, QDate(2026, 3, 11), "PREMIERE");
    addEcr(5, case4119, -500, "", 0, 64, QDate(2026, 3, 12), "SECONDE");
    kvb::Contrepasse4119(case4119, 500, 64);
    EXPECT_EQ(linesAfter(5), QStringList{"6|500|ANNUL. ECR. 5 DU 12/03 - SECONDE|16/03/2026|"});
    EXPECT_EQ(platform::DateOfSerial(number("SELECT DERNMVT2 FROM ECR WHERE NOECR=6")), QDate(1901, 1, 1));
    kvb::Contrepasse4119(0, 500, 64); // no client account: nothing
    // No entry of this account has this amount, nor is any in journal 12, so nothing is added
    // after entry 6.
    kvb::Contrepasse4119(case4119, 999, 12);
    EXPECT_EQ(linesAfter(6), QStringList{});
}

class TransferDeletionTest : public ValidationEndTest {
protected:
    void SetUp() override
    {
        ValidationEndTest::SetUp();
        QDir().mkpath(path("usb"));
        // The deletion test finds this content again in the notice copied to the usb folder. The
        // path is made relative to the test folder before it is handed to makeFile.
        makeFile(QDir(path(QString())).relativeFilePath(exchange) + "/REPORT.XML", "<ERREUR>201</ERREUR>");
        platform::WritePrivateProfileString("FAKEFILES", "1", "REPORT.XML|VRTDEMERR.XML", inExchange("FAKE-VRTDEMERR2XML.INI"));
    }

    // One object per test, so the successive deletions of a pair share it.
    kvb::ErrorNotices notices{true};
};

TEST_F(TransferDeletionTest, ADeletedTransferIsArchivedWithItsPieceAndNotice)
{
    addEcr(800010, client, -300, "E", 2);
    addEcr(800010, bank, 300, "E", 2);
    addEcr(3, case4119, 300, "");
    const qint32 num = addTransfer(TransferRow{.noEcr = 800010, .noEdi = 452, .mt = 300, .num4119 = case4119, .nomao = "ETUDE_452_DDV.xml"});
    addTransfer(TransferRow{.noEcr = 800010, .noEdi = 452, .mt = 0, .nomao = "ETUDE_452_DDV.xml", .indice = 2});
    // The answer must be queued before the deletion, which asks for the folder while it runs.
    dialogs.AnswerFolder(path("usb"));
    EXPECT_EQ(kvb::SupprimeVRT(num, notices), 0);
    EXPECT_EQ(rows("ECR", "NOECR=800010"), 0);
    // The case's entry was +300, so its reversal is -300. It is a new line, whereas the held lines
    // of 800010 are deleted outright.
    EXPECT_EQ(linesAfter(3), QStringList{"4|-300|ANNUL. ECR. 3 DU 10/03 - VIREMENT DUPONT|16/03/2026|"});
    EXPECT_EQ(rows("VIREMENTS"), 0);
    // The piece is built from the transfer number: 452 padded to seven digits after the E. ETAT -1
    // marks a deleted transfer.
    EXPECT_EQ(archived("PIECE & '|' & ETAT & '|' & AOTXT", "INDICE=1"), "E0000452|-1|ABC");
    // Only the NUM of the first row was given, yet both rows of the request are archived.
    EXPECT_EQ(rows("VRTVALID", "ETAT=-1"), 2);
    // The notice takes the name of the request file with _DDV replaced by _ERR.
    EXPECT_EQ(bytes(path("usb/ETUDE_452_ERR.xml")), QByteArray("<ERREUR>201</ERREUR>"));
    EXPECT_EQ(kvb::SupprimeVRT(num, notices), 0); // gone already
}

TEST_F(TransferDeletionTest, OnlyTheHeldLinesOfTheEntryGo)
{
    // AVANCE 9 counts as held just like the 2 of the previous test; only the line at 0 survives.
    addEcr(800011, client, -40, "E", 9);
    addEcr(800011, bank, 40, "E", 0); // a posted line under the same number is not the transfer's
    const qint32 num = addTransfer(TransferRow{.noEcr = 800011, .noEdi = 5, .mt = 40});
    kvb::SupprimeVRT(num, notices);
    EXPECT_EQ(rows("ECR", "NOECR=800011"), 1);
}

TEST_F(TransferDeletionTest, AMigrationPairNamesItsOtherTransfer)
{
    kvb::WritePref(kvb::Pref::VersionCdcnetEdi, "9.2");
    kvb::WritePref(kvb::Pref::PeriodeNouveauDo, "1");
    // The account points at the entry of the first transfer. Deleting that one returns the NUM of
    // its partner and resets the pointer to 0; deleting the partner then returns 0, as no other is
    // left.
    db.Execute("UPDATE CPT SET MIGRATION_NOECR=800020, REFCDC_NONMODIF=1 WHERE NUM=?", {case4119});
    const qint32 first = addTransfer(TransferRow{.noEcr = 800020, .noEdi = 6, .typeKvb = 1, .num4119 = case4119});
    const qint32 second = addTransfer(TransferRow{.noEcr = 800021, .noEdi = 7, .typeKvb = 2, .num4119 = case4119});
    EXPECT_EQ(kvb::SupprimeVRT(first, notices), second);
    EXPECT_EQ(number("SELECT MIGRATION_NOECR FROM CPT WHERE NUM=?", {case4119}), 0);
    EXPECT_EQ(kvb::SupprimeVRT(second, notices), 0);
    EXPECT_EQ(rows("VRTVALID", "ETAT=-1"), 2);
}

TEST_F(TransferDeletionTest, AFailureLeavesTheTransferWhole)
{
    addEcr(800012, client, -60, "E", 2);
    addEcr(3, case4119, 60, "");
    const qint32 num = addTransfer(TransferRow{.noEcr = 800012, .noEdi = 8, .mt = 60, .num4119 = case4119, .nomao = "X_DDV.xml"});
    db.Execute("DROP TABLE VRTVALID");
    EXPECT_ANY_THROW(kvb::SupprimeVRT(num, notices));
    EXPECT_EQ(rows("ECR", "NOECR=800012"), 1);
    EXPECT_EQ(linesAfter(3), QStringList{});
    // A completed deletion would show a full piece number and -1; the row still has its initial
    // piece and state.
    EXPECT_EQ(value("SELECT PIECE & '|' & ETAT FROM VIREMENTS").text(), "E|0");
    EXPECT_FALSE(QFileInfo::exists(path("usb/X_ERR.xml")));
}

} // namespace
