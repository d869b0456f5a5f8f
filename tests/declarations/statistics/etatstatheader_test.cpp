/*
 * Prints the statistical statement's header twice into a print job and compares the drawing calls
 * played back from it with exact positions and texts. The fixture opens a work database, starts
 * the print engine and stores the three office codes the header shows. One test covers the codes,
 * the page numbers and the period. The other sets a euro switch date and expects the currency
 * after the period.
 */
#include "core/records/prefs/prefs.h"
#include "core/settings/officearea.h"
#include "declarations/statistics/etatstatheader.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/job/format/printjobwriters.h"
#include "tests/print/printjobfixture.h"
#include "tests/schema/schemadbfixture.h"

#include <gtest/gtest.h>

namespace {

// The schema base is set up before the print engine and torn down after it, so the preferences and
// the job folder exist as long as a job may run.
class EtatStatHeader : public kvbtest::SchemaDbTest {
protected:
    void SetUp() override
    {
        SchemaDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::WritePref(kvb::Pref(17), QStringLiteral("75123"));
        kvb::WritePref(kvb::Pref::Crpcen, QStringLiteral("4242"));
        // An empty SIREN still draws its cell: the expected calls hold the label and then a text
        // with nothing between its brackets.
        kvb::WritePref(kvb::Pref::Siren, QString());
    }

    void TearDown() override
    {
        // One test sets this date and the other expects a period without "en EUR", so it is
        // cleared whatever order they run in.
        kvb::SetEuroSwitchDate(QString());
        kvbtest::StopPrintEngine();
        SchemaDbTest::TearDown();
    }

    // Two headers on two pages, as a report of the profession's bodies prints them.
    QStringList printed(int& page)
    {
        kvb::OpenPrintJob(QStringLiteral("Etat"));
        for (int i = 0; i < 2; ++i) {
            kvb::NewPrintPage();
            // The header advances the caller's page counter through the reference and must return
            // 6 both times.
            EXPECT_EQ(kvb::PrintEtatStatHeader(page, QStringLiteral("01/01/2013"), QStringLiteral("31/03/2013")), 6);
            kvb::EndPrintPage();
        }
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }
};

TEST_F(EtatStatHeader, CodesPagesAndPeriod)
{
    int page = 0;
    const QStringList calls = printed(page);
    EXPECT_EQ(page, 2);
    const QStringList expected = {
        "text 260,10,510,27 [ETAT STATISTIQUE] 1",
        "text 10,44,115,61 [Code office CSN : ] 0",
        "text 118,44,268,61 [75123] 0",
        "text 410,44,550,61 [Logiciel de comptabilité : ] 0",
        "text 703,44,753,61 [1/2] 0",
        "text 703,44,753,61 [2/2] 0",
        "text 10,61,135,78 [Code office CRPCEN : ] 0",
        "text 138,61,288,78 [4242] 0",
        "text 10,78,105,95 [N° SIREN office : ] 0",
        "text 108,78,258,95 [] 0",
        "text 260,95,510,112 [Période du : 01.01.2013 au 31.03.2013] 1",
    };
    for (const QString& call : expected)
        EXPECT_TRUE(calls.contains(call)) << call.toStdString() << "\n" << calls.join("\n").toStdString();
    EXPECT_TRUE(calls.contains("font Times New Roman 9 b1 i0 u0"));
}

TEST_F(EtatStatHeader, InEurosAfterTheSwitch)
{
    kvb::SetEuroSwitchDate(QStringLiteral("01/01/2002"));
    int page = 4;
    // The counter goes in at 4, so the first header reads 5/2: the left number follows the caller,
    // the right one is the number of pages in the job.
    const QStringList calls = printed(page);
    EXPECT_TRUE(calls.contains("text 260,95,510,112 [Période du : 01.01.2013 au 31.03.2013 en EUR] 1"));
    EXPECT_TRUE(calls.contains("text 703,44,753,61 [5/2] 0"));
}

} // namespace
