// The revision of the cadastral incomes and its undo, to the unit: communes of each kind, a
// missing commune, leases that follow their parcels, the parameters recorded, a failure in the
// last pass; and the run as the menu starts it, questions and messages included.
#include "core/records/prefs/prefs.h"
#include "farm/cadastral/cadastralrevision.h"
#include "farm/cadastral/cadastralrevisionrun.h"
#include "tests/core/questionscript.h"
#include "tests/farm/farmdbfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/faultinjection.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

using kvb::Pref;
using platform::ui::vbNo;
using platform::ui::vbOK;
using platform::ui::vbYes;

class CadastralRevisionTest : public kvbtest::FarmDbTest {
protected:
    void SetUp() override
    {
        FarmDbTest::SetUp();
        built = addCommune("001", "VILLE", 0);
        open = addCommune("002", "CAMPAGNE", 1);
        lease = addLease("00001");
        synchronised = addLease("00002", 1);
        builtTax = addLandTax(lease, built, 1000);
        openTax = addLandTax(lease, open, 333);
        orphanTax = addLandTax(lease, 999, 500);
        syncTax = addLandTax(synchronised, open, 7);
        builtParcel = addParcel(lease, built, 200);
        syncParcels = {addParcel(synchronised, open, 100), addParcel(synchronised, open, 50)};
        addParcel(synchronised, built, 40); // another commune: not in the open commune's sum
    }

    double revenu(const char* table, qint32 num) { return number(QString("SELECT REVENU FROM %1 WHERE NUM=?").arg(table), {num}); }
    double ancRevenu(const char* table, qint32 num) { return number(QString("SELECT ANCREVENU FROM %1 WHERE NUM=?").arg(table), {num}); }

    qint32 built = 0, open = 0, lease = 0, synchronised = 0;
    qint32 builtTax = 0, openTax = 0, orphanTax = 0, syncTax = 0, builtParcel = 0;
    std::vector<qint32> syncParcels;
};

TEST_F(CadastralRevisionTest, ARevisionTakesEachKindsPercentageToTheUnitAndIsUndone)
{
    std::vector<int> passes;
    kvb::farm::ReviseCadastralIncomes(db, "2026", "2", "3", [&](int pass) { passes.push_back(pass); });
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(revenu("IMPOT", builtTax), 1020);
    EXPECT_DOUBLE_EQ(ancRevenu("IMPOT", builtTax), 1000);
    EXPECT_DOUBLE_EQ(revenu("IMPOT", openTax), 343) << "333 + 3 % = 342.99 taken to the unit";
    EXPECT_DOUBLE_EQ(revenu("IMPOT", orphanTax), 500) << "a row whose commune is gone is left alone";
    EXPECT_DOUBLE_EQ(ancRevenu("IMPOT", orphanTax), 0);
    EXPECT_DOUBLE_EQ(revenu("PARCELLE", builtParcel), 204);
    EXPECT_DOUBLE_EQ(revenu("PARCELLE", syncParcels[0]), 103);
    EXPECT_DOUBLE_EQ(revenu("PARCELLE", syncParcels[1]), 52) << "51.5 goes up";
    EXPECT_DOUBLE_EQ(revenu("IMPOT", syncTax), 155) << "a synchronised lease's base is its parcels' sum in the commune";
    EXPECT_DOUBLE_EQ(ancRevenu("IMPOT", syncTax), 0);
    EXPECT_EQ(kvb::ReadPref(Pref::AnneeDerniereRevisionRevenusCadastraux), "2026");
    EXPECT_EQ(kvb::ReadPref(Pref::PourcentageBati), "2");
    EXPECT_EQ(kvb::ReadPref(Pref::PourcentageNonBati), "3");

    kvb::farm::UndoCadastralRevision(db);
    EXPECT_DOUBLE_EQ(revenu("IMPOT", builtTax), 1000);
    EXPECT_DOUBLE_EQ(ancRevenu("IMPOT", builtTax), 0);
    EXPECT_DOUBLE_EQ(revenu("IMPOT", openTax), 333);
    EXPECT_DOUBLE_EQ(revenu("IMPOT", orphanTax), 500);
    EXPECT_DOUBLE_EQ(revenu("PARCELLE", syncParcels[1]), 50);
    EXPECT_DOUBLE_EQ(revenu("IMPOT", syncTax), 150);
    EXPECT_EQ(kvb::ReadPref(Pref::AnneeDerniereRevisionRevenusCadastraux), "");
    EXPECT_EQ(kvb::ReadPref(Pref::PourcentageBati), "");
    EXPECT_EQ(kvb::ReadPref(Pref::PourcentageNonBati), "");
}

TEST_F(CadastralRevisionTest, AnUndoWithoutAKeptIncomeDividesBack)
{
    kvb::WritePref(Pref::PourcentageBati, "2");
    kvb::WritePref(Pref::PourcentageNonBati, "3");
    db.Execute("UPDATE IMPOT SET REVENU=1020, ANCREVENU=0 WHERE NUM=?", {builtTax});
    db.Execute("UPDATE IMPOT SET REVENU=1020, ANCREVENU=990 WHERE NUM=?", {openTax});
    kvb::farm::UndoCadastralRevision(db);
    EXPECT_DOUBLE_EQ(revenu("IMPOT", builtTax), 1000);
    EXPECT_DOUBLE_EQ(revenu("IMPOT", openTax), 990) << "the kept income wins over the computation";
    EXPECT_DOUBLE_EQ(ancRevenu("IMPOT", openTax), 0);
}

TEST_F(CadastralRevisionTest, AFailureInTheLastPassLeavesEveryIncomeAndParameter)
{
    kvb::WritePref(Pref::AnneeDerniereRevisionRevenusCadastraux, "2025");
    kvb::WritePref(Pref::PourcentageBati, "1");
    kvb::WritePref(Pref::PourcentageNonBati, "1");
    const QStringList before = kvbtest::TablesRows(db, {"IMPOT", "PARCELLE"});
    kvbtest::InjectFault(db, "BEFORE UPDATE OF REVENU ON IMPOT WHEN NEW.ANCREVENU=0 AND OLD.ANCREVENU<>0");
    EXPECT_ANY_THROW(kvb::farm::ReviseCadastralIncomes(db, "2026", "2", "3"));
    kvbtest::DropFault(db);
    EXPECT_EQ(kvbtest::TablesRows(db, {"IMPOT", "PARCELLE"}), before);
    EXPECT_EQ(kvb::ReadPref(Pref::AnneeDerniereRevisionRevenusCadastraux), "2025");
    EXPECT_EQ(kvb::ReadPref(Pref::PourcentageBati), "1");
    EXPECT_EQ(kvb::ReadPref(Pref::PourcentageNonBati), "1");
}

TEST_F(CadastralRevisionTest, TheMenuRunRevisesOncePerYearAndOffersTheUndo)
{
    const QString caption = "Indexation des revenus cadastraux...";
    {
        kvbtest::QuestionScript questions;
        kvbtest::DialogScript dialogs;
        questions.Answer(28, 1, {{"Text1(46)", "2"}, {"Text1(47)", "3"}});
        dialogs.AnswerMsgBox(vbYes, "Indexation des revenus cadastraux :\r\r     - pour le 'Bâti' : 2 % d'augmentation,");
        dialogs.AnswerMsgBox(vbOK, "L'indexation des revenus cadastraux est terminée.");
        kvb::farm::RunCadastralRevision(caption);
        EXPECT_EQ(questions.LastShown().caption, caption);
    }
    EXPECT_DOUBLE_EQ(revenu("IMPOT", builtTax), 1020);
    {
        // The same year: the undo is offered, and No changes nothing.
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbNo, "L'indexation des revenus cadastraux a déjà été faite pour l'année 2026, avec comme pourcentage");
        kvb::farm::RunCadastralRevision(caption);
    }
    EXPECT_DOUBLE_EQ(revenu("IMPOT", builtTax), 1020);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, "Voulez-vous annuler cette augmentation");
        kvb::farm::RunCadastralRevision(caption);
    }
    EXPECT_DOUBLE_EQ(revenu("IMPOT", builtTax), 1000);
    {
        // A cancelled question changes nothing.
        kvbtest::QuestionScript questions;
        questions.Answer(28, 0);
        kvb::farm::RunCadastralRevision(caption);
    }
    EXPECT_EQ(kvb::ReadPref(Pref::AnneeDerniereRevisionRevenusCadastraux), "");
}

TEST_F(CadastralRevisionTest, AYearRevisedWithAZeroPercentageOnlySaysSo)
{
    kvb::WritePref(Pref::AnneeDerniereRevisionRevenusCadastraux, "2026");
    kvb::WritePref(Pref::PourcentageBati, "2");
    kvb::WritePref(Pref::PourcentageNonBati, "0");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(vbOK, "L'indexation des revenus cadastraux a déjà été faite pour l'année 2026.");
    kvb::farm::RunCadastralRevision("Indexation des revenus cadastraux...");
    EXPECT_DOUBLE_EQ(revenu("IMPOT", builtTax), 1000);
}

TEST_F(CadastralRevisionTest, AFailedRunSaysSoAndChangesNothing)
{
    kvbtest::InjectFault(db, "BEFORE UPDATE OF REVENU ON PARCELLE");
    kvbtest::QuestionScript questions;
    kvbtest::DialogScript dialogs;
    questions.Answer(28, 1, {{"Text1(46)", "2"}, {"Text1(47)", "3"}});
    dialogs.AnswerMsgBox(vbYes, "Indexation des revenus cadastraux :");
    dialogs.AnswerMsgBox(vbOK, "Aucun revenu cadastral n'a été modifié.");
    kvb::farm::RunCadastralRevision("Indexation des revenus cadastraux...");
    kvbtest::DropFault(db);
    EXPECT_DOUBLE_EQ(revenu("IMPOT", builtTax), 1000);
    EXPECT_EQ(kvb::ReadPref(Pref::AnneeDerniereRevisionRevenusCadastraux), "");
}

} // namespace
