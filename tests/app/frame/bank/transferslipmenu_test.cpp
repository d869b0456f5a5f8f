// "Edition des bordereaux de virements..." from the program's own main window: the slip of a
// journal's pending transfer is printed, and, confirmed twice, its file reaches the journal's
// ETEBAC path and the entry is marked as sent.
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/msgbox.h"
#include "tests/app/programframefixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/support/queryrows.h"
#include "tests/support/whenshownmodal.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class TransferSlipMenu : public kvbtest::ProgramFrameTest {};

TEST_F(TransferSlipMenu, TheSlipIsPrintedThenItsFileWrittenAndItsEntryMarked)
{
    start();
    QDir().mkpath(path(QStringLiteral("banque")));
    platform::SetDriveFolder(QStringLiteral("E"), path(QStringLiteral("banque")));
    platform::db::Database year = kvb::MainDb();
    year.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, JL, AFF, BQ_AGENCE, BQ_CDBQ, BQ_CDGUI, BQ_CPT, DEBIT, CREDIT) "
                 "VALUES ('', '51250000', 'BANQUE DU PORT', 2, '09', ?, '654321', '30003', '01234', '00012345678', 0, 0)",
                 {QStringLiteral("QUAI DU PORT\r\nE:\\VRT.TXT")});
    year.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT, PIECE, LIBELLE) "
                 "SELECT 77, #03/16/2024#, 0, MAX(NUM), 9, -250, 'V', 'RESTITUTION DUPONT' FROM CPT WHERE JL='09'");
    year.Execute("INSERT INTO VIREMENTS (NOECR, AVANCE, BENEF, BANQUE, CDBQ, CDGUI, COMPTE, CLE) "
                 "VALUES (77, 0, 'DUPONT JEAN', 'BNP PARIBAS', '30004', '00456', '12345678901', '12')");

    const QString paper = path(QStringLiteral("bordereau.pdf"));
    {
        const kvbtest::ScopedPdfPrinter printer(paper);
        dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("L'impression du bordereau est-correcte ?"))
            .AnswerMsgBox(platform::ui::vbYes, QStringLiteral("Il ne sera pas possible de réimprimer ces virements !"));
        kvbtest::WhenShownModal<kvb::PrInit>([](kvb::PrInit& print) { print.Command1_Click(0); });
        frame->MenuClick(QStringLiteral("MenuCompta"), 5);
    }
    platform::SetDriveFolder(QStringLiteral("E"), QString());

    const QString text = kvbtest::PdfText(paper);
    EXPECT_TRUE(text.contains(QStringLiteral("BORDEREAU DES ORDRES DE VIREMENT"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("V0000077")) && text.contains(QStringLiteral("DUPONT JEAN"))) << text.toStdString();
    QFile sent(path(QStringLiteral("banque/VRT.TXT")));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    const QList<QByteArray> records = sent.readAll().split('\n');
    ASSERT_EQ(records.size(), 4) << "three records, each ended by CR LF";
    EXPECT_TRUE(records[0].startsWith("0302        654321"));
    EXPECT_EQ(records[1].mid(102, 16), QByteArray("0000000000025000"));
    EXPECT_EQ(kvbtest::QueryRows(year, "SELECT PIECE FROM ECR WHERE NOECR=77"), QStringList({"V0000077"}));
    EXPECT_EQ(kvbtest::QueryRows(year, "SELECT NOECR FROM VIREMENTS"), QStringList());
}

} // namespace
