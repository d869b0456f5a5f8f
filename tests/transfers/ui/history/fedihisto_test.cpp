#include "transfers/ui/history/fedihisto.h"

#include "core/users/currentuser.h"
#include "core/users/techintervention.h"
#include "tests/core/questionscript.h"
#include "tests/transfers/transfersdbfixture.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

namespace {

using kvbtest::TransferRow;

class FEdiHistoTest : public kvbtest::TransfersDbTest {
protected:
    void SetUp() override
    {
        TransfersDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, "01/01/2026");
        const qint32 cdc = addJournal("20", "54300000", "CDC CONSIGNATIONS");
        db.Execute("UPDATE CPT SET BQ_CDBQ='40031', BQ_CDGUI='00001', BQ_CPT='0000555555Z', BQ_CLE='33', BQ_IBAN='FR76Z', BQ_FORMAT=1 "
                   "WHERE NUM=?",
                   {cdc});
        for (int indice = 1; indice <= 3; ++indice)
            addTransfer(TransferRow{.noEcr = 800009, .noEdi = 9, .etat = 3, .avance = 0, .piece = "E0000009", .indice = indice});
    }

    void open()
    {
        window = std::make_unique<kvb::FEdiHisto>();
        window->Load();
    }

    QStringList column(int c)
    {
        QStringList texts;
        for (int row = 0; row < window->SSDBGrid1->rowCount(); ++row)
            texts << window->SSDBGrid1->item(row, c)->text();
        return texts;
    }

    QStringList items(QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }

    std::unique_ptr<kvb::FEdiHisto> window;
};

TEST_F(FEdiHistoTest, OpeningListsAndCaption)
{
    kvb::CurrentUser().PROFIL = 5;
    kvb::CurrentUser().COMPTA4 = 0;
    open();
    EXPECT_EQ(window->Caption(), "Virements CDCNet-EDI depuis le 01/01/2026");
    EXPECT_EQ(items(window->Combo1), (QStringList{"Tous", "20 CDC CONSIGNATIONS"}));
    EXPECT_EQ(window->Combo2->count(), 7);
    EXPECT_EQ(window->Combo2->itemText(6), "Supprimé");
    window.reset();

    kvb::CurrentUser().PROFIL = 1;
    db.Execute("INSERT INTO VRTVALID (NOEDI, ETAT, ISUPPOSEOK, INDICE) VALUES (5, 1, 1, 1)");
    open();
    EXPECT_EQ(items(window->Combo1), (QStringList{"Tous", "12 BANQUE CDC", "20 CDC CONSIGNATIONS"}));
    EXPECT_EQ(window->Combo2->count(), 8);
}

TEST_F(FEdiHistoTest, RowsAsTheHistoryShowsThem)
{
    open();
    window->Combo2->setCurrentIndex(3);
    window->SetRecordSource("SELECT * FROM VIREMENTS WHERE ETAT=3 ORDER BY NUM");
    EXPECT_EQ(column(0), (QStringList{"SAS", "", ""}));
    EXPECT_EQ(column(1), (QStringList{"9", "", ""}));
    EXPECT_EQ(column(6), (QStringList{"100,00", "", ""}));
    EXPECT_EQ(column(8), (QStringList{"BA", "BA", "BA"}));
    EXPECT_EQ(column(3).first(), "4110-000123 DUPONT");
    // Numbers and dates centred, amounts and the request number to the right, in the widths of the list.
    const struct {
        int column;
        Qt::Alignment align;
        int twips;
    } layout[] = {{0, Qt::AlignCenter, 635},
                  {1, Qt::AlignRight | Qt::AlignVCenter, 0}, // hidden outside "Préparé"
                  {2, Qt::AlignCenter, 975},
                  {3, Qt::AlignLeft | Qt::AlignVCenter, 1050},
                  {4, Qt::AlignRight | Qt::AlignVCenter, 1150},
                  {6, Qt::AlignRight | Qt::AlignVCenter, 1150},
                  {8, Qt::AlignLeft | Qt::AlignVCenter, 660}};
    for (const auto& l : layout) {
        EXPECT_EQ(Qt::Alignment(window->SSDBGrid1->item(0, l.column)->textAlignment()), l.align) << l.column;
        // The designed width, or more where the heading needs it whole.
        if (l.twips > 0)
            EXPECT_GE(window->SSDBGrid1->columnWidth(l.column), l.twips / 15) << l.column;
    }
    window->Combo2->setCurrentIndex(6);
    EXPECT_EQ(window->Command1[4].text(), "Exporter l'avis de refus");
    window->SetRecordSource("SELECT * FROM VIREMENTS WHERE ETAT=3 ORDER BY NUM");
    EXPECT_EQ(column(0).first(), "");
    const struct {
        const char* etat;
        const char* presumed;
        const char* shown;
    } states[] = {{"1", "0", "OK"}, {"1", "1", "OK/AT"}, {"2", "", "KO"}, {"98", "", "ERR"}, {"99", "", "ERR"}, {"-1", "", "SUPPR."}, {"0", "", ""}};
    for (const auto& s : states)
        EXPECT_EQ(kvb::HistoryStateText(s.etat, s.presumed), s.shown);
}

TEST_F(FEdiHistoTest, FilterBoxesAndTheRegenerateSwitch)
{
    open();
    window->Check1[3].setChecked(true);
    EXPECT_TRUE(window->Text1[6].isEnabled());
    const struct {
        const char* typed;
        const char* kept;
    } tolerances[] = {{"12", "12"}, {"3,7", "3"}, {"abc", "0"}};
    for (const auto& t : tolerances) {
        window->Text1[6].setText(t.typed);
        QString message;
        EXPECT_TRUE(window->ValidControl(window->Text1[6], message));
        EXPECT_EQ(window->Text1[6].text(), t.kept);
    }
    window->Check1[3].setChecked(false);
    EXPECT_TRUE(window->Text1[6].text().isEmpty());

    window->Check1[0].setChecked(true);
    QTest::keyClicks(&window->Text1[0], "dupont");
    EXPECT_EQ(window->Text1[0].text(), "DUPONT") << "the criteria are typed in capitals";

    // The account filter goes through the account search: a title names the account too.
    window->Check1[1].setChecked(true);
    QString message;
    for (const char* typed : {"DUPONT", "4110-000123"}) {
        window->Text1[1].setText(typed);
        EXPECT_TRUE(window->ValidControl(window->Text1[1], message));
        EXPECT_EQ(window->Text1[1].text(), "4110-000123") << typed;
        EXPECT_EQ(window->Account(), client) << typed;
    }
    window->Text1[1].setText("4110-999999");
    EXPECT_TRUE(window->ValidControl(window->Text1[1], message));
    EXPECT_TRUE(window->Text1[1].text().isEmpty());
    EXPECT_EQ(window->Account(), 0);

    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->Frame1, &right);
    EXPECT_TRUE(window->Regenerate());
    EXPECT_TRUE(window->Command1[2].font().bold());
    QCoreApplication::sendEvent(window->Frame1, &right);
    EXPECT_FALSE(window->Regenerate());
    EXPECT_FALSE(window->Command1[3].font().bold());
}

TEST_F(FEdiHistoTest, ATransferIsAttachedFromThePopupMenu)
{
    db.Execute("INSERT INTO ECR (NOECR, NUMJRL, NUMCPT, DATE, PIECE, LIBELLE, MT, AVANCE) VALUES (42, 12, ?, ?, 'E0000009', 'X', 10, 0)",
               {client, QDate(2026, 3, 16)});
    kvb::SetTechSessionOn(true);
    open();
    window->SetRecordSource("SELECT * FROM VIREMENTS ORDER BY NUM");
    window->SSDBGrid1->setCurrentCell(1, 5);
    kvbtest::QuestionScript questions;
    questions.Answer(42, 1, {{"Text1(69)", "42"}});
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment rattacher l'écriture n°42 au virement E0000009 ?");
    QMenu* menu = window->PopupMenu();
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), "Attacher à une écriture...");
    menu->actions().first()->trigger();
    EXPECT_EQ(column(0), (QStringList{"000042", "", ""}));
    EXPECT_EQ(rows("VIREMENTS", "NOECR=42"), 3);
    kvb::SetTechSessionOn(false);
}

} // namespace
