// The printed directory read back from the records of its job: the places of a sheet's lines, two
// sheets a page, the remarks cut to seven lines.
#include "accounts/parties/directory/tierssheetprint.h"
#include "core/records/prefs/prefs.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/printjobfixture.h"

#include <gtest/gtest.h>

namespace {

// Prints through the real job engine into a work folder, then plays the job into a recording sink,
// so the tests compare drawing calls as text.
class TiersSheetPrint : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        // Replaces the lookup of the last entry number with a fixed 1, so the page header does not
        // depend on entries in the test database.
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        kvb::WritePref(kvb::Pref::DateComptable, "15/03/2024");
        // The only category, so it takes number 1, the value the tests pass as numCat. Passing 0
        // means no category.
        db.Execute("INSERT INTO CATTIERS (LIB) VALUES ('Fournisseur')");
    }
    // Undoes SetUp in reverse. The lookup is cleared so that it does not outlast this fixture, and
    // the base fixture goes last.
    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        AccountsDbTest::TearDown();
    }
    // Adds a third party and returns its number. The name is the code plus " SARL", so the two can
    // be told apart on the sheet. BQ_BENEF has spaces around it on purpose, as the sheet must show
    // [MARTIN] without them.
    qint32 addTiers(const QString& ref, int numCat, int d2, const QString& remarks = QString())
    {
        db.Execute("INSERT INTO TIERS (REF, ADR1, ADR2, CP, LOC, NUMCAT, D2, DIVERS, BQ_CDBQ, BQ_CP, BQ_LOC, BQ_BENEF) "
                   "VALUES (?, ?, '3 RUE HAUTE', '44000', 'NANTES', ?, ?, ?, '30002', '44000', 'NANTES', ' MARTIN ')",
                   {ref, ref + QStringLiteral(" SARL"), numCat, d2, remarks});
        // The row just inserted has the highest number, so MAX(NUM) finds it.
        platform::db::Recordset rs = db.OpenRecordset("SELECT MAX(NUM) AS LAST FROM TIERS");
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        return num;
    }
    // Every call the job's player makes, in drawing order.
    static QStringList printed(const QList<qint32>& nums)
    {
        // The job must be closed before it is played, because PlayPrintJob reads back the file at
        // JobPath.
        kvb::OpenPrintJob(QStringLiteral("Annuaire des tiers"));
        kvb::PrintTiersSheets(nums);
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }
    // Keeps the calls that begin with the given text, in drawing order; the list is empty when
    // none does.
    static QStringList matching(const QStringList& calls, const QString& start)
    {
        QStringList found;
        for (const QString& call : calls)
            if (call.startsWith(start))
                found << call;
        return found;
    }
};

TEST_F(TiersSheetPrint, ThreeThirdPartiesFillTwoPagesEachUnderItsHeader)
{
    // The elements of a braced list are evaluated from left to right, so the three rows are
    // inserted in the order they are printed.
    const QStringList calls = printed({addTiers("ALPHA", 1, 1), addTiers("BETA", 1, 0), addTiers("GAMMA", 1, 0)});
    EXPECT_EQ(matching(calls, "page "), QStringList({"page 1", "page 2"}));
    EXPECT_EQ(matching(calls, "end "), QStringList({"end 1", "end 2"}));
    EXPECT_EQ(matching(calls, "text").filter("[Annuaire des TIERS]").size(), 2) << "the header on each page";
    QStringList sheets; // the header draws frames of its own
    for (const QString& frame : matching(calls, "frame 10,")) {
        // mid(6) drops the word "frame " and leaves left, top, right, bottom. For 10,82,735,432
        // the height is 432 - 82 = 350, which is how a sheet's frame is told from the header's.
        const QStringList corners = frame.mid(6).split(u',');
        if (corners.value(3).toInt() - corners.value(1).toInt() == 350)
            sheets << frame;
    }
    // A line is 14 units high, so the second sheet lies 27 × 14 = 378 lower: 82 becomes 460.
    EXPECT_EQ(sheets.join(u'|'), "frame 10,82,735,432|frame 10,460,735,810|frame 10,82,735,432")
        << "the second sheet from line 27";
    // Positions in the call list serve as the order of drawing. GAMMA has the coordinates of a
    // first sheet, so only its place after "page 2" shows that it is on the new page. A missing
    // text gives -1 and fails as well.
    const qsizetype secondPage = calls.indexOf("page 2");
    EXPECT_GT(calls.indexOf("text 98,474,448,488 [BETA] 0"), 0) << "line 27 spans 474 to 488";
    EXPECT_GT(calls.indexOf("text 98,96,448,110 [GAMMA] 0"), secondPage);
}

TEST_F(TiersSheetPrint, TheLinesOfASheetStandAtTheirPlaces)
{
    const QStringList calls = printed({addTiers("ALPHA", 1, 1)});
    // The four numbers are left, top, right and bottom. Text lines are 14 high, and the town at
    // 180 leaves one line free below the address line that ends at 166. The town has two spaces
    // after the postcode in the address, but one in the bank block.
    const char* const expected[] = {
        "text 15,96,95,110 [Code : ] 0",
        "text 15,110,95,124 [Catégorie : ] 0",
        "text 98,110,298,124 [Fournisseur] 0",
        "text 398,110,448,124 [DAS2 : ] 0",
        "text 451,110,801,124 [Oui] 0",
        "line 15,131,730,131",
        "text 98,138,448,152 [ALPHA SARL] 0",
        "text 98,152,448,166 [3 RUE HAUTE] 0",
        "text 98,180,448,194 [44000  NANTES] 0",
        "line 15,257,730,257",
        "line 15,285,730,285",
        "line 15,327,730,327",
        "text 15,334,105,348 [Code banque : ] 0",
        "text 108,334,158,348 [30002] 0",
        "text 451,334,531,348 [Remarques : ] 0",
        "text 15,348,135,362 [Numéro de compte : ] 0",
        "text 238,348,288,362 [Clé :] 0",
        "text 98,390,298,404 [44000 NANTES] 0",
        "text 98,404,298,418 [MARTIN] 0",
    };
    // Only presence is checked, not order, so the sheet may draw its parts in another sequence.
    for (const char* line : expected)
        EXPECT_TRUE(calls.contains(QString::fromUtf8(line))) << line;
}

TEST_F(TiersSheetPrint, WithoutCategoryOrDas2TheSheetSaysSoAndRemarksStopAtSevenLines)
{
    QStringList words;
    // The remarks are numbered so that the text shows where the cut fell.
    for (int i = 1; i <= 10; ++i)
        words << QStringLiteral("Remarque numéro %1 assez longue pour remplir sa ligne").arg(i);
    const QStringList calls = printed({addTiers("DELTA", 0, 0, words.join(u' '))});
    EXPECT_TRUE(calls.contains("text 98,110,298,124 [] 0")) << "a blank category";
    EXPECT_TRUE(calls.contains("text 451,110,801,124 [Non] 0"));
    // The remarks box runs from 334 to 432, which is 98 units or seven lines of 14.
    const QStringList remarks = matching(calls, "text 534,334,734,432 [");
    ASSERT_EQ(remarks.size(), 1);
    // Six line breaks separate seven lines.
    EXPECT_EQ(remarks.first().count(QStringLiteral("\r\n")), 6) << "seven lines";
    // The space after the 1 matters: without it, "numéro 10" would match too.
    EXPECT_TRUE(remarks.first().contains(QStringLiteral("Remarque numéro 1 ")));
    EXPECT_FALSE(remarks.first().contains(QStringLiteral("numéro 10")));
}

TEST_F(TiersSheetPrint, ANumberNotInTheDirectoryDrawsNothing)
{
    // ImprFicheTiers draws one sheet on a page that is already open, so the test starts and ends
    // the page itself instead of using printed().
    kvb::OpenPrintJob(QStringLiteral("Annuaire des tiers"));
    kvb::NewPrintPage();
    kvb::ImprFicheTiers(999, kvb::TiersSheetFirstTop, 1);
    kvb::EndPrintPage();
    kvb::ClosePrintJob();
    kvbtest::RecordingSink sink;
    kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
    // The page's own start and end are the only calls left, so not even the frame of an unknown
    // number is drawn.
    EXPECT_EQ(sink.calls, QStringList({"page 1", "end 1"}));
}

} // namespace
