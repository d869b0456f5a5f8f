/*
 * Draws transfer notices and preparatory documents into a real print job, then reads the job's
 * pages back and checks the texts on them. The rows come from archived(), which fills VRTVALID, or
 * from addTransfer(), which fills VIREMENTS; the table name and NUM handed to print() say which
 * row is drawn. The tests change the row by SQL between its creation and its printing, so the
 * order create, update, print matters. Loops that print several cases empty VRTVALID first, so
 * that a case meets no row of the case before it.
 */
#include "transfers/notices/noticeprint.h"

#include "core/records/prefs/prefs.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderstate.h"
#include "tests/transfers/noticejobfixture.h"

#include <QRandomGenerator>

namespace {

using kvb::TransferDocKind;
using kvbtest::JobPage;

// Opens and closes the print job itself, so no print dialog or preview takes part: what is tested
// here is the drawing alone.
class NoticePrintTest : public kvbtest::NoticeJobTest {
protected:
    // The job must be closed before jobPages() reads it. The page counter starts at 0 and is
    // passed on to the drawing, which raises it; comparing it with the pages read back checks it
    // in each test that prints through here, even when no page is drawn.
    QList<JobPage> print(TransferDocKind kind, const QString& table, qint32 num)
    {
        kvb::OpenPrintJob(QStringLiteral("Virement CDCNet-EDI"));
        qint16 pages = 0;
        kvb::PrintAvisOpere(kind, table, num, pages);
        kvb::ClosePrintJob();
        const QList<JobPage> read = jobPages();
        EXPECT_EQ(pages, read.size()) << "the caller's counter follows the pages begun";
        // The header values are shared by the whole program, not held by the job. A drawing that
        // moved the top offset and left it so is caught here, in the test that caused it.
        EXPECT_EQ(kvb::ReportHeaderValues().HeaderTopOffset, 0);
        return read;
    }

    static const QString bankTitle;
};

// The leading blank and the two closing no-break spaces belong to the text looked for; ordinary
// spaces in their place would make another string.
const QString NoticePrintTest::bankTitle = QStringLiteral(" AVIS D'OPÉRÉ CDCNET-EDI\u00A0\u00A0");

// The bank's part by state, and what the office's part says below it.
TEST_F(NoticePrintTest, TheBankPartByState)
{
    // State 1 comes twice, as a notice and as a preparatory document: only the notice has the
    // bank's part, so the kind counts as well as the state. States 99 and -1 drop the bank's part
    // even on a notice. A row's absent text is mostly the label that a neighbouring state shows,
    // which catches two states being confused.
    const struct {
        int etat;
        TransferDocKind kind;
        bool bank;
        const char* present;    // a text shown
        const char* absent;     // a text not shown
        const char* subtitle;
        const char* entry;      // the header's entry text ("" for none)
    } cases[] = {
        {1, TransferDocKind::Notice, true, " REFERENCE CDC :", " DATE D'EFFET :", "AVIS D'OPÉRÉ", "Ecriture : 001207"},
        {4, TransferDocKind::Notice, true, " DATE D'EFFET :", " REFERENCE CDC :", "AVIS D'OPÉRÉ", "Ecriture : SAS"},
        {2, TransferDocKind::Notice, true, " NUMERO CDCNet-EDI :", " REFERENCE CDC :", "AVIS D'OPÉRÉ", "Ecriture : 001207"},
        {3, TransferDocKind::Notice, true, " NUMERO CDCNet-EDI :", " DATE D'EFFET :", "AVIS D'OPÉRÉ", "Ecriture : 001207"},
        {99, TransferDocKind::Notice, false, "ERREUR - " , " NUMERO CDCNet-EDI :", "AVIS D'OPÉRÉ", "Ecriture : 001207"},
        {-1, TransferDocKind::Notice, false, "SUPPRIMÉ PAR ", " NUMERO CDCNet-EDI :", "VIREMENT SUPPRIMÉ", ""},
        {1, TransferDocKind::Preparatory, false, " RESPONSABLE DU DOSSIER :", " REFERENCE CDC :", "DOCUMENT PRÉPARATOIRE", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("state %1 kind %2").arg(c.etat).arg(int(c.kind)).toStdString());
        db.Execute("DELETE FROM VRTVALID");
        // archived() gives back the NUM of the new row, the key by which the drawing finds it
        // again.
        const qint32 num = archived(c.etat);
        const QList<JobPage> pages = print(c.kind, "VRTVALID", num);
        ASSERT_EQ(pages.size(), 1);
        const JobPage& page = pages[0];
        EXPECT_EQ(page.has(bankTitle), c.bank);
        // A looser test than has(), because some expected texts are only the beginning of what is
        // drawn: "SUPPRIMÉ PAR " is followed by the name and date stored with the row.
        EXPECT_TRUE(page.contains(QString::fromUtf8(c.present)));
        EXPECT_FALSE(page.has(QString::fromUtf8(c.absent)));
        EXPECT_TRUE(page.has(QString::fromUtf8(c.subtitle)));
        EXPECT_TRUE(page.has("VIREMENT CDCNet-EDI N°7 DU 12/03/2026"));
        // Looks at the first character, so an empty entry text means that no "Ecriture : " may
        // appear on the page at all.
        if (*c.entry != 0)
            EXPECT_TRUE(page.has(QString::fromUtf8(c.entry)));
        else
            EXPECT_FALSE(page.contains("Ecriture : "));
        if (c.bank) {
            EXPECT_TRUE(page.has("0000042")) << "the CDC number on seven digits";
            EXPECT_TRUE(page.has(" 40031 00001 0000123456A 12")) << "the origin account";
            EXPECT_TRUE(page.has("Virement execute par la CDC")) << "the state message cut at the bar";
            EXPECT_TRUE(page.has("C12345 MARTIN") && page.has("C67890 DURAND")) << "the validators on two lines";
            // A smaller top is higher on the page, so the bank's title has to come before the
            // office's.
            EXPECT_LT(page.topOf(bankTitle), page.topOf("VIREMENT CDCNet-EDI N°7 DU 12/03/2026")) << "the office part below";
        }
    }
    // The references of an executed transfer, the date of effect of one the bank holds.
    db.Execute("DELETE FROM VRTVALID");
    // Taking page [0] directly relies on the loop above, where ASSERT_EQ leaves the test unless
    // these same states gave exactly one page.
    EXPECT_TRUE(print(TransferDocKind::Notice, "VRTVALID", archived(1))[0].has("REF-CDC-77"));
    db.Execute("DELETE FROM VRTVALID");
    EXPECT_TRUE(print(TransferDocKind::Notice, "VRTVALID", archived(4))[0].has("20/03/2026"));
    db.Execute("DELETE FROM VRTVALID");
    // For a deleted transfer the stored text is not a notice but the author and date of the
    // deletion, printed after "SUPPRIMÉ PAR ".
    const JobPage deleted = print(TransferDocKind::Notice, "VRTVALID", archived(-1, 1, "MARTIN le 15/03/2026"))[0];
    EXPECT_TRUE(deleted.has("SUPPRIMÉ PAR MARTIN le 15/03/2026"));
    EXPECT_TRUE(deleted.has(" VALIDEUR(S) :"));
}

// The bank's table past four rows sends the office's part to a page of its own; the office's rows
// break at line 18 under the bank's part and at line 50 on a page of their own; the first two rows
// never break.
TEST_F(NoticePrintTest, PageLimits)
{
    // The cases sit on both sides of each limit. A notice with 4 rows keeps the office's title on
    // page 1 but runs over to page 2; with 5 rows the title itself moves to page 2, still 2 pages
    // in total. From 13 to 14 rows the office's part needs one more page: 1 to 2 for a preparatory
    // document, 2 to 3 for a notice, whose bank part holds the first page.
    const struct {
        TransferDocKind kind;
        int etat;
        int rows;
        int pages;
        int officeTitlePage; // 1-based
    } cases[] = {
        {TransferDocKind::Notice, 1, 1, 1, 1},  {TransferDocKind::Notice, 1, 3, 1, 1},       {TransferDocKind::Notice, 1, 4, 2, 1},
        {TransferDocKind::Notice, 1, 5, 2, 2},  {TransferDocKind::Preparatory, 0, 13, 1, 1}, {TransferDocKind::Preparatory, 0, 14, 2, 1},
        {TransferDocKind::Notice, 1, 13, 2, 2}, {TransferDocKind::Notice, 1, 14, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1, %2 rows").arg(int(c.kind)).arg(c.rows).toStdString());
        db.Execute("DELETE FROM VRTVALID");
        QString aotxt = kvbtest::NoticeText();
        // Adds one numbered section per beneficiary to the notice text. The account number ends in
        // j % 10, so it keeps its length past nine rows (row 14 ends in 4), and the amount is 100
        // times the row number.
        for (int j = 1; j <= c.rows; ++j)
            aotxt += QStringLiteral("[DEST%1]\r\nCBQ=30002\r\nCGU=00550\r\nCPT=000015784%2\r\nCLERIB=25\r\nMNTDEST=%3,00\r\nTITULAIRE=BENEF %1\r\n")
                         .arg(j)
                         .arg(j % 10)
                         .arg(100 * j);
        const QList<JobPage> pages = print(c.kind, "VRTVALID", archived(c.etat, c.rows, aotxt));
        // Must stop the test on a wrong count, since the next line indexes the page list with
        // officeTitlePage - 1.
        ASSERT_EQ(pages.size(), c.pages);
        EXPECT_TRUE(pages[c.officeTitlePage - 1].has("VIREMENT CDCNet-EDI N°7 DU 12/03/2026"));
        // Counts pairs of page and beneficiary: a lost row lowers the sum, a row drawn on two
        // pages raises it. This relies on has() matching a whole text; with a partial match, "
        // BENEFICIAIRE 1" would also be found on the later page that holds " BENEFICIAIRE 14".
        int named = 0;
        for (const JobPage& page : pages)
            for (int j = 1; j <= c.rows; ++j)
                named += page.has(QStringLiteral(" BENEFICIAIRE %1").arg(j)) ? 1 : 0;
        EXPECT_EQ(named, c.rows) << "every beneficiary once in the office's part";
        // The last name of the bank's table is looked for on page 1, even with 14 rows: that table
        // is not split, only the office's part moves on.
        if (c.kind == TransferDocKind::Notice && c.rows > 1)
            EXPECT_TRUE(pages[0].has(QStringLiteral(" BENEF %1").arg(c.rows))) << "the bank's table on the first page";
    }
}

// A list transfer's office rows each with its beneficiary and its own amount.
TEST_F(NoticePrintTest, SeveralBeneficiariesShowTheirOwnAmounts)
{
    // Three rows of 100, 200 and 300, hence the total of 600,00 expected below.
    const qint32 num = archived(0, 3);
    const JobPage page = print(TransferDocKind::Preparatory, "VRTVALID", num)[0];
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(page.has(QStringLiteral(" BENEFICIAIRE %1").arg(i)));
        EXPECT_TRUE(page.has(QStringLiteral("%1,00").arg(100 * i)));
    }
    EXPECT_TRUE(page.has(" COMPTES DÉBITÉS")) << "plural for several rows";
    EXPECT_TRUE(page.has("600,00")) << "the total credited";
}

TEST_F(NoticePrintTest, EachRowShowsItsOwnDebitedAccountAndAGoneOneLeavesItsCellBlank)
{
    // Row 1 keeps the account it was created with, row 2 gets another existing one and row 3 a
    // number with no account behind it. A name read once for the whole request would fail on
    // DURAND, and a join that drops rows without an account would lose beneficiary 3 and its
    // 300,00.
    const qint32 num = archived(0, 3);
    db.Execute("UPDATE VRTVALID SET NUMCPT=? WHERE INDICE=2", {client2});
    db.Execute("UPDATE VRTVALID SET NUMCPT=999999 WHERE INDICE=3");
    const JobPage page = print(TransferDocKind::Preparatory, "VRTVALID", num)[0];
    EXPECT_TRUE(page.has(" M. DUPONT"));
    EXPECT_TRUE(page.has(" DURAND"));
    EXPECT_TRUE(page.has(" BENEFICIAIRE 3")) << "the row of a gone account is drawn all the same";
    EXPECT_TRUE(page.has("300,00"));
}

TEST_F(NoticePrintTest, UrgentBandOrDateOfEffect)
{
    // The first case is urgent and has a wished date too, and the urgent band is the one expected:
    // urgency comes before the date. The last case has neither and must show no date of effect.
    const struct {
        int urgent;
        bool wished;
        const char* band;
    } cases[] = {{1, true, "V I R E M E N T  U R G E N T  "}, {0, true, "DATE D'EFFET : 20.03.2026 "}, {0, false, ""}};
    for (const auto& c : cases) {
        db.Execute("DELETE FROM VRTVALID");
        const qint32 num = archived(0);
        // Done after archived(), on the row it has just created. An unwished date is stored as
        // Null, not as an empty text.
        db.Execute("UPDATE VRTVALID SET URGENT=?, DTSOUHAIT=? WHERE NUM=?",
                   {c.urgent, c.wished ? platform::Variant(QDate(2026, 3, 20)) : platform::Variant::Null(), num});
        const JobPage page = print(TransferDocKind::Preparatory, "VRTVALID", num)[0];
        EXPECT_EQ(page.contains("U R G E N T"), c.urgent == 1);
        if (*c.band != 0)
            EXPECT_TRUE(page.has(QString::fromUtf8(c.band)));
        else
            EXPECT_FALSE(page.contains("DATE D'EFFET"));
    }
}

// The preparatory document of a case closing shows no amount; its cause names the case and the
// deposit account.
TEST_F(NoticePrintTest, CaseClosingPreparatoryDocument)
{
    // Both preferences are written before the document is drawn, since the closing's texts are
    // expected under these settings.
    kvb::WritePref(kvb::Pref::VersionCdcnetEdi, "9.25");
    kvb::WritePref(kvb::Pref::PeriodeNouveauDo, "1");
    const qint32 deposit = addAccount("4119", "000777", "DUPONT CONSIGNATION");
    // A request of type 3 is the case closing here. Its num4119 points at the deposit account
    // created just above, whose name must come back in the cause.
    const qint32 num = addTransfer(kvbtest::TransferRow{.noEcr = 800001, .noEdi = 3, .mt = 1234.56, .typeKvb = 3, .num4119 = deposit});
    // The case number is stored with a trailing blank, yet the case cell is expected with a single
    // blank between number and name.
    db.Execute("UPDATE VIREMENTS SET IDAFF='AFF-99 ', LIBAFF='SUCCESSION DUPONT', DTCREA=? WHERE NUM=?",
               {QDateTime(QDate(2026, 3, 12), QTime(8, 0)), num});
    // Read from VIREMENTS, where requests still pending live, while the other tests of this group
    // print from VRTVALID.
    const JobPage page = print(TransferDocKind::Preparatory, "VIREMENTS", num)[0];
    EXPECT_TRUE(page.has("DEMANDE DE CLOTURE D'AFFAIRE CDCNet-EDI N°3 DU 12/03/2026"));
    EXPECT_TRUE(page.contains("DEMANDE DE CLOTURE D'AFFAIRE AFF-99"));
    EXPECT_TRUE(page.contains("DUPONT CONSIGNATION")) << "the deposit account in the cause";
    EXPECT_TRUE(page.has("AFF-99 SUCCESSION DUPONT")) << "the case cell";
    EXPECT_FALSE(page.contains("1 234,56")) << "no amount on a closing's preparatory document";
}

// Damaged stored notice texts print their cells empty, never fail.
TEST_F(NoticePrintTest, DamagedNoticeTextsPrintEmptyCells)
{
    // The hand-made texts are: none at all, one without any section, a notice cut after 57
    // characters, a section whose bracket is never closed next to a huge line count, and a message
    // of 3000 wide letters.
    QList<QString> texts = {QString(), QStringLiteral("VIREMENT UNIQUEID=42 sans crochets"), kvbtest::NoticeText().left(57),
                            QStringLiteral("[DEST\r\nCBQ=\r\n[CLOTURE]\r\nNLIB=999999999\r\n"), QStringLiteral("[MSG]\r\nLIBMSG=") + QString(3000, u'W')};
    // The fixed seed gives the same 60 noise texts on each run, so a failure can be reproduced.
    // Lengths go from 0 to 399 and characters from 1 to 255, as the upper bounds are excluded; the
    // null character is thus never produced.
    QRandomGenerator random(77);
    for (int i = 0; i < 60; ++i) {
        QString noise;
        const int size = int(random.bounded(400));
        for (int k = 0; k < size; ++k)
            noise += QChar(ushort(random.bounded(1, 256)));
        texts << noise;
    }
    for (const QString& text : texts) {
        db.Execute("DELETE FROM VRTVALID");
        // State 1 is used because its bank part has the " REFERENCE CDC :" label, which must be
        // drawn whatever the text holds. The office's label is looked for on the last page, as the
        // part may have been pushed there.
        const QList<JobPage> pages = print(TransferDocKind::Notice, "VRTVALID", archived(1, 1, text));
        ASSERT_GE(pages.size(), 1) << "a long state message may push the table to a second page";
        EXPECT_TRUE(pages[0].has(" REFERENCE CDC :"));
        EXPECT_TRUE(pages.last().has(" RESPONSABLE DU DOSSIER :"));
    }
}

// NUM 4242 is asked for without archiving anything first. The job is still opened and closed, and
// must end with no page and a counter left at 0.
TEST_F(NoticePrintTest, ATransferWithoutRowsDrawsNothing)
{
    const QList<JobPage> pages = print(TransferDocKind::Notice, "VRTVALID", 4242);
    EXPECT_TRUE(pages.isEmpty());
}

} // namespace
