// The printed list of the CDC interest distribution: its columns, colours, total and page breaks,
// and the PDF kept in the VORELI records.
#include "entry/deposit/interest/cdcinterestprint.h"
#include "print/job/format/printjobplayer.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/entry/deposit/interest/cdcinterestfixture.h"
#include "tests/print/printjobfixture.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Prints through the real print engine into a work folder and reads the job back as text, one
// string per drawing call, so that positions, fonts and colours can be compared without a printer.
class CdcInterestPrintTest : public kvbtest::CdcInterestOffice {
protected:
    void SetUp() override
    {
        kvbtest::CdcInterestOffice::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        // A fixed answer of 0, so that the printed reports do not depend on the entries in the
        // database.
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(0); });
        // Outside the new-DO mode the grid is the known one of three rows: 7,31, 24,38 and 7,31.
        kvb::WritePref(kvb::Pref::PeriodeNouveauDo, QStringLiteral("0"));
    }

    // Undone in the reverse order of SetUp. The installed function is global and would otherwise
    // stay in place for later tests.
    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        kvbtest::CdcInterestOffice::TearDown();
    }

    // Replays the job file the engine currently points to, so it shows the latest print and has to
    // be called after it.
    static QStringList calls()
    {
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }
};

TEST_F(CdcInterestPrintTest, RowsColoursAndTotal)
{
    const kvb::CdcInterestGrid grid = kvb::CalculCdcInterest(request(39));
    kvb::PrintCdcInterest(grid, request(39));
    // Joined with line breaks so that one search can span consecutive calls; the checks on the red
    // row and on the total's rule rely on this.
    const QString printed = calls().join('\n');
    EXPECT_TRUE(printed.contains("[Répartition des intérêts]")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("[01.01.2026 - 31.01.2026 - A répartir : 39,00]"));
    EXPECT_TRUE(printed.contains("text 10,103,260,117 [COMPTE] 0")) << "headings on line 1";
    EXPECT_TRUE(printed.contains("text 630,103,730,117 [INTERET] 2"));
    EXPECT_TRUE(printed.contains("text 10,131,260,145 [4119-000801 ARNAUD] 0")) << "rows from line 3";
    EXPECT_TRUE(printed.contains("text 410,131,470,145 [01/01/2026] 1"));
    EXPECT_TRUE(printed.contains("text 630,145,730,159 [24,38] 2"));
    EXPECT_TRUE(printed.contains("color ff\nfont Arial 8 b0 i0 u0\ntext 10,159,260,173 [4119-000802 BLANC]"))
        << "the settled account in red";
    // The three rows start at 131, 145 and 159, so the total follows at 173.
    EXPECT_TRUE(printed.contains("line 630,168,730,168\ntext 630,173,730,187 [39,00] 2")) << "the total under a rule";
}

TEST_F(CdcInterestPrintTest, PagesEndAfterLine60)
{
    kvb::CdcInterestGrid grid;
    // Built by hand, as only the number of rows matters. Each has a share of 1, which makes the
    // total 70, and its index in the account text, which shows where the page breaks.
    for (int i = 0; i < 70; ++i)
        grid.rows.append({i + 1, QStringLiteral("%1 CLIENT").arg(i, 6, 10, QChar(u'0')), 10, QString(),
                          {QDate(2026, 1, 1), QDate(2026, 1, 31), 10, 300}, false, false, false, true, 1});
    kvb::PrintCdcInterest(grid, request(70));
    const QStringList printed = calls();
    EXPECT_EQ(printed.filter(QRegularExpression("^page ")).size(), 2);
    // One line per row over both pages: none lost or printed twice at the break.
    EXPECT_EQ(printed.filter("[4119-").size(), 70);
    EXPECT_TRUE(printed.join('\n').contains("text 10,929,260,943 [4119-000057 CLIENT]")) << "line 60 ends the first page";
    EXPECT_TRUE(printed.join('\n').contains("text 10,131,260,145 [4119-000058 CLIENT]"));
    EXPECT_TRUE(printed.join('\n').contains("[70,00] 2"));
}

TEST_F(CdcInterestPrintTest, KeptAsPdfInTheVoreliRecords)
{
    // Differs from the period's dates, so the 20260205 expected at the start of the file name can
    // only come from this preference.
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("05/02/2026"));
    const QString written = kvb::WriteCdcInterestPdf(kvb::CalculCdcInterest(request(39)), request(39));
    EXPECT_TRUE(written.endsWith(" - REPART. INTERETS.PDF"));
    const QStringList made = QDir(path(QStringLiteral("data/EDI-LOG/VORELI"))).entryList(QDir::Files);
    // Exactly one file: the printing must leave nothing else in the records folder.
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made.first().startsWith("20260205-")) << made.first().toStdString();
    EXPECT_TRUE(made.first().endsWith(" - REPART. INTERETS.PDF"));
    EXPECT_GT(QFileInfo(path("data/EDI-LOG/VORELI/" + made.first())).size(), 0);
}

} // namespace
