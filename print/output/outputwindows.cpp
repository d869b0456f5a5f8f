/*
 * Keeps the one installed set of output windows and falls back on a set whose methods all raise an
 * error, so a print that needs a window stops with a message instead of following a null pointer.
 */
#include "print/output/outputwindows.h"

#include "platform/vb/variant/error.h"

namespace kvb {

namespace {

class NoOutputWindows final : public OutputWindows {
public:
    PrintDialogReply AskPrintDialog(const QString&) override { refuse(); }
    bool ShowPreview() override { refuse(); }
    void PrintPagePictures(int, bool, int, int) override { refuse(); }
    void SavePdf(bool, int, int) override { refuse(); }
    void SendMail(bool, int, int) override { refuse(); }

private:
    // Being noreturn, it lets the methods that answer a value end without a return statement; it
    // must therefore leave by an exception.
    [[noreturn]] static void refuse()
    {
        platform::Raise(platform::err::InvalidProcedureCall,
                        QStringLiteral("L'impression demande une fenêtre, mais les fenêtres d'impression n'ont pas "
                                       "été installées."));
    }
};

OutputWindows* outputwindowsInstalled = nullptr;

} // namespace

void InstallOutputWindows(OutputWindows* windows)
{
    outputwindowsInstalled = windows;
}

OutputWindows& InstalledOutputWindows()
{
    static NoOutputWindows none;
    return outputwindowsInstalled != nullptr ? *outputwindowsInstalled : none;
}

} // namespace kvb
