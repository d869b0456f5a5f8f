// The printed schedule: each invoice with its credit notes and their net, the grand total with
// its count, and the page broken before an invoice past line 62.
#include "entry/schedule/scheduleprint.h"
#include "print/job/format/printjobplayer.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/entry/schedule/scheduleoffice.h"
#include "tests/print/printjobfixture.h"

#include <gtest/gtest.h>

namespace {

class SchedulePrint : public kvbtest::ScheduleOffice<kvbtest::PostingDbTest> {
protected:
    void SetUp() override
    {
        ScheduleOffice::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(0); });
    }

    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        ScheduleOffice::TearDown();
    }

    static QString printed()
    {
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls.filter(QStringLiteral("text ")).join('\n');
    }
};

TEST_F(SchedulePrint, InvoicesComeWithTheirCreditNotesNetAndTheGrandTotal)
{
    const qint32 edfInvoice = invoice(edf, "L", "10/04/2026", 1000, "RGLT EDF");
    creditNote(edfInvoice, edf, -200, "RGLT AVOIR EDF");
    creditNote(edfInvoice, edf, -300, "RGLT AVOIR 2");
    invoice(orange, "V", "12/04/2026", 80, "RGLT ORANGE");
    ASSERT_TRUE(kvb::PrintEchFact("ECHÉANCIER DES FACTURES PAR 'ECHÉANCE'", "",
                                  kvb::LoadScheduleLines("", kvb::ScheduleSort::DueDate)));
    const QString text = printed();
    EXPECT_TRUE(text.contains("[01.03.2026]")) << text.toStdString();
    EXPECT_TRUE(text.contains("[000007]"));
    EXPECT_TRUE(text.contains("[10/04/2026]"));
    EXPECT_TRUE(text.contains("[40100000 EDF]"));
    EXPECT_TRUE(text.contains("[RGLT AVOIR 2")) << "the label wrapped in its column";
    EXPECT_TRUE(text.contains("[500,00] 2")) << "the invoice's net";
    EXPECT_TRUE(text.contains("[580,00] 2")) << "the grand total";
    EXPECT_TRUE(text.contains(QStringLiteral("[2 FACTURE(S) AVEC 2 AVOIR(S) POUR UN TOTAL DE\u00a0\u00a0\u00a0] 2")));
    EXPECT_TRUE(text.contains("[COMPTE ]"));
}

TEST_F(SchedulePrint, APagePastLine62EndsBeforeTheNextInvoice)
{
    for (int i = 0; i < 70; ++i)
        invoice(edf, "L", "10/04/2026", 10 + i);
    ASSERT_TRUE(kvb::PrintEchFact("LISTE", "FOURNISSEUR : EDF", kvb::LoadScheduleLines("", kvb::ScheduleSort::DueDate)));
    EXPECT_EQ(kvb::ReadPrintJobFileHeader(kvb::PrintJobEngine().JobPath).PageCount, 2);
    EXPECT_FALSE(kvb::PrintEchFact("LISTE", "", {})) << "no invoice, no page";
}

} // namespace
