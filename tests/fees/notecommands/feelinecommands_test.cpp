#include "fees/notecommands/feelinecommands.h"
#include "platform/uiservices/msgbox.h"
#include "tests/core/questionscript.h"
#include "tests/fees/note/feenotefixture.h"
#include "tests/support/dialogscript.h"

namespace {

using kvb::FeeCol;
using kvbtest::FeeNoteTest;

class FeeLineCommandsTest : public FeeNoteTest {
protected:
    void SetUp() override
    {
        FeeNoteTest::SetUp();
        PutPref(db, static_cast<kvb::Pref>(53), QStringLiteral("67100000"));
        PutPref(db, kvb::Pref::ProfitsExceptionnels, QStringLiteral("77100000"));
        Tariff(0, "15/06/2022");
    }

    // The add-line dialog answering one line typed in its boxes.
    static kvb::AddLineAsker Typed(const char* account, const char* nature, bool article = false, qint32 numTaxeNot = 0)
    {
        return [=](int, bool, kvb::AddLineAnswer& answer) {
            answer = {};
            answer.boxAccount = QString::fromUtf8(account);
            answer.boxNature = QString::fromUtf8(nature);
            answer.lines.push_back({answer.boxAccount, answer.boxNature, article ? QStringLiteral("A. 444-53") : QString(),
                                    article ? QString::number(numTaxeNot) : QString()});
            answer.article = article;
            answer.numTaxeNot = numTaxeNot;
            answer.fromBoxes = true;
            return true;
        };
    }
    static bool Cancelled(int, bool, kvb::AddLineAnswer&) { return false; }

    QStringList Accounts() const
    {
        QStringList accounts;
        for (int r = 1; r <= note.RowCount(); ++r)
            accounts << note.Cell(r, FeeCol::Compte);
        return accounts;
    }

    // Lines of each group, placed as a template places them.
    void Groups()
    {
        for (const char* account : {"47100000", "70620100", "70641000", "44570000"}) {
            const int row = note.InsertRow(note.GetNewPos(QString::fromLatin1(account), QStringLiteral(".CAN")).row);
            note.SetCell(row, FeeCol::Compte, QString::fromLatin1(account));
            note.SetCell(row, FeeCol::Id, QString::number(row));
        }
    }
};

TEST_F(FeeLineCommandsTest, AddedLinesTakeTheirGroupAndTheMinimumOfATypedEmolument)
{
    const struct {
        const char* account;
        const char* nature;
        bool article;
        int row;
        const char* minimum;
        const char* series;
    } cases[] = {
        {"70620100", "EMOLUMENT", false, 3, "20 UV", ""},
        {"70620100", "NEGOCIATION NEGO", false, 3, "", ""},
        {"70611000", "ACTE", true, 3, "", "42"},
        {"40112000", "DEBOURS", false, 2, "", ""},
    };
    for (const auto& c : cases) {
        note.Clear();
        Groups();
        note.recalculeNEXT();
        const kvb::FeeLineEdit edit =
            kvb::FeeLineCommand(note, 0, false, Typed(c.account, c.nature, c.article, c.article ? 42 : 0));
        EXPECT_TRUE(edit.changed && edit.openEditor) << c.nature;
        EXPECT_EQ(note.CurrentRow(), c.row) << c.nature;
        EXPECT_EQ(note.Cell(c.row, FeeCol::Compte), QString::fromLatin1(c.account));
        EXPECT_EQ(note.Cell(c.row, FeeCol::Min), QString::fromLatin1(c.minimum)) << c.nature;
        EXPECT_EQ(note.Cell(c.row, FeeCol::Serie), QString::fromLatin1(c.series)) << c.nature;
        EXPECT_EQ(note.Cell(c.row, FeeCol::Id), u"5"_qs);
        if (c.article)
            EXPECT_EQ(note.Cell(c.row, FeeCol::Prix), u"230,77"_qs) << "the article's value under the note's tariff";
        EXPECT_EQ(note.Cell(c.row, FeeCol::Num), QString::number(100 + c.row).right(2));
        EXPECT_TRUE(note.header.modif);
        note.header.modif = false;
    }
    // A closed note, a cancelled dialog: nothing.
    EXPECT_FALSE(kvb::FeeLineCommand(note, 0, true, Typed("70620100", "X")).changed);
    EXPECT_FALSE(kvb::FeeLineCommand(note, 0, false, &Cancelled).changed);
    EXPECT_EQ(note.RowCount(), 5);
}

TEST_F(FeeLineCommandsTest, StampsVatAndPostedEmolumentsAreRefused)
{
    kvbtest::DialogScript dialogs;
    const QString refusal = u"L'ajout d'une ligne 'TIMBRES' ou 'TVA' n'est pas autorisé !"_qs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, refusal).AnswerMsgBox(platform::ui::vbOK, refusal);
    EXPECT_FALSE(kvb::FeeLineCommand(note, 0, false, Typed("44571000", "TVA")).changed);
    EXPECT_FALSE(kvb::FeeLineCommand(note, 0, false, Typed("44230000", "TIMBRES")).changed);
    EXPECT_EQ(dialogs.Asked().last().title, u"Ajouter ligne"_qs);

    note.header.ecretStade = 3;
    dialogs.AnswerMsgBox(platform::ui::vbOK, u"L'ajout d'une ligne en 7062 ou 7061 n'est plus possible"_qs);
    EXPECT_FALSE(kvb::FeeLineCommand(note, 0, false, Typed("70611000", "ACTE", true, 42)).changed);
    EXPECT_EQ(dialogs.Asked().last().title, u"Ajout impossible"_qs);
    EXPECT_EQ(dialogs.Asked().last().style, platform::ui::vbExclamation);
    EXPECT_EQ(note.RowCount(), 0);
}

TEST_F(FeeLineCommandsTest, AFormalityUnder1978TakesItsTariffAtTheDeedDate)
{
    kvbtest::DialogScript dialogs;
    Tariff(2, "15/06/2010");
    Variable("FORM1", "12,5", "01/01/2000");
    Variable("FORM2", "8", "01/01/2015");
    const auto formality = [](const char* tariff) {
        return [=](int, bool, kvb::AddLineAnswer& answer) {
            answer = {};
            answer.lines.push_back({u"70612000"_qs, u"Formalité"_qs, QString::fromLatin1(tariff)});
            return true;
        };
    };
    kvb::FeeLineCommand(note, 0, false, formality("FORM1"));
    EXPECT_EQ(note.Cell(1, FeeCol::Prix), u"12,5"_qs);
    dialogs.AnswerMsgBox(platform::ui::vbOK, u"Le tarif de formalité \"FORM2\" n'existe pas ou n'est pas défini pour une taxe "
                                              "datée du 15/06/2010 !"_qs);
    kvb::FeeLineCommand(note, 0, false, formality("FORM2"));
    EXPECT_EQ(dialogs.Asked().last().title, u"Attention !"_qs);
    EXPECT_EQ(dialogs.Asked().last().style, platform::ui::vbInformation);
    EXPECT_EQ(note.Cell(note.CurrentRow(), FeeCol::Tarif), QString());
    note.header.deedDate.clear();
    dialogs.AnswerMsgBox(platform::ui::vbOK, u"Le tarif de formalité \"FORM3\" n'existe pas !"_qs);
    kvb::FeeLineCommand(note, 0, false, formality("FORM3"));
}

TEST_F(FeeLineCommandsTest, DuplicateRefusalsAndTheCopy)
{
    kvbtest::DialogScript dialogs;
    const struct {
        const char* account;
        const char* message;
    } refused[] = {
        {"70620190", "La duplication d'une ligne d'écrêtement n'est pas autorisée !"},
        {"44571000", "La duplication de la ligne TVA n'est pas autorisée !"},
        {"44230000", "La duplication de la ligne TIMBRES n'est pas autorisée !"},
    };
    for (const auto& c : refused) {
        note.Clear();
        note.SetCurrentRow(Line(c.account, "x", "1"));
        dialogs.AnswerMsgBox(platform::ui::vbOK, QString::fromUtf8(c.message));
        EXPECT_FALSE(kvb::FeeLineCommand(note, 2, false, &Cancelled).changed) << c.account;
        EXPECT_EQ(dialogs.Asked().last().title, u"Dupliquer ligne"_qs);
        EXPECT_EQ(note.RowCount(), 1);
    }
    note.Clear();
    Groups();
    note.recalculeNEXT();
    note.SetCell(2, FeeCol::Qte, u"150000"_qs);
    note.SetCell(2, FeeCol::Serie, u"40"_qs);
    note.SetCell(2, FeeCol::Total, u"999,00"_qs);
    note.SetCell(2, FeeCol::PasMod, u"1"_qs);
    note.SetCurrentRow(2);
    const kvb::FeeLineEdit edit = kvb::FeeLineCommand(note, 2, false, &Cancelled);
    EXPECT_TRUE(edit.changed && edit.openEditor);
    EXPECT_EQ(edit.editorText, u"150000"_qs);
    EXPECT_EQ(Accounts(), QStringList({"47100000", "70620100", "70620100", "70641000", "44570000"}));
    EXPECT_EQ(note.CurrentRow(), 3);
    EXPECT_EQ(note.Cell(3, FeeCol::Qte), QString()) << "the editor holds it";
    EXPECT_EQ(note.Cell(3, FeeCol::Serie), u"40"_qs);
    EXPECT_EQ(note.Cell(3, FeeCol::Total), QString());
    EXPECT_EQ(note.Cell(3, FeeCol::PasMod), QString());
    EXPECT_EQ(note.Cell(3, FeeCol::Id), u"5"_qs);
    EXPECT_EQ(note.ColourClass(3), 3);
    // Posted emoluments are not duplicated; a closed note duplicates nothing.
    note.header.ecretStadeInitial = 3;
    dialogs.AnswerMsgBox(platform::ui::vbOK, u"L'ajout d'une ligne en 7062 ou 7061 n'est plus possible"_qs);
    EXPECT_FALSE(kvb::FeeLineCommand(note, 2, false, &Cancelled).changed);
    EXPECT_FALSE(kvb::FeeLineCommand(note, 2, true, &Cancelled).changed);
}

TEST_F(FeeLineCommandsTest, DeleteRefusalsInTheirOrder)
{
    kvbtest::DialogScript dialogs;
    const struct {
        const char* account;
        const char* quantity;
        const char* invoiced;
        int stage;
        const char* title;
        const char* message;
    } refused[] = {
        {"70620100", "1", "1", 3, "Suppression impossible", "La suppression d'une ligne en 7062 ou 7061 n'est plus possible après "
                                                             "comptabilisation du calcul de l'écrêtement !"},
        {"44571000", "1", "1", 0, "Suppression impossible !", "Cette ligne est attachée à une facture/note de crédit. Il est "
                                                               "impossible de la supprimer."},
        {"70620190", "1", "", 0, "Suppression impossible !", "Il est impossible de supprimer cette ligne."},
        {"44571000", "1", "", 0, "Suppression impossible !", "Il est impossible de supprimer cette ligne."},
        {"44230000", "1", "", 0, "Suppression impossible !", "Il est impossible de supprimer cette ligne."},
        {"47100000", "TOT706", "", 0, "Suppression impossible !", "Il est impossible de supprimer cette ligne."},
    };
    for (const auto& c : refused) {
        note.Clear();
        note.header.ecretStade = c.stage;
        note.SetCurrentRow(Line(c.account, "x", c.quantity));
        note.SetCell(1, FeeCol::PasMod, QString::fromLatin1(c.invoiced));
        dialogs.AnswerMsgBox(platform::ui::vbOK, QString::fromUtf8(c.message));
        EXPECT_FALSE(kvb::FeeLineCommand(note, 1, false, &Cancelled).changed) << c.account;
        EXPECT_EQ(dialogs.Asked().last().title, QString::fromUtf8(c.title));
        EXPECT_EQ(note.RowCount(), 1);
    }
}

TEST_F(FeeLineCommandsTest, DeletingLowersTheGroupsBelowAndKeepsTheRow)
{
    kvbtest::DialogScript dialogs;
    Groups();
    note.recalculeNEXT();
    note.SetCurrentRow(2);
    const QString question = u"Voulez-vous vraiment supprimer cette ligne ?"_qs;
    dialogs.AnswerMsgBox(platform::ui::vbNo, question);
    EXPECT_FALSE(kvb::FeeLineCommand(note, 1, false, &Cancelled).changed);
    EXPECT_EQ(dialogs.Asked().last().style, platform::ui::vbYesNo | platform::ui::vbDefaultButton2);
    EXPECT_EQ(dialogs.Asked().last().title, u"Suppression d'une ligne"_qs);
    dialogs.AnswerMsgBox(platform::ui::vbYes, question);
    EXPECT_TRUE(kvb::FeeLineCommand(note, 1, false, &Cancelled).changed);
    EXPECT_EQ(Accounts(), QStringList({"47100000", "70641000", "44570000"}));
    EXPECT_EQ(note.CurrentRow(), 2) << "the line that followed";
    EXPECT_EQ(note.Cell(2, FeeCol::Num), u"02"_qs);
    // The next emolument and disbursement still land at the end of their groups.
    kvb::FeeLineCommand(note, 0, false, Typed("70620100", "EMOLUMENT"));
    kvb::FeeLineCommand(note, 0, false, Typed("40112000", "DEBOURS"));
    EXPECT_EQ(Accounts(), QStringList({"47100000", "40112000", "70620100", "70641000", "44570000"}));
    // The last line removed: the row is the new last one.
    note.SetCurrentRow(5);
    note.SetCell(5, FeeCol::Compte, u"47100000"_qs);
    dialogs.AnswerMsgBox(platform::ui::vbYes, question);
    EXPECT_TRUE(kvb::FeeLineCommand(note, 1, false, &Cancelled).changed);
    EXPECT_EQ(note.CurrentRow(), 4);
}

TEST_F(FeeLineCommandsTest, TheAdjustmentStaysUnderFiveEurosOfVat)
{
    kvbtest::DialogScript dialogs;
    kvbtest::QuestionScript questions;
    const struct {
        const char* proposed;
        int rows;
        const char* account;
        const char* label;
        const char* quantity;
    } cases[] = {
        {"1 010,00", 3, "77100000", "PROFIT EXCEPTIONNEL", "10"},
        {"980,00", 3, "67100000", "PERTE EXCEPTIONNELLE", "-20"},
        {"1 002,50", 3, "77100000", "PROFIT EXCEPTIONNEL", "2,50"}, // stored as the editor stores a quantity
        {"1 000,00", 2, "", "", ""},
        {"1 025,00", 2, "", "", ""}, // 25 x 0.2 = 5: refused
    };
    note.header.sansAlerteSolde = true; // the amount is committed as typed: the balance warning is the balance check's
    for (const auto& c : cases) {
        note.Clear();
        Line("70641000", "HONORAIRES", "1", "", "1000");
        Line("47100000", "FRAIS", "0");
        note.recalculeNEXT();
        note.totals.totalText = u"1 000,00"_qs;
        questions.Answer(40, 1, {{"Text1(66)", QString::fromUtf8(c.proposed)}});
        if (c.rows == 2 && QString::fromUtf8(c.proposed) != u"1 000,00")
            dialogs.AnswerMsgBox(platform::ui::vbOK, u"Le montant saisi est supérieur au montant d'ajustement autorisé de 5 euros !"_qs);
        const kvb::FeeLineEdit edit = kvb::FeeLineCommand(note, 7, false, &Cancelled, u"Ajustement en fonction de la proposition reçue..."_qs);
        EXPECT_EQ(questions.LastShown().caption, u"Ajustement en fonction de la proposition reçue..."_qs);
        EXPECT_EQ(questions.LastShown().texts.value(u"Frame1(40)"_qs), u"Ajustement"_qs);
        EXPECT_EQ(questions.LastShown().texts.value(u"Label1(75)"_qs), u"Montant TTC"_qs);
        ASSERT_EQ(note.RowCount(), c.rows) << c.proposed;
        if (c.rows == 3) {
            EXPECT_TRUE(edit.changed);
            EXPECT_FALSE(edit.openEditor) << "the amount closed the editor";
            EXPECT_EQ(note.Cell(2, FeeCol::Compte), QString::fromLatin1(c.account)) << "just above the last line";
            EXPECT_EQ(note.Cell(2, FeeCol::Nature), QString::fromLatin1(c.label));
            EXPECT_EQ(note.Cell(2, FeeCol::Qte), QString::fromLatin1(c.quantity));
        }
    }
    EXPECT_EQ(dialogs.Asked().last().title, u"Ajustement"_qs);
    EXPECT_EQ(dialogs.Asked().last().style, platform::ui::vbCritical);
    // Annuler adds nothing.
    questions.Answer(40, 0);
    EXPECT_FALSE(kvb::FeeLineCommand(note, 7, false, &Cancelled).changed);
}

TEST_F(FeeLineCommandsTest, AccountMovementAndCappingLines)
{
    Groups();
    note.recalculeNEXT();
    QString shownLabel;
    const auto asker = [&](const QString& label, kvb::AddToFeeAnswer& answer) {
        shownLabel = label;
        answer = {u"Versement"_qs, true};
        return true;
    };
    EXPECT_TRUE(kvb::AjoutLigne2(note, 150, u"VIREMENT RECU DE LA BANQUE DE FRANCE"_qs, asker));
    EXPECT_EQ(shownLabel, u"VIREMENT RECU DE LA BANQUE"_qs);
    EXPECT_EQ(Accounts(), QStringList({"4422000N", "47100000", "70620100", "70641000", "44570000"}));
    EXPECT_EQ(note.Cell(1, FeeCol::Qte), u"-150,00"_qs);
    EXPECT_EQ(note.Cell(1, FeeCol::Total), u"-150,00"_qs);
    EXPECT_EQ(note.Cell(1, FeeCol::Nature), u"Versement"_qs);
    EXPECT_EQ(note.CurrentRow(), 1);
    EXPECT_TRUE(note.header.modif);
    EXPECT_FALSE(kvb::AjoutLigne2(note, 10, u"X"_qs, [](const QString&, kvb::AddToFeeAnswer&) { return false; }));

    EXPECT_TRUE(kvb::AjoutLigne3(note, -120.5, u"Ecrêtement"_qs, u"70620190"_qs));
    const int row = note.CurrentRow();
    EXPECT_EQ(note.Cell(row, FeeCol::Compte), u"70620190"_qs);
    EXPECT_EQ(note.Cell(row, FeeCol::Qte), u"-1"_qs);
    EXPECT_EQ(note.Cell(row, FeeCol::Tarif), u"A. 444-175"_qs);
    EXPECT_EQ(note.Cell(row, FeeCol::Prix), u"120,50"_qs);
    EXPECT_EQ(note.Cell(row, FeeCol::Total), u"-120,50"_qs);
}

} // namespace
