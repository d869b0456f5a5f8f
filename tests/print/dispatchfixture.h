// The output stage on a desk without paper: an accounting database, the print engine on a fresh
// working folder, and a printer "Laser" whose every document is written as a PDF file of the
// tree, so that a test counts the pages that went to "paper".
#pragma once

#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/output/machineprinters.h"
#include "print/ui/output/printoutputprinter.h"
#include "print/output/printoutputrequests.h"
#include "print/ui/output/prprogress.h"
#include "tests/core/maindbfixture.h"
#include "tests/print/printjobfixture.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

#include <memory>

namespace kvbtest {

class PaperTest : public MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        StartPrintEngine(path(QStringLiteral("work")));
        kvb::OutputRequests() = kvb::PrintOutputRequests{};
        QDir().mkpath(path(QStringLiteral("paper")));
        printers_ = std::make_unique<kvb::ScopedPrinterSetup>(
            QStringList{QStringLiteral("Laser")}, [this](const QString& name) {
                auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
                printer->setPrinterName(name);
                printer->setOutputFormat(QPrinter::PdfFormat);
                printer->setOutputFileName(path(QStringLiteral("paper/%1.pdf").arg(++documents_)));
                return printer;
            });
        kvb::SetDefaultPrinter(QStringLiteral("Laser"));
    }

    void TearDown() override
    {
        if (kvb::PrProgress* left = kvb::LoadedPrProgress())
            left->Unload();
        printers_.reset();
        kvb::OutputRequests() = kvb::PrintOutputRequests{};
        StopPrintEngine();
        MainDbTest::TearDown();
    }

    // A closed job of `pages` pages, each holding the text "page <n>".
    void writeJob(int pages, const QString& title = QStringLiteral("Grand livre"))
    {
        kvb::OpenPrintJob(title);
        kvb::AddPrintJobSection(QStringLiteral("Début"));
        for (int n = 1; n <= pages; ++n) {
            kvb::NewPrintPage();
            kvb::PrintJobText({10, 10, 200, 30}, QStringLiteral("page %1").arg(n), 0);
            kvb::EndPrintPage();
        }
        kvb::ClosePrintJob();
    }

    // Documents sent to the printer so far.
    int documents() const { return documents_; }

    // Pages of the n-th document sent to the printer; -1 when it was not written.
    int paperPages(int n) const
    {
        QFile pdf(path(QStringLiteral("paper/%1.pdf").arg(n)));
        if (!pdf.open(QIODevice::ReadOnly))
            return -1;
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
        return int(QString::fromLatin1(pdf.readAll()).count(page));
    }

    QString jobPath() const { return kvb::PrintJobEngine().JobPath; }

private:
    std::unique_ptr<kvb::ScopedPrinterSetup> printers_;
    int documents_ = 0;
};

} // namespace kvbtest
