#include "print/job/outputs/closingarchive.h"

#include "core/settings/knownfolders.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "tests/core/maindbfixture.h"
#include "tests/print/printjobfixture.h"

namespace {

using kvb::Pref;

class ClosingArchiveTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        PutPref(db, Pref::IntituleEtude, QStringLiteral("Etude Durand"));
        PutPref(db, Pref::DateComptable, QStringLiteral("31/12/2026"));
        PutPref(db, Pref::Crpcen, QStringLiteral("12345"));
        db.Execute("CREATE TABLE CPT (NUM LONG, CLASSE TEXT(10), NCPT TEXT(20), LIB TEXT(60), AFF TEXT(20), "
                   "CREDIT DOUBLE, DEBIT DOUBLE)");
        db.Execute("INSERT INTO CPT VALUES (12, '4110 ', 'DUPONT', 'Dupont Jean', 'VENTE', 1500.254, 265.68)");
        ASSERT_TRUE(kvb::InstallArchiveIndexDb(path(QStringLiteral("data"))));
    }

    void TearDown() override
    {
        if (kvb::ArchiveIndexOpen())
            kvb::CloseArchiveIndex();
        kvb::SetArchiveIndexEnabled(false);
        kvbtest::StopPrintEngine();
        MainDbTest::TearDown();
    }

    static void page()
    {
        kvb::NewPrintPage();
        kvb::EndPrintPage();
    }

    // The rows of a table of PLA.GED, one text per row, fields joined by "|".
    QStringList rows(const QString& table, const QStringList& fields, const QString& order) const
    {
        platform::db::Database index = platform::db::Database::Open(path(QStringLiteral("data/PLA.GED")));
        platform::db::Recordset rs = index.OpenRecordset("SELECT * FROM [" + table + "] ORDER BY " + order);
        QStringList all;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList values;
            for (const QString& field : fields)
                values.append(platform::CStr(rs.Value(field)));
            all.append(values.join(u'|'));
        }
        rs.Close();
        index.Close();
        return all;
    }
};

TEST_F(ClosingArchiveTest, AnIndexAlreadyThereIsKept)
{
    platform::db::Database index = platform::db::Database::Open(path(QStringLiteral("data/PLA.GED")));
    index.Execute("INSERT INTO PARAM (NUM, PARAM) VALUES (1, 'Clôture 2025')");
    index.Close();
    EXPECT_TRUE(kvb::InstallArchiveIndexDb(path(QStringLiteral("data"))));
    EXPECT_EQ(rows(QStringLiteral("PARAM"), {QStringLiteral("PARAM")}, QStringLiteral("NUM")),
              QStringList{QStringLiteral("Clôture 2025")});
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/PLA.GED.new"))));
}

TEST_F(ClosingArchiveTest, OffEverythingDoesNothing)
{
    kvb::OpenPrintJob(QStringLiteral("Clôture"));
    kvb::OpenArchiveIndex(QStringLiteral("Archive"));
    kvb::BeginArchiveTocChapter(QStringLiteral("Journaux"));
    kvb::BeginArchiveTocDoc(QStringLiteral("Journal"));
    kvb::EndArchiveTocDoc();
    kvb::CloseArchiveIndex();
    kvb::ClosePrintJob();
    EXPECT_FALSE(kvb::ArchiveIndexOpen());
    EXPECT_EQ(kvb::ReadPrintJobFileHeader(kvb::PrintJobEngine().JobPath).PageCount, 0);
    EXPECT_TRUE(rows(QStringLiteral("PARAM"), {QStringLiteral("NUM")}, QStringLiteral("NUM")).isEmpty());
}

TEST_F(ClosingArchiveTest, ChaptersDocumentsAndAccountsAreIndexedByPage)
{
    kvb::SetArchiveIndexEnabled(true);
    kvb::OpenPrintJob(QStringLiteral("Clôture"));
    kvb::OpenArchiveIndex(QStringLiteral("Archive 2026"));       // title page: 1
    kvb::BeginArchiveTocChapter(QStringLiteral("Journaux"));     // chapter 1, title page 2
    kvb::NewPrintPage();                                         // 3
    kvb::BeginArchiveTocDoc(QStringLiteral("Journal 01"));       // document 2
    kvb::EndPrintPage();
    kvb::EndArchiveTocDoc();
    kvb::NewPrintPage();                                         // 4
    kvb::BeginArchiveTocDoc(QStringLiteral("Journal 02"));       // document 3
    platform::db::Recordset account = db.OpenRecordset(QStringLiteral("SELECT * FROM CPT"));
    kvb::SetArchiveIndexCpt(account);
    kvb::EndPrintPage();
    page();                                                      // 5
    kvb::WriteArchiveIndexEntry();
    kvb::WriteArchiveIndexEntry(); // the keys are gone: nothing more
    kvb::EndArchiveTocDoc();
    kvb::EndArchiveTocChapter();
    kvb::NewPrintPage();                                         // 6
    kvb::BeginArchiveTocDoc(QStringLiteral("Balance"));          // document 4, outside a chapter
    kvb::EndPrintPage();
    kvb::EndArchiveTocDoc();
    kvb::CloseArchiveIndex();
    kvb::ClosePrintJob();
    account.Close();
    EXPECT_FALSE(kvb::ArchiveIndexOpen());

    const QStringList toc = rows(QStringLiteral("TOC"),
                                 {QStringLiteral("NOMDOC"), QStringLiteral("NUMDOC"), QStringLiteral("NIVEAU"),
                                  QStringLiteral("PARENT"), QStringLiteral("NBRPAGE"), QStringLiteral("PAGEDEB"),
                                  QStringLiteral("PAGEFIN")},
                                 QStringLiteral("NUMDOC"));
    EXPECT_EQ(toc, (QStringList{QStringLiteral("Archive 2026|0|1|1|6|1|6"), QStringLiteral("Journaux|1|2|1|4|2|5"),
                                QStringLiteral("Journal 01|2|3|0|1|3|3"), QStringLiteral("Journal 02|3|3|0|2|4|5"),
                                QStringLiteral("Balance|4|2|0|1|6|6")}));
    const QStringList index = rows(QStringLiteral("INDEX"),
                                   {QStringLiteral("NUMDOC"), QStringLiteral("KEY1"), QStringLiteral("KEY2"),
                                    QStringLiteral("KEY3"), QStringLiteral("PAGEDEB"), QStringLiteral("PAGEFIN")},
                                   QStringLiteral("NUMDOC"));
    EXPECT_EQ(index, QStringList{QStringLiteral("3|4110DUPONT|Dupont Jean|VENTE|4|5")});
    platform::db::Database pla = platform::db::Database::Open(path(QStringLiteral("data/PLA.GED")));
    platform::db::Recordset amount = pla.OpenRecordset(QStringLiteral("SELECT DBL1 FROM [INDEX]"));
    EXPECT_DOUBLE_EQ(amount.Value(u"DBL1").number(), 1234.57); // as the balance is shown
    amount.Close();
    pla.Close();
    EXPECT_EQ(rows(QStringLiteral("PARAM"), {QStringLiteral("NUM"), QStringLiteral("PARAM")}, QStringLiteral("NUM")),
              (QStringList{QStringLiteral("1|Archive 2026"), QStringLiteral("2|31/12/2026")}));
}

TEST_F(ClosingArchiveTest, TitlePagesCarryTheOfficeOrTheTitleAlone)
{
    kvb::SetArchiveIndexEnabled(true);
    kvb::OpenPrintJob(QStringLiteral("Clôture"));
    kvb::OpenArchiveIndex(QStringLiteral("Archive 2026"));
    kvb::BeginArchiveTocChapter(QStringLiteral("Journaux"));
    kvb::EndArchiveTocChapter();
    kvb::CloseArchiveIndex();
    kvb::ClosePrintJob();

    kvbtest::RecordingSink office;
    kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, office, 1, 1);
    const QString officePage = office.calls.join(u'\n');
    EXPECT_TRUE(officePage.contains(QStringLiteral("text 10,300,725,316 [Etude Durand] 1"))) << officePage.toStdString();
    EXPECT_TRUE(officePage.contains(QStringLiteral("[N° CRPCEN : 12345] 17")));
    EXPECT_TRUE(officePage.contains(QStringLiteral("text 10,376,725,424 [ARCHIVE 2026] 17")));
    EXPECT_TRUE(officePage.contains(QStringLiteral("[Support réalisé par : WEX TALVO] 17")));
    EXPECT_TRUE(officePage.contains(QStringLiteral("[Logiciel de consultation et d'édition du CD-ROM : TALVO Ormelis] 17")));

    kvbtest::RecordingSink chapter;
    kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, chapter, 2, 2);
    const QString chapterPage = chapter.calls.join(u'\n');
    EXPECT_TRUE(chapterPage.contains(QStringLiteral("text 10,336,725,384 [Journaux] 17"))) << chapterPage.toStdString();
    EXPECT_FALSE(chapterPage.contains(QStringLiteral("CRPCEN")));
}

} // namespace
