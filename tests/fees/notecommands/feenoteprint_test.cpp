// The print run of a fee note: statements per copy, invoices and their duplicates, the chart page.
#include "fees/notecommands/feenoteprint.h"
#include "platform/uiservices/msgbox.h"
#include "core/settings/programini.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/output/outputwindows.h"
#include "tests/fees/saving/feesavefixture.h"
#include "tests/support/dialogscript.h"

#include <QImage>
#include <algorithm>

namespace {

using kvb::FeeCol;

class PrintingOutputWindows : public kvb::OutputWindows {
public:
    kvb::PrintDialogReply AskPrintDialog(const QString& title) override
    {
        titles << title;
        return {answers.isEmpty() ? QStringLiteral("0") : answers.takeFirst(), QStringLiteral("1")};
    }
    bool ShowPreview() override { return false; }
    void PrintPagePictures(int, bool, int, int) override {}
    void SavePdf(bool, int, int) override {}
    void SendMail(bool, int, int) override {}
    QStringList titles;
    QStringList answers;
};

class FeeNotePrintTest : public kvbtest::FeeSaveTest {
protected:
    void SetUp() override
    {
        FeeSaveTest::SetUp();
        kvb::InstallOutputWindows(&windows);
        db.Execute("CREATE TABLE CPT (NUM COUNTER, NCPT TEXT(8))");
        db.Execute("CREATE INDEX NUM ON CPT(NUM) WITH PRIMARY");
        PutPref(db, kvb::Pref::DateBasculementEuro, QStringLiteral("01/01/2002"));
        ids.num = 7;
        ids.number = QStringLiteral("1234");
        ids.object = QStringLiteral("VENTE DUPONT");
        window.save = [this] {
            ++saves;
            return true;
        };
        window.drawPie = [this](const QString& data) {
            chartData = data;
            const QString picture = path(QStringLiteral("chart.bmp"));
            QImage(120, 80, QImage::Format_RGB32).save(picture, "BMP");
            return picture;
        };
    }
    void TearDown() override
    {
        kvb::InstallOutputWindows(nullptr);
        FeeSaveTest::TearDown();
    }

    PrintingOutputWindows windows;
    kvb::FeeNotePrintNote ids;
    kvb::FeeNotePrintWindow window;
    int saves = 0;
    QString chartData;
};

TEST_F(FeeNotePrintTest, TwoCopiesTheInvoicesAChartPageAndTheWaitingListEmptied)
{
    kvbtest::DialogScript dialogs;
    Amount("70620100", "-50,00");
    Amount("70611000", "200,00");
    Amount("44571000", "30,00");
    Amount("44220000", "100,00");
    db.Execute("INSERT INTO FACTMP (NUMFAC, NUMJTX) VALUES ('F00012', 7)");
    db.Execute("INSERT INTO FACTMP (NUMFAC, NUMJTX) VALUES ('F00013', 7)");
    kvb::FeeNotePrintOptions options;
    options.provisional = true;
    options.copies = 2;
    options.chart = true;
    options.invoiceItems = QStringList{"Tous les duplicatas", "F00003 (15/12/2001)", "F00011 (10/02/2022)", "F00012 (15/03/2022)",
                                       "F00013 (16/03/2022)"};
    options.selectedInvoices = {0};
    options.accountStatement = true;
    ids.client = 5;
    kvb::WriteProgramParam(QStringLiteral("VISU_ARCHIVE"), QStringLiteral("1"));
    QStringList accountPrints;
    kvb::PrintJobAttachments().PrintCptStatement = [&](qint32 num, bool archive, bool statement, double) {
        accountPrints << QStringLiteral("%1|%2|%3").arg(num).arg(archive).arg(statement);
        kvb::NewPrintPage();
        kvb::EndPrintPage();
    };
    dialogs.AnswerMsgBox(platform::ui::vbOK, u"La facture ou note de crédit n°F00003 (15/12/2001) est en francs et ne peut être "
                                              "ré-imprimée qu'à partir de l'exercice antérieur au 01/01/2002."_qs);
    bool settled = false;
    EXPECT_EQ(kvb::ImprimeTaxe(note, ids, settled, false, options, window), kvb::FeePrintOutcome::Done);
    EXPECT_EQ(dialogs.Asked().last().title, u"Duplicata"_qs);
    EXPECT_EQ(windows.titles, QStringList{u"Impression d'une taxe"_qs});
    EXPECT_EQ(printedPages, QStringList({"7|||original", "7|||original", "7|F00011|10/02/2022|duplicata",
                                         "7|F00012|15/03/2022|original", "7|F00013|16/03/2022|original"}));
    EXPECT_EQ(saves, 2) << "each waiting invoice is saved first";
    EXPECT_TRUE(Rows("SELECT NUMFAC FROM FACTMP").isEmpty()) << "every waiting invoice printed leaves the list";
    kvb::PrintJobAttachments().PrintCptStatement = nullptr;
    EXPECT_EQ(accountPrints, QStringList{u"5|1|1"_qs}) << "the statement, archived years included";
    // Two statements, three invoices, the account statement and the chart page.
    const QString job = kvb::PrintJobEngine().JobPath;
    ASSERT_EQ(kvb::ReadPrintJobFileHeader(job).PageCount, 7);
    const QList<kvb::PrintJobRecord> chartPage = kvb::ReadPrintJobPage(job, 7);
    EXPECT_TRUE(std::any_of(chartPage.begin(), chartPage.end(),
                            [](const kvb::PrintJobRecord& r) { return r.Kind == kvb::PrintJobKind::Picture; }));
    EXPECT_EQ(chartData, u"VERSE AU TRESOR=100,00\x01T.V.A.=30,00\x01ÉMOL. PROP. ECRÊTÉS ET ÉMOL. FIXES=150,00"_qs);
}

TEST_F(FeeNotePrintTest, SavingFirstAndItsQuestions)
{
    kvbtest::DialogScript dialogs;
    Amount("70611000", "200,00");
    kvb::FeeNotePrintOptions options;
    options.provisional = true;
    bool settled = false;
    note.header.modif = true;
    dialogs.AnswerMsgBox(platform::ui::vbCancel, u"La taxe doit être enregistrée avant l'impression du décompte provisoire."_qs);
    EXPECT_EQ(kvb::ImprimeTaxe(note, ids, settled, false, options, window), kvb::FeePrintOutcome::Stopped);
    EXPECT_EQ(saves, 0);
    // From "Enregistrer" no question: saved, then printed.
    EXPECT_EQ(kvb::ImprimeTaxe(note, ids, settled, true, options, window), kvb::FeePrintOutcome::Done);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(printedPages, QStringList{"7|||original"});

    // A definitive statement of an unmodified, unsettled note: confirmed, settled, saved.
    printedPages.clear();
    note.header.modif = false;
    options = {};
    options.definitive = true;
    dialogs.AnswerMsgBox(platform::ui::vbYes, u"Attention !\r\nVous ne pourrez plus modifier cette taxe. Veuillez confimer."_qs);
    EXPECT_EQ(kvb::ImprimeTaxe(note, ids, settled, false, options, window), kvb::FeePrintOutcome::Done);
    EXPECT_TRUE(settled);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(printedPages, QStringList{"7|||duplicata"}) << "the definitive flag";

    // A modified note with the definitive statement settles before the dialog, which is cancelled.
    settled = false;
    note.header.modif = true;
    windows.answers << QStringLiteral("2");
    EXPECT_EQ(kvb::ImprimeTaxe(note, ids, settled, false, options, window), kvb::FeePrintOutcome::Cancelled);
    EXPECT_TRUE(settled);
    EXPECT_EQ(saves, 2);
}

} // namespace
