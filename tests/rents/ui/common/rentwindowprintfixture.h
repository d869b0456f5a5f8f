// The rent windows' fixture with the print engine working in the tree's folder, its print
// dialog answering "PDF", and the texts of the job printed last.
#pragma once

#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/print/printjobfixture.h"
#include "tests/rents/buildinglistfixture.h"
#include "tests/rents/ui/building/fimmfixture.h"

namespace kvbtest {

class RentWindowPrintTest : public FImmTest {
protected:
    void SetUp() override
    {
        FImmTest::SetUp();
        StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallOutputWindows(&output);
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
    }

    void TearDown() override
    {
        kvb::InstallOutputWindows(nullptr);
        kvb::InstallReportLastEntryNo(nullptr);
        StopPrintEngine();
        FImmTest::TearDown();
    }

    QStringList jobTexts() { return PrintedJobTexts(false); }

    RentPrintOutput output;
};

} // namespace kvbtest
