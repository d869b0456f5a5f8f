// The statement button of the reconciliation window offscreen: a CFONB file read (no
// transmission program set), the run pointing the matching pieces, closing with keep renaming the
// file; a CDCNet-EDI office without new lines is told so; the deletion of the EDI lines shows only
// while Ctrl is held.
#include "core/settings/globalsettings.h"
#include "core/workstation/posts/lockfile.h"
#include "core/settings/componentfolder.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfile.h"
#include "reconciliation/ending/reconciliationend.h"
#include "reconciliation/ui/fetebac.h"
#include "reconciliation/ui/fpt.h"
#include "tests/reconciliation/statementfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

using kvbtest::CfonbAmount;
using kvbtest::CfonbLine;

class FEtebacTest : public kvbtest::StatementTest {
protected:
    void SetUp() override
    {
        StatementTest::SetUp();
        post({.noecr = 12, .date = QDate(2026, 3, 4), .jl = 5, .piece = "L1234567", .mt = -300});
        post({.noecr = 13, .date = QDate(2026, 3, 5), .jl = 5, .piece = "R0000001", .mt = 80});
        post({.noecr = 14, .date = QDate(2026, 3, 6), .jl = 5, .piece = "R0000002", .mt = 95});
        ASSERT_TRUE(kvb::RebuildRbq(0));
        ASSERT_TRUE(kvb::LockRec(kvb::lockrec::BankReconciliation));
        file = writeStatement(QStringLiteral("ETEBAC.TXT"), {line("01", "010326", 100000, QString()), line("04", "100326", -30000, "1234567"),
                                                             line("04", "110326", 8000, QString()), line("07", "110326", 78000, QString())});
        window.Load();
        window.SetVar(QStringLiteral("BANQUE CDC"), QStringLiteral("00012345678"), platform::ToWindowsPath(file) + QStringLiteral(";ZNT\r\nautre"));
        window.Open(QStringLiteral("Rapprochement bancaire : Journal 05 \"BANQUE CDC\""), setup(1000));
        window.Show();
    }

    void TearDown() override
    {
        kvb::TakeReconciliationReopenRequest();
        if (window.IsLoaded())
            window.Unload();
        kvb::ResetGlobalSettings();
        StatementTest::TearDown();
    }

    static QString line(const char* code, const char* date, qint64 cents, const QString& piece)
    {
        CfonbLine record;
        record.code = QString::fromLatin1(code);
        record.date = QString::fromLatin1(date);
        record.amount = CfonbAmount(cents);
        record.piece = piece;
        return record.text();
    }

    QString file;
    kvb::FPt window;
};

TEST_F(FEtebacTest, AFileStatementIsReadPointedAndKeptUnderItsPointedName)
{
    EXPECT_TRUE(window.SSCommand1[1].isEnabled());
    ASSERT_TRUE(window.SSCommand1_Click(1));
    kvb::FEtebac* statement = window.StatementWindow();
    ASSERT_NE(statement, nullptr);
    ASSERT_TRUE(statement->isVisible());
    EXPECT_EQ(statement->windowTitle(), QStringLiteral("Relevé ETEBAC du compte : BANQUE CDC - 00012345678"));
    EXPECT_EQ(statement->lSoldeA->text(), QStringLiteral(" 1 000,00"));
    EXPECT_EQ(statement->lDateN->text(), QStringLiteral("11/03/2026"));
    EXPECT_EQ(statement->SSDBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(statement->SSDBGrid1->model()->index(0, 5).data().toString(), QStringLiteral("300,00"));
    EXPECT_EQ(statement->SSDBGrid1->model()->index(1, 6).data().toString(), QStringLiteral("80,00"));

    statement->Command1_Click(1);
    EXPECT_EQ(statement->lEtat->text(), QStringLiteral("Relevé pointé !"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RBQTMP WHERE PIECE='L1234567' AND DTPT1=#03/10/2026#"), QStringLiteral("1"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RBQTMP WHERE PIECE='R0000001' AND DTPT1=#03/11/2026#"), QStringLiteral("1"));
    EXPECT_EQ(window.Label2[1].text(), QStringLiteral("905,00"));
    EXPECT_EQ(statement->SSDBGrid1->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Le relevé a été pointé en totalité.");
        EXPECT_TRUE(statement->Unload(platform::ui::UnloadMode::ControlMenu));
    }
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("data/ETEBAC pointé.TXT"))));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RELEVE"), QStringLiteral("0"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RBQTMP"), QStringLiteral("2")) << "the pointing stays in the reconciliation";
}

TEST_F(FEtebacTest, DroppingThePointingOrStoppingAtTheQuestion)
{
    ASSERT_TRUE(window.SSCommand1_Click(1));
    kvb::FEtebac* statement = window.StatementWindow();
    statement->Command1_Click(1);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbCancel, "Voulez-vous enregistrer le pointage ?");
        EXPECT_FALSE(statement->Unload(platform::ui::UnloadMode::ControlMenu));
        dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous enregistrer le pointage ?");
        EXPECT_TRUE(statement->Unload(platform::ui::UnloadMode::ControlMenu));
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM RBQTMP"), QStringLiteral("0"));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RELEVE"), QStringLiteral("4"));
}

TEST_F(FEtebacTest, ThePrintShowsEachOperationsPieceOrThatItIsNotPointed)
{
    ASSERT_TRUE(window.SSCommand1_Click(1));
    kvb::FEtebac* statement = window.StatementWindow();
    statement->Command1_Click(0);
    EXPECT_EQ(output.titles.last(), statement->windowTitle());
    EXPECT_EQ(matchingText(QStringLiteral("Pas point")).size(), 2);
    statement->Command1_Click(1);
    statement->Command1_Click(0);
    EXPECT_TRUE(matchingText(QStringLiteral("Pas point")).isEmpty());
    EXPECT_FALSE(matchingText(QStringLiteral("L1234567")).isEmpty());
}

TEST_F(FEtebacTest, ABlankStatementSettingReadsNothing)
{
    window.SetVar(QStringLiteral("BANQUE CDC"), QStringLiteral("00012345678"), QStringLiteral(" ;ZNT"));
    db.Execute("INSERT INTO RELEVE (ENREG, PIECE, MONTANT) VALUES ('04', 'OLD', 1)");
    window.SSCommand1_Click(1);
    EXPECT_EQ(window.StatementWindow(), nullptr);
    EXPECT_EQ(releveRows(), QStringList{"04 OLD 1.00"});
}

TEST_F(FEtebacTest, TheTransmissionCancelledReadsNothingAndDeclinedReadsTheFileAsItIs)
{
    // A bank-transmission program named by the product ini: the question is asked before reading.
    QDir().mkpath(path(QStringLiteral("znt")));
    platform::SetDriveFolder(QStringLiteral("F"), path(QStringLiteral("znt")));
    platform::WriteTextFile(kvb::RedirectSysPathAppData(QStringLiteral("TALVO.INI")), QStringLiteral("[PATHAPP]\r\nZNT=F:\\ZNT.EXE\r\n"));
    writeBytes(QStringLiteral("../znt/ZNT.EXE"), "#!/bin/sh\n");
    db.Execute("INSERT INTO RELEVE (ENREG, PIECE, MONTANT) VALUES ('04', 'OLD', 1)");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbCancel, "afin de récupérer vos relevés bancaires ?");
        window.SSCommand1_Click(1);
    }
    EXPECT_EQ(window.StatementWindow(), nullptr);
    EXPECT_EQ(releveRows(), QStringList{"04 OLD 1.00"});
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, "afin de récupérer vos relevés bancaires ?");
        window.SSCommand1_Click(1);
    }
    ASSERT_NE(window.StatementWindow(), nullptr);
    EXPECT_TRUE(window.StatementWindow()->isVisible());
    platform::SetDriveFolder(QStringLiteral("F"), QString());
}

// A missing or unreadable file keeps the statement read before, and the pointing opens on it.
TEST_F(FEtebacTest, AMissingOrUnreadableFileOpensThePreviousStatement)
{
    ASSERT_TRUE(window.SSCommand1_Click(1));
    ASSERT_TRUE(window.StatementWindow()->Unload(platform::ui::UnloadMode::ControlMenu));
    writeBytes(QStringLiteral("ETEBAC.TXT"), line("01", "010326", 0, QString()).left(80).toLatin1());
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "La ligne 1 du relevé a moins de 120 caractères.");
        window.SSCommand1_Click(1);
    }
    ASSERT_NE(window.StatementWindow(), nullptr);
    EXPECT_TRUE(window.StatementWindow()->isVisible());
    EXPECT_EQ(window.StatementWindow()->SSDBGrid1->model()->rowCount(), 2);
    window.StatementWindow()->Unload();

    QFile::remove(file);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Aucun nouveau relevé depuis le dernier pointage !");
        window.SSCommand1_Click(1);
    }
    ASSERT_NE(window.StatementWindow(), nullptr);
    EXPECT_TRUE(window.StatementWindow()->isVisible());
    EXPECT_EQ(window.StatementWindow()->SSDBGrid1->model()->rowCount(), 2);
}

TEST_F(FEtebacTest, AnEdiOfficeWithoutNewLinesIsToldSoAndTheDeletionNeedsCtrl)
{
    kvb::Settings().EdiSubscriber = true;
    db.Execute("UPDATE CPT SET BQ_CDBQ='40031', BQ_CDGUI='00001', BQ_CPT='00012345678' WHERE NUM=?", {bank});
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous télécharger les dernières opérations enregistrées par la banque ?");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Il n'y a pas de nouvelle opération enregistrée en banque depuis le dernier pointage !");
        window.SSCommand1_Click(1);
    }
    EXPECT_EQ(window.StatementWindow(), nullptr);

    addEdiLine({.date = QDate(2026, 3, 10), .numcdc = 1, .amount = -300, .balance = 700, .piece = "1234567"});
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous télécharger");
        window.SSCommand1_Click(1);
    }
    kvb::FEtebac* statement = window.StatementWindow();
    ASSERT_NE(statement, nullptr);
    EXPECT_TRUE(statement->bPointeEDI);
    EXPECT_EQ(statement->windowTitle(), QStringLiteral("Relevé CDCNet-EDI du compte : BANQUE CDC - 400310000100012345678"));
    EXPECT_FALSE(statement->Command1[2].isVisible());
    QTest::keyPress(statement->SSDBGrid1, Qt::Key_Control);
    EXPECT_TRUE(statement->Command1[2].isVisible());
    QTest::keyRelease(statement->SSDBGrid1, Qt::Key_Control);
    EXPECT_FALSE(statement->Command1[2].isVisible());
    statement->Command1_Click(1);
    EXPECT_EQ(statement->lEtat->text(), QStringLiteral("Relevé pointé !"));
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Le relevé a été pointé en totalité.");
        statement->Unload(platform::ui::UnloadMode::ControlMenu);
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM RELEVE_EDI"), QStringLiteral("0"));
}

} // namespace
