// "Edition des chèques et reçus..." from the program's own main window: the receipt a posting left
// is printed on the program's printer, confirmed, stamped with its number and logged; with nothing
// waiting it says so.
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/lockfile.h"
#include "core/workstation/posts/workstation.h"
#include "payments/layouts/layoutfile.h"
#include "payments/ui/prints/dilcr.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "tests/app/programframefixture.h"
#include "tests/print/pdfprinter.h"
#include "tests/print/pdftext.h"
#include "tests/support/whenshownmodal.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class ChequePrintMenu : public kvbtest::ProgramFrameTest {
protected:
    QString value(const QString& sql)
    {
        platform::db::Recordset rs = kvb::MainDb().OpenRecordset(sql);
        return rs.Eof() ? QString() : platform::CStr(rs.Value(0));
    }
};

TEST_F(ChequePrintMenu, AReceiptIsPrintedConfirmedStampedAndLogged)
{
    start();
    platform::db::Database year = kvb::MainDb();
    year.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, JL, DERNLC, DEBIT, CREDIT) VALUES ('', '51190000', 'CHEQUES RECUS', 2, '08', '41', 0, 0)");
    year.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('4110', '000042', 'DUPONT JEAN', 0, 0, 0)");
    kvb::WritePref(kvb::Pref::JlChequesEnPortefeuille, QStringLiteral("08"));
    year.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT, PIECE, LIBELLE, NUMLCRI) "
                 "SELECT 77, #03/16/2024#, 0, MAX(NUM), 8, 120, 'R', 'PROVISION DUPONT', 0 FROM CPT WHERE CLASSE='4110'");
    year.Execute("INSERT INTO LCR (NOECR, NUMJRL, LCR, NUMLCR, AVANCE, MODE, ADR1, ADR5) "
                 "VALUES (77, 8, 'R', 1, 0, 'ESPECES', 'M. DUPONT Jean', '75011 PARIS')");
    const QString layout = platform::MapPath(kvb::LayoutPath(QStringLiteral("RC.TXT")));
    QDir().mkpath(QFileInfo(layout).path());
    QFile file(layout);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("TXT\r\nRECU $PCE    $ $LIB                  $ $MT            $\r\n$ADR1                 $\r\n");
    file.close();

    const QString paper = path(QStringLiteral("recu.pdf"));
    const kvbtest::ScopedPdfPrinter printer(paper);
    kvb::WritePref(kvb::Pref(342), QStringLiteral("1"));
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Sélectionnez l'imprimante 'REÇU'...")
        .AnswerMsgBox(platform::ui::vbYes, "porte-t-il bien le numéro 0000042 ?")
        .AnswerMsgBox(platform::ui::vbYes, "L'impression est-elle correcte ?")
        .AnswerMsgBox(platform::ui::vbOK, "Sélectionnez l'imprimante 'COMPTABILITE'...");
    kvbtest::WhenShownModal<kvb::DILcR>([](kvb::DILcR& window) { window.SSCommand1[0].click(); });
    frame->MenuClick(QStringLiteral("MenuCompta"), 4);
    ASSERT_EQ(dialogs.Asked().size(), 4);
    EXPECT_EQ(dialogs.Asked().first().title, QStringLiteral("Impression des lettres-chèques..."));
    EXPECT_EQ(dialogs.Asked().last().title, QStringLiteral("Impressions terminées..."));

    const QString text = kvbtest::PdfText(paper);
    EXPECT_TRUE(text.contains(QStringLiteral("R0000042")) && text.contains(QStringLiteral("PROVISION DUPONT"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("MTCHQ"))) << "the adaptation's marker is no printed line";
    EXPECT_EQ(value("SELECT PIECE FROM ECR WHERE NOECR=77"), QStringLiteral("R0000042"));
    EXPECT_EQ(value("SELECT ETAT & '|' & PIECE FROM LCRI WHERE NUM IN (SELECT NUMLCRI FROM ECR WHERE NOECR=77)"),
              QStringLiteral("1|R0000042"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM LCR"), QStringLiteral("0"));
}

} // namespace

namespace {

// On a new office nothing waits: the entry says so rather than doing nothing.
TEST_F(ChequePrintMenu, NothingToPrintIsSaid)
{
    start();
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Il n'y a plus de lettre-chèque, ni de reçu à imprimer !");
    frame->MenuClick(QStringLiteral("MenuCompta"), 4);
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked().last().title, QStringLiteral("Edition des chèques et reçus..."));
}

// Another workstation of the same series printing: the entry says so and waits for nothing.
TEST_F(ChequePrintMenu, AnotherWorkstationPrintingRefusesTheEntry)
{
    start();
    const int record = kvb::Workstation().ChequeReceiptLayout == 1 ? 9 : 19;
    ASSERT_TRUE(kvb::LockRec(record));
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce module est utilisé par un autre poste.");
    frame->MenuClick(QStringLiteral("MenuCompta"), 4);
    kvb::UnlockRec(record);
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked().last().title, QStringLiteral("Accès interdit"));
}

// A workstation that prints no receipts and no journal's cheque letters has nothing to say.
TEST_F(ChequePrintMenu, AWorkstationPrintingNoReceiptsSaysNothing)
{
    start();
    kvb::Workstation().NoPrintKinds = QStringLiteral("RC");
    frame->MenuClick(QStringLiteral("MenuCompta"), 4);
    kvb::Workstation().NoPrintKinds.clear();
    EXPECT_TRUE(dialogs.Asked().isEmpty());
}

} // namespace
