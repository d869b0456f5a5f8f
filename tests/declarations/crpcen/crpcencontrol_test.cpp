// The CRPCEN control over real "Report des taxes" runs: in agreement nothing is listed nor output;
// a posted levy changed by hand is listed with its date and both amounts; a later rate change does
// not flag the runs made before it; 61 lines a page.
#include "declarations/crpcen/crpcencontrol.h"
#include "fees/posting/reporttaxes.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/outputwindows.h"
#include "tests/declarations/pdfoutput.h"
#include "tests/fees/posting/feereportfixture.h"
#include "tests/print/printjobfixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::Pref;

// Posts through the real ReportTaxes, so the control reads genuine entries, while the output
// windows are replaced by a recorder that only notes titles and PDFs.
class CrpcenControl : public kvbtest::FeeReportTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the work folder, the database and the accounts used
        // below belong to it.
        FeeReportTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallOutputWindows(&output);
        // The hook ignores both arguments and answers 1, so no test depends on header entries.
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
    }

    void TearDown() override
    {
        // The installed pointer leads to a member of this fixture, so it must be withdrawn before
        // the fixture is destroyed. The hooks go before the base fixture is taken down.
        kvb::InstallOutputWindows(nullptr);
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        FeeReportTest::TearDown();
    }

    // One run carrying an invoice of fees.
    void postRun(const char* invoice, double fees)
    {
        // The note takes the last four characters of the invoice: "F00013" gives "0013".
        const qint32 note = feeNote(client, QString::fromLatin1(invoice).right(4), "VENTE");
        feeLine(note, QString::fromLatin1(invoice), "70620190", "Emolument", fees);
        ASSERT_TRUE(kvb::ReportTaxes(false));
    }

    // Flattens each row to "report|recomputed|date|posted", so one comparison checks the content,
    // the order and the count together.
    static QStringList shown(const QList<kvb::CrpcenControlRow>& rows)
    {
        QStringList texts;
        for (const kvb::CrpcenControlRow& row : rows)
            texts << QStringLiteral("%1|%2|%3|%4").arg(row.report).arg(row.recomputed).arg(row.date).arg(row.posted);
        return texts;
    }

    kvbtest::PdfOutput output;
};

TEST_F(CrpcenControl, OnlyTheRunsThatDisagree)
{
    postRun("F00013", 1000); // report 13, levy 40
    postRun("F00014", 500);  // report 14, levy 20
    EXPECT_TRUE(kvb::CrpcenControlRows(db).isEmpty());
    kvb::PrintControleCrpcen();
    // The title is recorded even though nothing is output, so it is set before or apart from the
    // decision to print.
    EXPECT_EQ(output.titles, QStringList("Contrôle de la CRPCEN"));
    EXPECT_EQ(output.pdfs, 0) << "all in agreement: no output";

    // The amount 20 singles out the second run's levy, since the first run's is 40. The recomputed
    // side stays at 20 (4 % of 500) and only the posted side moves to 35.
    db.Execute("UPDATE ECR SET MT=35 WHERE MT=20 AND NUMCPT=?", {crpcen4});
    EXPECT_EQ(shown(kvb::CrpcenControlRows(db)), QStringList("14|20|16.03.2026|35"));
    kvb::PrintControleCrpcen();
    EXPECT_EQ(output.pdfs, 1);
}

TEST_F(CrpcenControl, TheRateInForceOnThePostingsDate)
{
    postRun("F00013", 1000);
    // The literal is month first, so the 5 % rate starts on 1 April 2026. The accounting date is
    // then moved past it: a control using the current rate would recompute 50 against the 40
    // posted.
    db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('CRP', '0.05', #04/01/2026#)");
    kvb::WritePref(Pref::DateComptable, QStringLiteral("15/04/2026"));
    EXPECT_TRUE(kvb::CrpcenControlRows(db).isEmpty()) << "posted at 4 %, controlled at 4 %";
}

TEST_F(CrpcenControl, RunsWithoutTheirLevyLineArePassedOver)
{
    postRun("F00013", 1000);
    // With the levy line gone there is no posted amount to compare; the run must not be listed as
    // if 0 had been posted.
    db.Execute("DELETE FROM ECR WHERE NUMCPT=?", {crpcen4});
    EXPECT_TRUE(kvb::CrpcenControlRows(db).isEmpty());
}

TEST_F(CrpcenControl, SixtyOneLinesAPage)
{
    QList<kvb::CrpcenControlRow> rows;
    // One row more than a page holds. The posted amounts run from 41 to 102, all different, so
    // "102,00" identifies row 62 alone.
    for (int i = 1; i <= 62; ++i)
        rows.append({i, 40, QStringLiteral("16.03.2026"), 40.0 + i});
    kvb::OpenPrintJob(QStringLiteral("Contrôle de la CRPCEN"));
    EXPECT_EQ(kvb::PrintCrpcenControlPages(QStringLiteral("Contrôle de la CRPCEN"), rows), 2);
    kvb::ClosePrintJob();
    kvbtest::RecordingSink sink;
    // The job is played back from its file, hence only after it has been closed.
    kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
    QStringList secondPage;
    bool second = false;
    for (const QString& call : sink.calls) {
        // The flag stays set once page 2 begins, so the same text on page 1 would not be
        // collected.
        second = second || call == QLatin1String("page 2");
        if (second && call.startsWith(QLatin1String("text ")) && call.contains(QLatin1String("102,00")))
            secondPage << call;
    }
    ASSERT_EQ(secondPage.size(), 1) << sink.calls.join("\n").toStdString();
    EXPECT_TRUE(secondPage.first().contains(QLatin1String("110"))) << "the first line of its page: "
                                                                  << secondPage.first().toStdString();
}

} // namespace
