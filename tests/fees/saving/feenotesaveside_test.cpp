// What a save writes beside the note and what follows its commit.
#include "core/records/prefs/prefs.h"
#include "tests/fees/saving/feesavefixture.h"
#include "tests/support/faultinjection.h"
#include "platform/uiservices/scripteddialogs.h"

#include <QDir>
#include <QFile>

namespace {

using kvb::Pref;
using kvbtest::FeeSaveTest;

// The participations of a notaries' account: a "NOT2" note is due, an "ACCNOT2" note is to
// receive, with the note's particulars; the participations window's temporary row goes.
TEST_F(FeeSaveTest, ANotariesNoteRecordsItsParticipation)
{
    note.header.cptNotaire = true;
    note.header.templateName = QStringLiteral("NOT2");
    Amount("70641000", "100,00");
    ASSERT_TRUE(Save().saved);
    EXPECT_EQ(Rows("SELECT NUMJTX FROM PARTAP"), QStringList(QString::number(request.noteNum)));
    note.SetCell(1, kvb::FeeCol::Total, QStringLiteral("120,00"));
    Save();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PARTAP"), QStringList(u"1"_qs));

    db.Execute("INSERT INTO PARTAR (NUMJTX) VALUES (0)");
    note.Clear();
    request = {};
    request.clientAccount = 5;
    request.noteNumber = QStringLiteral("0002");
    request.object = QStringLiteral("SUCCESSION MARTIN");
    request.ref = QStringLiteral("R12");
    request.settleDate1 = QStringLiteral("20/01/2023");
    request.participationRow = Rows("SELECT MAX(NUM) FROM PARTAR").first().toInt();
    note.header.templateName = QStringLiteral("ACCNOT2");
    Amount("70641000", "80,00");
    ASSERT_TRUE(Save().saved);
    EXPECT_EQ(Rows("SELECT NUMJTX, Format([DATE], 'dd/mm/yyyy'), Format(DTREGLE1, 'dd/mm/yyyy'), "
                   "Format(DTACCEPT, 'dd/mm/yyyy'), NUMCPT, AFFAIRE, REF, TOTAL FROM PARTAR"),
              QStringList(QString::number(request.noteNum) + u"|15/01/2022|20/01/2023|31/12/2022|5|SUCCESSION MARTIN|R12|80"_qs));
    EXPECT_EQ(request.participationRow, 0);
}

// The derived-note flags: a compulsory reduction ticks and locks "Rem. Emol.", which a later save
// without it unticks and unlocks; the notaries' account takes none.
TEST_F(FeeSaveTest, ACompulsoryReductionLocksTheReductionFlag)
{
    Amount("70641000", "100,00");
    request.remObli = true;
    request.not2 = true;
    request.printNotes = true;
    ASSERT_TRUE(Save().saved);
    EXPECT_EQ(Rows("SELECT INOT2, IEMOLREM, IEMOLREMOBLI, IREM FROM TAXE"), QStringList(u"1|1|1|1"_qs));
    EXPECT_TRUE(request.emolRem);
    EXPECT_TRUE(request.emolRemLocked);

    request.remObli = false;
    Save();
    EXPECT_EQ(Rows("SELECT INOT2, IEMOLREM, IEMOLREMOBLI FROM TAXE"), QStringList(u"1|0|0"_qs));
    EXPECT_FALSE(request.emolRem);
    EXPECT_FALSE(request.emolRemLocked);

    note.header.cptNotaire = true;
    Save();
    EXPECT_EQ(Rows("SELECT INOT2, IEMOLREM, IEMOLREMOBLI FROM TAXE"), QStringList(u"0|0|0"_qs));
}

// The reduction rules chosen are kept once each; Perval is added, edited, left when declared and
// deleted when unticked; a reduction note keeps its remise frame.
TEST_F(FeeSaveTest, ReductionRulesPervalAndTheRemiseFrame)
{
    Amount("70641000", "100,00");
    request.reductionRules = QStringLiteral("LIGNES_TAXE.NUM=4 - NUMRR=7 - NUMTAXENOT=40/LIGNES_TAXE.NUM=5 - NUMRR=8 - "
                                            "NUMTAXENOT=41");
    request.perval = {.ticked = true, .enabled = true, .date = "10/12/2022", .desc = "MAISON", .noRep = "123"};
    ASSERT_TRUE(Save().saved);
    EXPECT_TRUE(request.reductionRules.isEmpty());
    request.reductionRules = QStringLiteral("LIGNES_TAXE.NUM=4 - NUMRR=7 - NUMTAXENOT=40");
    request.perval.desc = QStringLiteral("APPARTEMENT");
    Save();
    EXPECT_EQ(Rows("SELECT NUMREMMOD, NUMLIGNESTAXE, NUMTAXENOT FROM REMOBLI ORDER BY NUM"),
              QStringList({u"7|4|40"_qs, u"8|5|41"_qs}));
    EXPECT_EQ(Rows("SELECT ETAT, Format([DATE], 'dd/mm/yyyy'), [DESC], NOREP FROM PERVAL"),
              QStringList(u"1|10/12/2022|APPARTEMENT|123"_qs));
    db.Execute("UPDATE PERVAL SET ETAT=2");
    request.perval.enabled = false;
    Save();
    EXPECT_EQ(Rows("SELECT ETAT, [DESC] FROM PERVAL"), QStringList(u"2|APPARTEMENT"_qs));
    request.perval.ticked = false;
    Save();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PERVAL"), QStringList(u"0"_qs));

    note.header.templateName = QStringLiteral("REMCLI");
    request.reduction = {.partial = true, .profession = "NOTAIRE", .motif = "CONFRERE"};
    Save();
    EXPECT_EQ(Rows("SELECT TYPEREM, PROFESSION, MOTIF FROM TAXE"), QStringList(u"2|NOTAIRE|CONFRERE"_qs));
}

// Invoices printed at entry print once committed: the invoice of the day, and with "0D" its
// duplicate on a second page.
TEST_F(FeeSaveTest, AnInvoicePrintedAtEntryPrintsOnceSaved)
{
    kvb::WritePref(Pref::EditionDesFactures, QStringLiteral("0D"));
    Amount("70641000", "100,00");
    const kvb::FeeNoteSaveResult result = Save();
    const QString selector = QString::number(result.noteNum) + u"|F00013|31/12/2022|"_qs;
    EXPECT_EQ(printedPages, QStringList({selector + u"original"_qs, selector + u"duplicata"_qs}));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM FACTMP"), QStringList(u"0"_qs));
}

// A print that cannot be made after the commit says so and leaves the note saved.
TEST_F(FeeSaveTest, AnInvoiceThatCannotPrintLeavesTheNoteSaved)
{
    kvb::PrintJobAttachments().PrintDecompteTaxe = nullptr;
    kvb::WritePref(Pref::EditionDesFactures, QStringLiteral("0"));
    Amount("70641000", "100,00");
    platform::ui::ScriptedDialogs dialogs;
    const platform::ui::ScopedDialogService scope(dialogs);
    dialogs.AnswerMsgBox(platform::ui::vbOK, "La taxe est enregistrée, mais l'impression de la facture n'a pas pu se faire");
    const kvb::FeeNoteSaveResult result = Save();
    EXPECT_TRUE(result.saved);
    EXPECT_EQ(result.invoice, u"F00013"_qs);
    EXPECT_EQ(Increments(), QStringList(u"F00013|70641000|100"_qs));
    EXPECT_FALSE(kvb::HoldsLockRec(16));
    EXPECT_EQ(dialogs.Unused(), 0);
}

// A note started from a project offers to delete it; Yes removes the file and its index row.
TEST_F(FeeSaveTest, TheProjectTakenUpMayBeDeleted)
{
    const QString folder = path(QStringLiteral("Projets"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/VENTE DUPONT.pro"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    db.Execute("INSERT INTO PROJET (NOM) VALUES ('VENTE DUPONT')");
    request.projectFile = QStringLiteral("VENTE DUPONT.pro");
    request.projectsFolder = folder;
    Amount("70641000", "100,00");
    platform::ui::ScriptedDialogs dialogs;
    const platform::ui::ScopedDialogService scope(dialogs);
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous supprimer le projet repris ?");
    ASSERT_TRUE(Save().saved);
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PROJET"), QStringList(u"0"_qs));
    EXPECT_TRUE(request.projectFile.isEmpty());
    EXPECT_EQ(dialogs.Unused(), 0);
}

// The side rows belong to the save's transaction: a failure at any of them leaves nothing.
TEST_F(FeeSaveTest, ASideRowFailingLeavesNothing)
{
    note.header.cptNotaire = true;
    note.header.templateName = QStringLiteral("NOT2");
    Amount("70641000", "100,00");
    request.reductionRules = QStringLiteral("LIGNES_TAXE.NUM=4 - NUMRR=7 - NUMTAXENOT=40");
    request.perval = {.ticked = true, .enabled = true, .date = "10/12/2022", .desc = "MAISON", .noRep = "123"};
    kvbtest::ExpectWholeAtEachFault(db,
                                    {u"BEFORE INSERT ON PARTAP"_qs, u"BEFORE INSERT ON REMOBLI"_qs,
                                     u"BEFORE INSERT ON PERVAL"_qs, u"BEFORE UPDATE ON PERVAL"_qs},
                                    {u"TAXE"_qs, u"LIGNES_TAXE"_qs, u"PARTAP"_qs, u"REMOBLI"_qs, u"PERVAL"_qs, u"PREF"_qs},
                                    [&] { Save(); });
    EXPECT_EQ(request.noteNum, 0);
    EXPECT_FALSE(request.reductionRules.isEmpty());
}

} // namespace
