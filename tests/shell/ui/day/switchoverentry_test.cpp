#include "tests/shell/ui/day/dayfixture.h"

#include "closing/ui/switchover/dbascule.h"
#include "shell/menus/menumodules.h"
#include "shell/utilities/shellroutines.h"

#include <QFile>
#include <QPushButton>
#include <QScopeGuard>

namespace {

using platform::ui::vbOK;
using platform::ui::vbYes;

class SwitchOverEntry : public kvbtest::DayTest {
protected:
    void SetUp() override
    {
        DayTest::SetUp();
        kvb::CurrentUser().COMPTA3 = 1;
        kvb::WritePref(kvb::Pref::DateComptable, "15/03/2001");
        kvb::WritePref(kvb::Pref::NoEcrDerniereEcrCloturee, "4");
        kvb::WritePref(kvb::Pref::DernierNumLignesTaxeReporte, "0");
        kvb::WritePref(kvb::Pref::EtatBasculementEuro, "0");
    }

    void TearDown() override
    {
        if (kvb::DBascule* found = wizard())
            found->Unload();
        DayTest::TearDown();
    }

    void chooseEntry()
    {
        QAction& item = (*frame().Menu("MenuUtil"))[12];
        ASSERT_EQ(item.text().remove('&'), "Basculement FRF -> EUR");
        ASSERT_TRUE(item.isEnabled());
        item.trigger();
    }

    kvb::DBascule* wizard() { return platform::ui::FindForm<kvb::DBascule>(); }
};

TEST_F(SwitchOverEntry, ItsChecksRunInOrderThenTheWizardOpens)
{
    const QString advanceDraft = kvb::AdvanceDraftPath(kvb::DraftPath(false));
    QFile draft(advanceDraft);
    ASSERT_TRUE(draft.open(QIODevice::WriteOnly));
    draft.write("1;LIGNE\r\n");
    draft.close();
    kvb::CurrentUser().COMPTA3 = 0;
    db.Execute("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMJRL, [DATE], MT) VALUES (5, 0, ?, 70, #03/15/2001#, 0)", {fees});
    db.Execute("INSERT INTO CHEQUE (AVANCE) VALUES (0)");
    kvb::WritePref(kvb::Pref::UtiliseDepotCheque, "1");
    kvb::WritePref(kvb::Pref::DateComptable, "15/12/2001");
    // An owner of each kind still to remit.
    const kvb::OptionalModules before = kvb::Modules();
    kvb::Modules() = {true, true};
    const auto modules = qScopeGuard([before] { kvb::Modules() = before; });
    for (const char* classe : {"4112", "4114"}) {
        db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, CREDIT, DEBIT, NUMECRVERSE, PROP_PER) VALUES (?, '000001', 'PROPRIO', 100, 0, 0, 0)",
                   {QString(classe)});
        db.Execute("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMJRL, [DATE], MT, CODELF) "
                   "SELECT 6, 0, NUM, 41, #03/10/2001#, 100, 'L01' FROM CPT WHERE CLASSE=?",
                   {QString(classe)});
    }
    const auto remitted = [this](const char* classe) {
        db.Execute("DELETE FROM ECR WHERE NUMCPT IN (SELECT NUM FROM CPT WHERE CLASSE=?)", {QString(classe)});
    };

    const struct {
        const char* message;
        const char* title;
        std::function<void()> remove;
    } steps[] = {
        {"Le basculement n'est plus possible dans cet exercice !", "Impossible",
         [] { kvb::WritePref(kvb::Pref::DateComptable, "15/03/2001"); }},
        {"Veuillez d'abord supprimer les écritures saisie d'avance qui sont en attente dans le brouillard.", "Impossible",
         [&] { QFile::resize(advanceDraft, 0); }},
        {"Avant de procéder au basculement FRF -> EUR, vous devez effectuer TOUS les reversements aux propriétaires-loyers !", "Loyers",
         [&] { remitted("4112"); }},
        {"Avant de procéder au basculement FRF -> EUR, vous devez effectuer TOUS les reversements aux propriétaires-fermages !", "Fermages",
         [&] { remitted("4114"); }},
        {"Vos droits d'accès n'autorisent pas le basculement FRF -> EUR !", "Interdit",
         [] { kvb::CurrentUser().COMPTA3 = 1; }},
        {"Vous devez les déposer avant d'effectuer le basculement à l'euro !", "Basculement impossible",
         [] { kvb::WritePref(kvb::Pref::UtiliseDepotCheque, "0"); }},
    };
    for (const auto& step : steps) {
        dialogs.AnswerMsgBox(vbOK, step.message);
        chooseEntry();
        EXPECT_EQ(dialogs.Asked().back().title, step.title) << step.message;
        EXPECT_EQ(wizard(), nullptr) << step.message;
        step.remove();
    }
    // Without the cheque deposit the cheques waiting are deleted; the entries since the last
    // daily closing then send the user to it, unless the switch-over is under way.
    kvb::WritePref(kvb::Pref::EtatBasculementEuro, "1");
    chooseEntry();
    EXPECT_EQ(value("SELECT COUNT(*) FROM CHEQUE").number(), 0);
    ASSERT_NE(wizard(), nullptr);
    EXPECT_TRUE(wizard()->isVisible());
    EXPECT_EQ(wizard()->windowTitle(), "Basculement FRF -> EUR");
}

TEST_F(SwitchOverEntry, TheConversionFromTheMenuTakesTheBooksToEuros)
{
    db.Execute("UPDATE CPT SET DEBIT=100 WHERE NUM=?", {client});
    db.Execute("UPDATE CPT SET CREDIT=100 WHERE NUM=?", {fees});
    chooseEntry();
    ASSERT_NE(wizard(), nullptr);
    kvb::WritePref(kvb::Pref(154), " 1/ 1/ 1/");
    dialogs.AnswerMsgBox(vbYes, "Voulez-vous vraiment exécuter la conversion automatique des comptes en EUR ?");
    dialogs.AnswerMsgBox(vbOK, "La conversion automatique des comptes est terminée.");
    wizard()->Command3[3].click();
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DateBasculementEuro), "01/04/2001");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::DateComptable), "01/04/2001");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ECR WHERE NUMJRL=82").number(), 2);
}

} // namespace
