// The print dialog answered "PDF" (or cancelled), with the titles it was asked for and the PDFs
// written, for the tests of the declarations' prints.
#pragma once

#include "print/output/outputwindows.h"

#include <QStringList>

namespace kvbtest {

class PdfOutput : public kvb::OutputWindows {
public:
    kvb::PrintDialogReply AskPrintDialog(const QString& title) override
    {
        titles << title;
        // "2" is the dialog's "Annuler", "4" its PDF.
        return {cancel ? QStringLiteral("2") : QStringLiteral("4"), QStringLiteral("1")};
    }
    bool ShowPreview() override { return false; }
    void PrintPagePictures(int, bool, int, int) override {}
    void SavePdf(bool, int, int) override { ++pdfs; }
    void SendMail(bool, int, int) override {}

    QStringList titles;
    int pdfs = 0;
    bool cancel = false;
};

} // namespace kvbtest
