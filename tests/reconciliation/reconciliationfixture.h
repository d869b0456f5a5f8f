// A bank journal (05 on 512000) with posted lines loaded into RBQ, the print engine on the tree's
// working folder with a print dialog answered "PDF", and the office's folders.
#pragma once

#include "accounts/bank/rbqrebuild.h"
#include "core/settings/amountsettings.h"
#include "core/settings/officefolders.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/outputwindows.h"
#include "reconciliation/pointing/pointingsession.h"
#include "tests/accounts/bank/rbqfixture.h"
#include "tests/print/printjobfixture.h"

namespace kvbtest {

class PdfAnswers : public kvb::OutputWindows {
public:
    kvb::PrintDialogReply AskPrintDialog(const QString& title) override
    {
        titles << title;
        return {QStringLiteral("4"), QStringLiteral("1")};
    }
    bool ShowPreview() override { return false; }
    void PrintPagePictures(int, bool, int, int) override {}
    void SavePdf(bool, int, int) override {}
    void SendMail(bool, int, int) override {}
    QStringList titles;
};

class ReconciliationTest : public RbqTest {
protected:
    void SetUp() override
    {
        RbqTest::SetUp();
        StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallOutputWindows(&output);
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
        kvb::InitOfficeFolders();
        client = addAccount(QStringLiteral("411"), QStringLiteral("DUPONT"), QStringLiteral("DUPONT JEAN"));
        bank = addJournal(QStringLiteral("05"), QStringLiteral("512000"), QStringLiteral("BANQUE CDC"));
    }

    void TearDown() override
    {
        kvb::InstallOutputWindows(nullptr);
        kvb::InstallReportLastEntryNo(nullptr);
        StopPrintEngine();
        RbqTest::TearDown();
    }

    // Journal 05's reconciliation, not limited, ordered by piece.
    kvb::PointingSetup setup(double balance = 0) const
    {
        return {.journalCode = QStringLiteral("05"),
                .accountingBalance = balance,
                .lines = {QStringLiteral("SELECT * FROM RBQ WHERE NUMJRL=? ORDER BY PIECE,NUM"), {QStringLiteral("05")}},
                .totals = {QStringLiteral("SELECT PIECE, SUM(MT) AS [TOTALPIECE] FROM RBQ WHERE NUMJRL=? GROUP BY PIECE ORDER BY PIECE"),
                           {QStringLiteral("05")}}};
    }

    // The texts of the current job, as "page x1,top [text]".
    QStringList jobTexts()
    {
        RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }

    // The texts of the current job that hold the words.
    QStringList matchingText(const QString& words)
    {
        QStringList found;
        for (const QString& call : jobTexts()) {
            if (call.contains(words))
                found << call;
        }
        return found;
    }

    PdfAnswers output;
    qint32 bank = 0;
};

} // namespace kvbtest
