// The call-line and invoice tabs of the farm-lease window offscreen: "Calculer" on the period of
// the last invoicing shows the calls and the invoice, with the tenant's credit; the conversion
// question of a commodity lease; lines typed by hand added, refused and deleted; an ended lease;
// an invoice deleted; a modified lease whose save is declined runs nothing.
#include "core/records/prefs/prefs.h"
#include "rents/settings/rentsettings.h"
#include "tests/core/questionscript.h"
#include "tests/farm/ui/lease/fbailfermfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/qstringprint.h"
#include "tests/support/queryrows.h"

#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

using kvb::farm::FBailFerm;
using kvbtest::QueryRows;
using platform::ui::vbNo;
using platform::ui::vbOK;
using platform::ui::vbYes;

// Each test starts from a money lease of 1000 a year, invoiced in March and September, and drives
// the window by clicking its own controls. CommandAppel[0] invoices the period, [1] adds a line,
// [2] changes the current one and [3] deletes it. When a test changes rows by SQL under an open
// window, it calls FicheLoadNewSave(0) before using the window again.
class FBailFermCallsTest : public kvbtest::FBailFermTest {
protected:
    void SetUp() override
    {
        FBailFermTest::SetUp();
        // Preference 112 holds the last invoicing date and so decides the period shown: 20/03/2026
        // gives 03/2026, and tests that need a second invoice move it to 20/09/2026.
        for (const auto& [number, value] : std::vector<std::pair<int, QString>>{{74, "5"}, {76, "1000"}, {166, "0"}, {112, "20/03/2026"}})
            kvb::WritePref(kvb::Pref(number), value);
        // Called after the writes, so that the values above are in place when the rent parameters
        // are loaded.
        kvb::LoadParamLoyers();
        department = addDepartment("33", "GIRONDE");
        lease = addLease("00001");
        // The two months of MOISFACT make a half-yearly lease, so each invoice takes 1/2 of
        // QTDEN1: 1000 gives 500,00. A negative NUMDEN1 marks a rent in money; a commodity lease
        // carries the number of its commodity there instead.
        db.Execute("UPDATE BAILFERM SET NUMLOC=?, NUMPROP=?, PERFACT=1, MOISFACT='03/09', TAXE=2, TAXEHAB=2, NINI=1, "
                   "NUMDEP1=?, NUMDEN1=-1, QTDEN1=1000 WHERE NUM=?",
                   {tenant, owner, department, lease});
    }
    // Turns each grid row into one string, its cells joined by a bar, so that a whole grid
    // compares in one line. Column 0 is left out. A cell without an item reads as empty text and
    // keeps its place, as in "CPTE|EXCEDENT SUR LOYER||12,50|-12,50".
    static QStringList rows(const QTableWidget& grid, int lastColumn)
    {
        QStringList texts;
        for (int row = 0; row < grid.rowCount(); ++row) {
            QStringList cells;
            for (int col = 1; col <= lastColumn; ++col)
                cells << (grid.item(row, col) ? grid.item(row, col)->text() : QString());
            texts << cells.join(u'|');
        }
        return texts;
    }
    // The record of the lease on its tab "Avis d'échéance".
    FBailFerm& record()
    {
        // The window opens on what the database holds now, so a test writes its special lease or
        // account data before it calls record().
        FBailFerm& window = open();
        window.ViewChange();
        window.SSTab1->setCurrentIndex(2);
        return window;
    }
    qint32 department = 0;
    qint32 lease = 0;
};

TEST_F(FBailFermCallsTest, CalculerShowsTheCallsAndTheInvoiceWithTheTenantCredit)
{
    // The credit is on the tenant's account before the window opens, which is why the grid shows
    // it as a line of its own before anything is invoiced.
    db.Execute("UPDATE CPT SET CREDIT=12.5 WHERE NUM=?", {tenant});
    FBailFerm& window = record();
    EXPECT_EQ(window.LabelPeriode->text(), "03/2026") << "the period holding the last invoicing date";
    EXPECT_EQ(rows(*window.GridAppel, 5), QStringList{"CPTE|EXCEDENT SUR LOYER||12,50|-12,50"});
    EXPECT_FALSE(window.CommandSupFact->isEnabled()) << "nothing invoiced yet";
    EXPECT_EQ(window.LabelEcheance->text(), "Echéance 'Semestrielle'");

    window.CommandAppel[0].click();
    EXPECT_EQ(rows(*window.GridAppel, 5).size(), 2);
    // section drops the code and the label and keeps the amounts: 500,00 due, nothing in the
    // credit column, 500,00 left.
    EXPECT_EQ(rows(*window.GridAppel, 5).value(1).section(u'|', 2), "500,00||500,00");
    // 500,00 called less the credit of 12,50.
    EXPECT_EQ(window.LabelTotal->text(), "487,50");
    // The background tells the two origins apart: lines from the invoicing have this colour, while
    // a line typed by hand keeps the default brush.
    EXPECT_EQ(window.GridAppel->item(1, 1)->background().color(), QColor(255, 255, 245)) << "made by the invoicing";
    EXPECT_EQ(window.ComboFact->currentText(), "03/2026");
    EXPECT_EQ(rows(*window.GridFact, 5), QStringList{"F|FERMAGE|1/2|1 000,00|500,00"});
    EXPECT_EQ(window.LabelFactTotal->text(), "500,00");
    EXPECT_EQ(window.LabelFactRecu->text(), "12,50") << "the latest invoice takes the credit";
    EXPECT_EQ(window.LabelFactSolde->text(), "487,50");
    EXPECT_TRUE(window.CommandSupFact->isEnabled());

    db.Execute("UPDATE BAILFERM SET TERMINE=1 WHERE NUM=?", {lease});
    // The window still holds the lease as it was before the UPDATE; the reload makes it see
    // TERMINE before the click.
    window.FicheLoadNewSave(0);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, "Ce bail est terminé !");
        window.CommandAppel[0].click();
    }
}

TEST_F(FBailFermCallsTest, ACommodityLeaseIsOfferedItsConversionInItsFirstInvoicingMonth)
{
    const qint32 wheat = addCommodity(department, "BLE", 20, 20);
    // 40 units a year over two invoicings give 20,00 per invoice, and at 20,00 a unit the line
    // comes to 400,00.
    db.Execute("UPDATE BAILFERM SET NUMDEN1=?, QTDEN1=40 WHERE NUM=?", {wheat, lease});
    FBailFerm& window = record();
    {
        kvbtest::DialogScript dialogs;
        // Answering no only declines the conversion: the invoice is still made, in wheat.
        dialogs.AnswerMsgBox(vbNo, "Voulez-vous convertir ce bail en monnaie ?");
        window.CommandAppel[0].click();
    }
    EXPECT_EQ(number("SELECT NUMDEN1 FROM BAILFERM WHERE NUM=?", {lease}), wheat) << "not converted";
    EXPECT_EQ(rows(*window.GridFact, 5), QStringList{"F|BLE|20,00|20,00|400,00"});
    {
        // The lease is still in wheat, so invoicing the same month again asks the question again.
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, "Voulez-vous convertir ce bail en monnaie ?");
        window.CommandAppel[0].click();
    }
    EXPECT_LT(number("SELECT NUMDEN1 FROM BAILFERM WHERE NUM=?", {lease}), 0) << "a money rent now";

    kvb::WritePref(kvb::Pref(112), "20/09/2026");
    window.FicheLoadNewSave(0);
    EXPECT_EQ(window.LabelPeriode->text(), "09/2026");
    window.CommandAppel[0].click(); // another month: no question
    // March was invoiced twice and September once; two entries show that the second March run did
    // not add another invoice.
    EXPECT_EQ(window.ComboFact->count(), 2);
}

TEST_F(FBailFermCallsTest, ALineTypedByHandIsAddedChangedAndDeleted)
{
    FBailFerm& window = record();
    {
        kvbtest::QuestionScript questions;
        // The second argument is the button that closes the question: 1 accepts the typed values,
        // 0 further down cancels them.
        questions.Answer(18, 1, {{"Text1(32)", "R 07/2005"}, {"Text1(31)", "RAPPEL"}, {"Text1(27)", "20"}});
        window.CommandAppel[1].click();
        EXPECT_EQ(questions.LastShown().caption, "Ajout");
    }
    // PERIODE is taken from the code typed, turned to year and month: "R 07/2005" gives 200507.
    // ORI is 2 for this line typed by hand.
    EXPECT_EQ(QueryRows(db, "SELECT CODE, PERIODE, LIB, MT, ORI FROM APPELSFERM"), QStringList{"R 07/2005|200507|RAPPEL|20|2"});
    ASSERT_EQ(window.GridAppel->rowCount(), 1);
    EXPECT_EQ(window.GridAppel->item(0, 1)->background(), QBrush()) << "typed by hand";
    // Changing and deleting work on the grid's current row, so a row is selected before each of
    // those clicks.
    window.GridAppel->setCurrentCell(0, 1);
    {
        kvbtest::QuestionScript questions;
        questions.Answer(18, 1, {{"Text1(32)", "R 08/2005"}, {"Text1(31)", "RAPPEL"}, {"Text1(27)", "25"}});
        window.CommandAppel[2].click();
        EXPECT_EQ(questions.LastShown().caption, "Modification");
        // The question opens with the values of the selected line, the amount formatted with two
        // decimals.
        EXPECT_EQ(questions.LastShown().texts.value("Text1(32)"), "R 07/2005");
        EXPECT_EQ(questions.LastShown().texts.value("Text1(27)"), "20,00");
    }
    EXPECT_EQ(QueryRows(db, "SELECT CODE, PERIODE, MT FROM APPELSFERM"), QStringList{"R 08/2005|200508|25"});
    {
        kvbtest::QuestionScript questions;
        questions.Answer(18, 0, {{"Text1(32)", "X 01/2006"}});
        window.CommandAppel[1].click();
    }
    EXPECT_EQ(count("APPELSFERM"), 1) << "cancelled";

    // An ECR row whose NUMLF is the number of the line makes it count as collected, which blocks
    // its deletion. Once the ECR rows are gone and the lease is reloaded, the same click asks for
    // confirmation instead.
    db.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, MT, NUMLF) VALUES (1, #2026-03-20#, ?, 5, ?)", {tenant, lastNum("APPELSFERM")});
    window.FicheLoadNewSave(0);
    window.GridAppel->setCurrentCell(0, 1);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbOK, "Cette ligne fait l'objet d'un encaissement et ne peut-être supprimée !");
        window.CommandAppel[3].click();
    }
    db.Execute("DELETE * FROM ECR");
    window.FicheLoadNewSave(0);
    window.GridAppel->setCurrentCell(0, 1);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, "Voulez-vous vraiment supprimer cette ligne ?");
        window.CommandAppel[3].click();
    }
    EXPECT_EQ(count("APPELSFERM"), 0);
    EXPECT_EQ(window.GridAppel->rowCount(), 0);
}

TEST_F(FBailFermCallsTest, LinesOfAnInvoiceAreNeitherChangedNorDeletedHere)
{
    FBailFerm& window = record();
    // The tenant has no credit here, so the only row of the grid, row 0, is the invoiced line.
    window.CommandAppel[0].click();
    window.GridAppel->setCurrentCell(0, 1);
    {
        kvbtest::DialogScript dialogs;
        // The answers are scripted in the order of the clicks: first the refused change, then the
        // refused deletion.
        dialogs.AnswerMsgBox(vbOK, "Cette ligne est attachée à une facture et ne peut-être modifiée !");
        dialogs.AnswerMsgBox(vbOK, "Cette ligne est attachée à une facture et ne peut-être supprimée !");
        window.CommandAppel[2].click();
        window.CommandAppel[3].click();
    }
    EXPECT_EQ(count("APPELSFERM"), 1);
}

TEST_F(FBailFermCallsTest, DeletingAnInvoice)
{
    FBailFerm& window = record();
    window.CommandAppel[0].click();
    kvb::WritePref(kvb::Pref(112), "20/09/2026");
    window.FicheLoadNewSave(0);
    window.CommandAppel[0].click();
    ASSERT_EQ(window.ComboFact->count(), 2);
    window.ComboFact->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it. Index 1 is March, as the latest invoice comes first.
    emit window.ComboFact->activated(1);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbNo, "(Elle ne pourra pas être regénérée).");
        window.CommandSupFact->click();
    }
    // The table stores the period as year then month, so the invoice shown as 03/2026 is found
    // under 202603.
    EXPECT_EQ(number("SELECT COUNT(*) FROM FACTFERM WHERE PERIODE='202603'"), 1);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, "Voulez-vous vraiment supprimer la facture 03/2026 ?");
        window.CommandSupFact->click();
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM FACTFERM WHERE PERIODE='202603'"), 0);
    EXPECT_EQ(window.ComboFact->count(), 1);
    EXPECT_EQ(window.ComboFact->currentText(), "09/2026");
}

TEST_F(FBailFermCallsTest, AModifiedLeaseWhoseSaveIsDeclinedRunsNothing)
{
    FBailFerm& window = record();
    window.Text1[33].setText("NOTE");
    // setText does not emit textEdited, so the signal is sent by hand to have the box count as
    // typed in.
    emit window.Text1[33].textEdited("NOTE");
    // Without a pending change there would be no question about saving, and the rest of the test
    // would prove nothing.
    ASSERT_TRUE(window.IsModified());
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbNo, "Voulez-vous enregistrer les modifications ?");
        window.CommandAppel[0].click();
    }
    // The question comes before the invoicing, and a no stops the whole command. A yes, below,
    // saves the note first and then makes the invoice in the same click.
    EXPECT_EQ(count("FACTFERM"), 0);
    EXPECT_EQ(window.Text1[33].text(), "NOTE") << "the changes stay on screen";
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(vbYes, "Voulez-vous enregistrer les modifications ?");
        window.CommandAppel[0].click();
    }
    EXPECT_EQ(number("SELECT COUNT(*) FROM FACTFERM WHERE PERIODE='202603'"), 1);
    EXPECT_EQ(text("SELECT MEMO2 FROM BAILFERM WHERE NUM=?", {lease}), "NOTE");
}

} // namespace
