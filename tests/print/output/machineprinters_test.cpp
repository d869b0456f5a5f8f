/*
 * With no machine printers installed, these checks expect an empty printer list, a choice that
 * returns 0 and a dispatch that returns false. SetUp swaps the installed printers for a null
 * pointer and TearDown puts them back before the base fixture goes down.
 */
#include "print/output/machineprinters.h"

#include "print/output/dispatch.h"
#include "tests/print/dispatchfixture.h"

namespace {

// The desk of PaperTest with the machine's printers taken away, as a program that never
// installed them.
class NoMachinePrintersTest : public kvbtest::PaperTest {
protected:
    void SetUp() override
    {
        PaperTest::SetUp();
        writeJob(1);
        // The address must be taken before null is installed, or TearDown would have nothing to
        // restore.
        installed_ = &kvb::InstalledMachinePrinters();
        kvb::InstallMachinePrinters(nullptr);
        kvb::PrintJobEngine().PrinterDeviceName.clear();
    }

    void TearDown() override
    {
        kvb::InstallMachinePrinters(installed_);
        PaperTest::TearDown();
    }

private:
    kvb::MachinePrinters* installed_ = nullptr;
};

TEST_F(NoMachinePrintersTest, NoPrinterIsListedOrChosenAndPrintingSendsNothing)
{
    EXPECT_TRUE(kvb::SystemPrinterNames().isEmpty());
    EXPECT_EQ(kvb::SetDefaultPrinter(QStringLiteral("Laser")), 0);
    EXPECT_EQ(kvb::CurrentPrinterDeviceName(), QString());

    kvb::PrintJobEngine().JobOutputDone = false;
    EXPECT_FALSE(kvb::DispatchPrintJob(false, 1, true, 0, 0));
    EXPECT_EQ(documents(), 0);
    EXPECT_FALSE(kvb::PrintJobEngine().JobOutputDone);
}

} // namespace
