#include "closing/euro/switchoversteps.h"
#include "closing/ui/switchover/dbascule.h"
#include "closing/ui/switchover/dbasculec.h"
#include "closing/ui/switchover/dbasculeimp.h"
#include "closing/ui/switchover/switchoverprints.h"
#include "core/records/year/maindb.h"
#include "platform/uiservices/scripteddialogs.h"
#include "reports/annex/annexcalc.h"
#include "tests/closing/daily/closingfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

class SwitchOverStepsTest : public kvbtest::PostingDbTest {};

TEST_F(SwitchOverStepsTest, StepStatesAreReadAndWrittenInTheirFormat)
{
    kvb::WritePref(kvb::Pref(154), QString());
    kvb::MaintainEtape(1, 1);
    kvb::MaintainEtape(2, 1);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(154)), "1/ 1/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/"); // read back trimmed
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::EtatBasculementEuro), "1");

    const struct {
        const char* stored;
        int step;
        int missing;
    } guards[] = {
        {" 1/ 1/ 0/ 1/ 0/ 0/ 0/ 0/ 0/ 0/", 5, 3}, // step 3 not done
        {" 1/", 2, 0},                            // a short list: only earlier steps count
        {" 1/", 3, 2},                            // missing items are not done
        {"", 1, 0},
        {"x/ 1/", 2, 1}, // an unreadable item is 0
        {" 1/ 1/ 1/ 1/ 1/ 1/ 0/", 7, 0},
        {" 1/ 1/ 1/ 1/ 1/ 0/", 7, 6},
    };
    for (const auto& g : guards) {
        kvb::WritePref(kvb::Pref(154), g.stored);
        EXPECT_EQ(kvb::EtapePrecDone(g.step), g.missing) << g.stored << " step " << g.step;
    }

    kvb::WriteSwitchOverChecks({1, 1, 1, 0, 2, 1});
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(155)), "1/1/1/0/2/1/");
    EXPECT_EQ(kvb::ReadSwitchOverChecks(), (QList<int>{1, 1, 1, 0, 2, 1}));
    EXPECT_FALSE(kvb::SwitchOverChecksPassed());
    kvb::WriteSwitchOverChecks({1, 1, 1, 1, 1, 1});
    EXPECT_TRUE(kvb::SwitchOverChecksPassed());
}

class SwitchOverWizardTest : public kvbtest::ClosingTest {
protected:
    void SetUp() override
    {
        ClosingTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/03/2001");
        kvb::WritePref(kvb::Pref::EtatBasculementEuro, "0");
        kvb::WritePref(kvb::Pref(154), " 1/ 1/ 1/");
        kvb::WritePref(kvb::Pref(155), "1/1/1/1/1/1/");
        db.Execute("UPDATE CPT SET DEBIT=100 WHERE NUM=?", {client});
        db.Execute("UPDATE CPT SET CREDIT=100 WHERE NUM=?", {fees});
        host.quit = [this] { ++quits; };
        host.monthlyBackup = [this] { ++backups; };
    }

    void TearDown() override
    {
        wizard.reset();
        ClosingTest::TearDown();
    }

    kvb::DBascule& open()
    {
        wizard = std::make_unique<kvb::DBascule>(host);
        wizard->Load();
        return *wizard;
    }

    int boldStep()
    {
        for (int step = 1; step <= kvb::SwitchOverSteps; ++step)
            if (wizard->Label5[step].font().bold())
                return step;
        return 0;
    }

    // The print choice answered "Ok" with every box cleared: an empty job, output all the same.
    void printNothing()
    {
        dialogs.AnswerMsgBox(vbOK, "Il n'y a rien à imprimer.");
        kvbtest::WhenShownModal<kvb::DBasculeImp>([](kvb::DBasculeImp& dialog) {
            for (int box = 0; box <= 6; ++box)
                dialog.Check1[box].setChecked(false);
            dialog.Command1[0].click();
        });
    }

    void checks(int result)
    {
        kvbtest::WhenShownModal<kvb::DBasculeC>([result](kvb::DBasculeC& checklist) {
            for (int k = 1; k <= 6; ++k)
                checklist.Combo1[k].setCurrentIndex(1);
            checklist.Combo1[4].setCurrentIndex(result);
            checklist.close();
        });
    }

    kvb::SwitchOverHost host;
    std::unique_ptr<kvb::DBascule> wizard;
    int quits = 0;
    int backups = 0;
};

TEST_F(SwitchOverWizardTest, TheSevenStepsTakeTheBooksToEurosAndQuit)
{
    open();
    // Not under way: the old states are cleared.
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(154)), "");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(155)), "");
    EXPECT_EQ(boldStep(), 1);
    dialogs.AnswerMsgBox(vbOK, "L'étape n°1 doit être effectuée avant d'entamer celle-ci !");
    wizard->Command3[4].click();

    dialogs.AnswerMsgBox(vbOK, "Vous allez effectuer le diagnostic des fichiers.");
    // The test tree has no report printer: the diagnostic says so, and the step counts as done.
    dialogs.AnswerMsgBox(vbOK, "Le diagnostic des fichiers ne peut pas imprimer son rapport.");
    wizard->Command3[0].click();
    EXPECT_EQ(boldStep(), 2);

    // The backup program is absent: the step counts as done and the program stays.
    dialogs.AnswerMsgBox(vbOK, "Vous allez effectuer une sauvegarde mensuelle");
    wizard->Command3[1].click();
    EXPECT_FALSE(wizard->IsLoaded());
    EXPECT_EQ(backups, 1);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::EtatBasculementEuro), "1");

    open();
    EXPECT_EQ(boldStep(), 3);
    printNothing();
    wizard->Command3[2].click();
    EXPECT_EQ(boldStep(), 4);

    dialogs.AnswerMsgBox(vbYes, "Voulez-vous vraiment exécuter la conversion automatique des comptes en EUR ?");
    dialogs.AnswerMsgBox(vbOK, "La conversion automatique des comptes est terminée.");
    wizard->Command3[3].click();
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DateBasculementEuro), "01/04/2001");
    EXPECT_NEAR(value("SELECT DEBIT-CREDIT FROM CPT WHERE NUM=?", {client}).number(), 15.24, 1e-9);

    // Once converted, the conversion and the francs prints are refused.
    dialogs.AnswerMsgBox(vbYes, "Voulez-vous vraiment exécuter la conversion automatique des comptes en EUR ?");
    dialogs.AnswerMsgBox(vbOK, "La conversion automatique des comptes a déjà été effectuée !");
    wizard->Command3[3].click();
    dialogs.AnswerMsgBox(vbOK, "Effectuez les éditions depuis l'exercice antérieur.");
    wizard->Command3[2].click();

    printNothing();
    wizard->Command3[4].click();
    EXPECT_EQ(boldStep(), 6);

    // A check not correct leaves step 6 undone, and step 7 waits for it.
    checks(2);
    wizard->Command3[5].click();
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(155)), "1/1/1/2/1/1/");
    EXPECT_EQ(boldStep(), 6);
    dialogs.AnswerMsgBox(vbOK, "L'étape n°6 doit être effectuée avant d'entamer celle-ci !");
    wizard->Command3[6].click();
    checks(1);
    wizard->Command3[5].click();
    EXPECT_EQ(boldStep(), 7);

    dialogs.AnswerMsgBox(vbYes, "Les 6 étapes du basculement se sont-elles déroulées sans faire apparaître d'erreur ?");
    dialogs.AnswerMsgBox(vbOK, "Le basculement FRF -> EUR est terminé.");
    wizard->Command3[6].click();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::EtatBasculementEuro), "2");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::NoEcrDerniereEcrCloturee), kvb::ReadPref(kvb::Pref(157)));
    EXPECT_FALSE(wizard->IsLoaded());
}

TEST_F(SwitchOverWizardTest, AbandonBeforeAndAfterTheConversion)
{
    open();
    kvb::MaintainEtape(1, 1);
    wizard->Command2->click();
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::EtatBasculementEuro), "0");
    EXPECT_FALSE(wizard->IsLoaded());

    open();
    kvb::MaintainEtape(1, 1);
    kvb::MaintainEtape(2, 1);
    dialogs.AnswerMsgBox(vbNo, "il faudra refaire les étapes 1 à 2 avant");
    wizard->Command2->click();
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::EtatBasculementEuro), "1");
    EXPECT_TRUE(wizard->IsLoaded());

    kvb::MaintainEtape(4, 1);
    dialogs.AnswerMsgBox(vbOK, "pour recharger la dernière sauvegarde !");
    wizard->Command2->click();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::EtatBasculementEuro), "1");
}

TEST_F(SwitchOverWizardTest, QuitAndSuspendQuitsOnlyWhileUnderWay)
{
    open();
    wizard->Command1->click();
    EXPECT_EQ(quits, 0);
    open();
    kvb::MaintainEtape(1, 1);
    wizard->Command1->click();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(154)).left(2), "1/");
}

TEST_F(SwitchOverWizardTest, ThePrintChoiceOfEachMode)
{
    kvb::DBasculeImp francs;
    francs.Load();
    francs.SetEurosMode(false);
    EXPECT_TRUE(francs.Picture1[2].isHidden());
    EXPECT_FALSE(francs.Check1[0].isChecked());
    EXPECT_TRUE(francs.Check1[1].isChecked());
    EXPECT_FALSE(francs.Check1[6].isHidden());
    EXPECT_TRUE(francs.Check1[6].isChecked());
    kvb::DBasculeImp euros;
    euros.Load();
    euros.SetEurosMode(true);
    EXPECT_TRUE(euros.Picture1[0].isHidden());
    EXPECT_TRUE(euros.Check1[0].isChecked());
    EXPECT_FALSE(euros.Check1[1].isChecked());
    EXPECT_TRUE(euros.Check1[6].isHidden());
    EXPECT_FALSE(euros.Check1[6].isChecked());
    EXPECT_EQ(euros.Check1[5].text(), "Tableau de bord (annexes n°1 à 4) et état de regroupement de la balance");
    euros.close();
    EXPECT_EQ(euros.res->text(), "1");
    francs.Unload();
    euros.Unload();
}

// Only the dashboard of the reopening in euros comes with its detail listing.
TEST_F(SwitchOverWizardTest, TheEuroDashboardIsComputedInDetail)
{
    class Watching : public ScriptedDialogs {
    public:
        int MsgBox(const QString& prompt, int style, const QString& title) override
        {
            if (prompt.startsWith("Le fichier de formules"))
                detail << kvb::AnnexRun().DetailMode;
            return ScriptedDialogs::MsgBox(prompt, style, title);
        }
        QList<bool> detail;
    } watching;
    const ScopedDialogService scope(watching);
    for (const bool euros : {false, true}) {
        kvb::DBasculeImp choice;
        choice.Load();
        choice.SetEurosMode(euros);
        for (int box = 0; box <= 6; ++box)
            choice.Check1[box].setChecked(box == 5);
        watching.AnswerMsgBox(vbOK, "Le fichier de formules");
        EXPECT_FALSE(kvb::RunSwitchOverPrints(choice, QStringLiteral("Editions")));
        EXPECT_FALSE(kvb::AnnexRun().DetailMode) << "cleared afterwards";
        choice.Unload();
    }
    EXPECT_EQ(watching.detail, (QList<bool>{false, true}));
    EXPECT_EQ(watching.Unused(), 0);
}

} // namespace
