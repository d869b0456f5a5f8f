/*
 * Every way out of the print engine that needs a window must raise error 5 with the same French
 * explanation when no windows are installed. The fixture keeps the address of the installed
 * windows, installs null for the test and puts them back afterwards. One table drives the checks,
 * each row calling the engine by a different route.
 */
#include "print/output/outputwindows.h"

#include "platform/vb/variant/error.h"
#include "print/output/dispatch.h"
#include "print/output/pdfoutput.h"
#include "print/output/printoutput.h"
#include "print/output/printoutputrequests.h"
#include "tests/print/printjobfixture.h"

#include <functional>

namespace {

// The engine with its windows taken away, as a program that never installed them.
class NoOutputWindowsTest : public kvbtest::PrintJobTest {
protected:
    void SetUp() override
    {
        PrintJobTest::SetUp();
        installed_ = &kvb::InstalledOutputWindows();
        kvb::InstallOutputWindows(nullptr);
    }

    void TearDown() override
    {
        kvb::InstallOutputWindows(installed_);
        // A call that raises may leave its request flag set, so both shared states go back to
        // their defaults for later tests.
        kvb::OutputRequests() = kvb::PrintOutputRequests{};
        kvb::Print2Pdf() = kvb::Print2PdfState{};
        PrintJobTest::TearDown();
    }

private:
    kvb::OutputWindows* installed_ = nullptr;
};

TEST_F(NoOutputWindowsTest, AnOutputThatNeedsAWindowRaisesError5SayingWhy)
{
    struct Case {
        const char* output;
        std::function<void()> call;
    };
    // The last three rows make the same call, and just the flag set beforehand decides which
    // window is wanted.
    const Case cases[] = {
        {"print dialog",
         [] {
             kvb::PrintDialogAnswer answer;
             kvb::ShowPrintDialog(QStringLiteral("Relevé"), answer);
         }},
        {"preview", [] { kvb::DispatchPrintJob(true, 1, true, 0, 0); }},
        {"PDF",
         [] {
             kvb::OutputRequests().PdfRequested = true;
             kvb::OutputPrintJob(1, true, 0, 0);
         }},
        {"e-mail",
         [] {
             kvb::OutputRequests().MailRequested = true;
             kvb::OutputPrintJob(1, true, 0, 0);
         }},
        {"page pictures",
         [] {
             kvb::Print2Pdf().Print2PdfMode = true;
             kvb::OutputPrintJob(1, true, 0, 0);
         }},
    };
    for (const Case& c : cases) {
        // Without this reset the PDF flag would still be set in the e-mail row. As the expected
        // error is the same, the wrong route could pass unnoticed.
        kvb::OutputRequests() = kvb::PrintOutputRequests{};
        kvb::Print2Pdf() = kvb::Print2PdfState{};
        // Zero is not the expected number, so a call that returns without raising fails here.
        int number = 0;
        QString told;
        try {
            c.call();
        } catch (const platform::Error& error) {
            number = error.number();
            told = error.description();
        }
        EXPECT_EQ(number, platform::err::InvalidProcedureCall) << c.output;
        EXPECT_EQ(told, QStringLiteral("L'impression demande une fenêtre, mais les fenêtres d'impression n'ont pas "
                                       "été installées."))
            << c.output;
    }
}

} // namespace
