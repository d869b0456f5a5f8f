/*
 * Follows a fixed-column accounting file from disk to ledger and to paper. ReadMerusaFile turns
 * its lines into rows with matched accounts and signed amounts, or refuses the whole file with a
 * message; PostMerusaFile then writes those rows as one entry of journal 70 and renames the file.
 * PrintMerusaList works from the same rows and needs no file on disk. The tests share one file
 * path and one posting database, so a file has to be written before it is read, and read before it
 * is posted.
 */
#include "entry/imports/merusaimport.h"
#include "entry/imports/merusaprint.h"
#include "core/workstation/posts/lockfile.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/entry/imports/importfixture.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/print/printjobfixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::MerusaFile;
using kvb::MerusaRead;

// Adds the import folder and short helpers to the posting database, whose ready-made accounts
// (client, client2, fees) the sample lines refer to.
class MerusaImportTest : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        // The sample file is written straight into this folder, so it has to exist before the
        // first writeMerusa.
        ASSERT_TRUE(QDir().mkpath(path("data/MERUSA")));
    }

    // Has to be the path that MerusaImportPath() yields under the test's settings, because read()
    // asks for that path and not for this one.
    QString merusaFile() { return path("data/MERUSA/TALVO.TXT"); }
    void writeMerusa(const QStringList& lines) { platform::WriteTextLines(merusaFile(), lines); }

    MerusaRead read(MerusaFile& file, QString& refusal) { return kvb::ReadMerusaFile(kvb::MerusaImportPath(), file, refusal); }
};

// The file may shorten account numbers: 4119-58 finds 000058 in class 4119, and 471 finds
// 00000471, which has no class.
TEST_F(MerusaImportTest, AccountsAreMatchedAndAmountsSorted)
{
    const qint32 notary = addAccount("4119", "000058", "NOTAIRE CONFRERE");
    const qint32 various = addAccount("", "00000471", "DIVERS");
    // A final D marks a debit, stored as a negative amount; without it the amount is a credit. The
    // blank line is skipped, so four lines give three rows.
    writeMerusa({kvbtest::MerusaLine("0000001", "4119-58", "REGLEMENT", "120,50D"), kvbtest::MerusaLine("0000002", "471", "DIVERS", "100,00"),
                 "   ", kvbtest::MerusaLine("0000003", "4110-999", "INCONNU", "20,50")});
    MerusaFile file;
    QString refusal;
    ASSERT_EQ(read(file, refusal), MerusaRead::Read);
    ASSERT_EQ(file.rows.size(), 3u);
    EXPECT_EQ(file.rows[0].numCpt, notary);
    EXPECT_EQ(file.rows[0].account, "4119-000058 NOTAIRE CONFRERE");
    EXPECT_EQ(file.rows[0].piece, "0000001");
    EXPECT_EQ(file.rows[0].amount, -120.5);
    EXPECT_EQ(file.rows[1].numCpt, various);
    EXPECT_EQ(file.rows[1].amount, 100);
    // A well-formed but unknown account doesn't refuse the file. Its row is kept with account 0
    // and a flag is raised for the whole file.
    EXPECT_EQ(file.rows[2].numCpt, 0);
    EXPECT_EQ(file.rows[2].account, "4110-999    COMPTE INCONNU");
    EXPECT_TRUE(file.unknownAccount);
    // Totals are kept as positive sums, unknown accounts included: 120.50 in debit, and 100 +
    // 20.50 = 120.50 in credit.
    EXPECT_EQ(file.totalDebit, 120.5);
    EXPECT_EQ(file.totalCredit, 120.5);
}

TEST_F(MerusaImportTest, AFileWithAMalformedAccountIsRefusedNamingItsLine)
{
    // Unlike an unknown account, one that can't be an account number at all stops the reading: a
    // letter among the digits, a slash, or far more digits than an account has.
    const struct {
        const char* account;
    } cases[] = {{""}, {"47A"}, {"4110-1/2"}, {"99999999999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        writeMerusa({kvbtest::MerusaLine("0000001", "70610000", "HONORAIRES", "10,00D"),
                     kvbtest::MerusaLine("0000002", c.account, "MAL FORME", "10,00")});
        MerusaFile file;
        QString refusal;
        EXPECT_EQ(read(file, refusal), MerusaRead::Refused);
        EXPECT_TRUE(refusal.contains("ligne 2")) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains("MAL FORME"));
        EXPECT_TRUE(file.rows.empty());
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
}

TEST_F(MerusaImportTest, AFileWithAnAmountThatIsNoAmountIsRefusedNamingItsLine)
{
    // Some of these, such as 1e308, NaN and inf, would pass an ordinary conversion to double. The
    // others break a rule of the format: 10,005 has three decimals, -10,00 carries a sign where D
    // is expected, and 100000000,00 is just above the largest amount.
    for (const char* amount : {"1e308", "NaN", "ABC", "12,345,67", "100000000,00", "", "10,005", "-10,00", "inf"}) {
        SCOPED_TRACE(amount);
        writeMerusa({kvbtest::MerusaLine("0000001", "70610000", "HONORAIRES", "10,00D"),
                     kvbtest::MerusaLine("0000002", "4110-123", "MONTANT FAUX", amount)});
        MerusaFile file;
        QString refusal;
        EXPECT_EQ(read(file, refusal), MerusaRead::Refused);
        EXPECT_TRUE(refusal.contains("le montant de la ligne 2 n'est pas un montant valide")) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains("MONTANT FAUX"));
        EXPECT_TRUE(file.rows.empty());
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
    // What an amount may look like.
    writeMerusa({kvbtest::MerusaLine("0000001", "70610000", "HONORAIRES", "1 234 567,50D"),
                 kvbtest::MerusaLine("0000002", "4110-123", "HONORAIRES", "1234567.5"),
                 kvbtest::MerusaLine("0000003", "4110-123", "HONORAIRES", "99999999,99")});
    MerusaFile file;
    QString refusal;
    ASSERT_EQ(read(file, refusal), MerusaRead::Read) << refusal.toStdString();
    // Spaces may group the thousands, the decimal mark may be a comma or a point, and one decimal
    // is enough. The last row is the upper limit, 99999999,99, one centime below the refused
    // 100000000,00.
    EXPECT_EQ(file.rows[0].amount, -1234567.5);
    EXPECT_EQ(file.rows[1].amount, 1234567.5);
    EXPECT_EQ(file.rows[2].amount, 99999999.99);
}

TEST_F(MerusaImportTest, AFileIsPostedOnceAsOneEntryOfJournal70)
{
    writeMerusa({kvbtest::MerusaLine("0000001", "4110-123", "HONORAIRES DUPONT", "100,00D"),
                 kvbtest::MerusaLine("0000001", "70610000", "HONORAIRES DUPONT", "100,00")});
    MerusaFile file;
    QString refusal;
    ASSERT_EQ(read(file, refusal), MerusaRead::Read);
    const kvb::MerusaPosting posting = kvb::PostMerusaFile(file);
    ASSERT_TRUE(posting.posted) << posting.message.toStdString();
    EXPECT_TRUE(posting.message.isEmpty());
    // Both lines must share the returned entry number. A count of 2 under that number rules out
    // one entry per line.
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=? AND NUMJRL=70 AND AVANCE=0", {posting.entryNumber}), 2);
    EXPECT_EQ(number("SELECT MT FROM ECR WHERE NUMCPT=?", {client}), -100);
    EXPECT_EQ(value("SELECT PIECE FROM ECR WHERE NUMCPT=?", {fees}).text(), "0000001");
    EXPECT_EQ(balance(client), -100);
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
    // The posted file is renamed with its entry number instead of being left under its import
    // name, and this is what keeps a second reading from posting it again.
    EXPECT_FALSE(QFileInfo::exists(merusaFile()));
    EXPECT_TRUE(QFileInfo::exists(
        path("data/MERUSA/" + kvb::MerusaPostedName("TALVO.TXT", posting.entryNumber))));
    // The entry number is padded to six digits, the base name keeps its case and the extension
    // comes out in capitals. A file that isn't a .TXT gets no posted name.
    EXPECT_EQ(kvb::MerusaPostedName("TALVO.TXT", 42), "TALVO - ECR000042.TXT");
    EXPECT_EQ(kvb::MerusaPostedName("talvo.txt", 7), "talvo - ECR000007.TXT");
    EXPECT_EQ(kvb::MerusaPostedName("TALVO.DAT", 7), "");
    // Nothing is left to post.
    EXPECT_EQ(read(file, refusal), MerusaRead::NoFile);
}

// The other program's pieces are only references: a piece read as a transfer, a receipt or a
// letter-cheque is posted as a plain line, with its totals, and nothing waits in the side tables.
TEST_F(MerusaImportTest, EveryPieceIsPostedAsAPlainLineOfJournal70)
{
    // The entry balances: 40 + 10 + 5 = 55 in debit against 25 + 30 = 55 in credit. The client has
    // two of the lines, hence the balance of -45 further down.
    writeMerusa({kvbtest::MerusaLine("E", "4110-123", "VIREMENT DUPONT", "40,00D"),
                 kvbtest::MerusaLine("M", "4110-124", "VIREMENT DURAND", "10,00D"),
                 kvbtest::MerusaLine("V", "4110-123", "VIREMENT", "5,00D"),
                 kvbtest::MerusaLine("R", "70610000", "RECU", "25,00"),
                 kvbtest::MerusaLine("L", "70610000", "LETTRE-CHEQUE", "30,00")});
    MerusaFile file;
    QString refusal;
    ASSERT_EQ(read(file, refusal), MerusaRead::Read);
    const kvb::MerusaPosting posting = kvb::PostMerusaFile(file);
    ASSERT_TRUE(posting.posted) << posting.message.toStdString();
    EXPECT_EQ(posting.entryNumber, 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=1 AND NUMJRL=70 AND AVANCE=0 AND [DATE]=#03/16/2026#"), 5);
    // The amount is part of the condition because two lines are on this account; -40 singles out
    // the one with piece E.
    EXPECT_EQ(value("SELECT PIECE FROM ECR WHERE NUMCPT=? AND MT=-40", {client}).text(), "E");
    EXPECT_DOUBLE_EQ(balance(client), -45);
    EXPECT_DOUBLE_EQ(balance(client2), -10);
    EXPECT_DOUBLE_EQ(balance(fees), 55);
    for (const char* table : {"VIREMENTS", "LCR", "CHEQUE"})
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ") + table), 0) << table;
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR<>0 AND CENTRALISE=FALSE"), 0);
}

TEST_F(MerusaImportTest, AFailureMidPostingLeavesNoLineAndTheFileInPlace)
{
    writeMerusa({kvbtest::MerusaLine("0000001", "4110-123", "HONORAIRES DUPONT", "100,00D"),
                 kvbtest::MerusaLine("0000001", "4110-124", "HONORAIRES DURAND", "50,00D"),
                 kvbtest::MerusaLine("0000001", "70610000", "HONORAIRES", "150,00")});
    MerusaFile file;
    QString refusal;
    ASSERT_EQ(read(file, refusal), MerusaRead::Read);
    // The two faults strike at different stages: the first on the third insert, once two lines are
    // in ECR, the second when the account totals are updated. Either way the lines already written
    // must be undone.
    for (const QString& fault : {QStringLiteral("BEFORE INSERT ON ECR WHEN (SELECT COUNT(*) FROM ECR)>=2"),
                                 QStringLiteral("BEFORE UPDATE OF DEBIT ON CPT")}) {
        SCOPED_TRACE(fault.toStdString());
        kvbtest::InjectFault(db, fault);
        const kvb::MerusaPosting posting = kvb::PostMerusaFile(file);
        EXPECT_FALSE(posting.posted);
        EXPECT_TRUE(posting.message.startsWith("La comptabilisation n'a pas eu lieu")) << posting.message.toStdString();
        EXPECT_EQ(number("SELECT COUNT(*) FROM ECR"), 0);
        EXPECT_EQ(balance(client), 0);
        EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
        EXPECT_TRUE(QFileInfo::exists(merusaFile()));
    }
    kvbtest::DropFault(db);
    // The same MerusaFile is posted again without a new reading, so a failed posting must leave
    // its rows intact.
    const kvb::MerusaPosting posting = kvb::PostMerusaFile(file);
    ASSERT_TRUE(posting.posted);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=?", {posting.entryNumber}), 3);
}

TEST_F(MerusaImportTest, TheKeyNamesTheFileInsideTheDataFolderOrOnADrive)
{
    kvb::WriteProgramParam("MERUSA", "AUTRE\\FICHIER.TXT");
    // A relative value is taken from the data folder, and its Windows separator is converted.
    EXPECT_EQ(kvb::MerusaImportPath(), platform::MapPath(path("data") + "/AUTRE/FICHIER.TXT"));
    kvb::WriteProgramParam("MERUSA", "");
    MerusaFile file;
    QString refusal;
    EXPECT_EQ(read(file, refusal), MerusaRead::NoPath);
}

TEST_F(MerusaImportTest, TheListPrints59RowsAPageWithCarriedTotals)
{
    kvbtest::StartPrintEngine(path("work"));
    // The header of the list shows a last entry number. A fixed answer is installed for it, and
    // taken out again at the end so that later tests don't inherit it.
    kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(42); });
    MerusaFile file;
    // Each row is worth 1, so a carried total equals the number of rows printed so far: 59, then
    // 118, then 130.
    for (int i = 0; i < 130; ++i)
        file.rows.push_back({fees, "70610000", "70610000 EMOLUMENTS", "0000001", QStringLiteral("LIGNE %1").arg(i), 1});
    kvb::OpenPrintJob("Liste");
    kvb::PrintMerusaList("Liste", file);
    kvb::ClosePrintJob();
    kvbtest::RecordingSink sink;
    kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
    QList<int> rowsPerPage;
    QStringList totals;
    // The finished job is replayed into a sink that records its drawing calls. A page call opens a
    // new counter and must precede any row, since last() needs a non-empty list. Totals are
    // recognised by their text and cut out from between the brackets.
    for (const QString& call : sink.calls) {
        if (call.startsWith("page "))
            rowsPerPage.append(0);
        else if (call.contains("[LIGNE "))
            ++rowsPerPage.last();
        else if (call.contains("[59,00]") || call.contains("[118,00]") || call.contains("[130,00]"))
            totals.append(call.section('[', 1).section(']', 0, 0));
    }
    kvbtest::StopPrintEngine();
    kvb::InstallReportLastEntryNo(nullptr);
    EXPECT_EQ(rowsPerPage, (QList<int>{59, 59, 12}));
    EXPECT_EQ(totals, (QStringList{"59,00", "118,00", "130,00"}));
}

} // namespace
