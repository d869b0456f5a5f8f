// The longest label a line takes: 80 characters, or, when the payee is a land-registry office, 64
// behind no code and 67 behind a code of two letters and "/"; copying the label above follows it.
#include "core/places/sidedatabases.h"
#include "tests/entry/grid/entrygridfixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::EntryCell;

class LabelLengthTest : public kvbtest::EntryGridTest {
protected:
    void SetUp() override
    {
        EntryGridTest::SetUp();
        reference = platform::db::Database::Create(path(QStringLiteral("data/KvbRem.MDB")));
        reference.Execute("CREATE TABLE SAGES (CODE TEXT(10), CDBQ TEXT(5), CDGUI TEXT(5), COMPTE2 TEXT(11), "
                          "CLE2 TEXT(2), IBAN_ELEC TEXT(34))");
        reference.Execute("INSERT INTO SAGES (CODE, CDBQ, CDGUI, COMPTE2, CLE2) VALUES "
                          "('7504P01', '30001', '00064', '00000012345', '67')");
        kvb::SetReferenceDb(reference);
        office = addAccount("", "46710000", "SPF PARIS 1");
        db.Execute("UPDATE CPT SET BQ_CDBQ='30001', BQ_CDGUI='00064', BQ_CPT='00000012345', BQ_CLE='67' WHERE NUM=?",
                   {office});
        other = addAccount("", "46720000", "NOTAIRE CORRESPONDANT");
        db.Execute("UPDATE CPT SET BQ_CDBQ='30001', BQ_CDGUI='00064', BQ_CPT='00000099999', BQ_CLE='12' WHERE NUM=?",
                   {other});
    }

    void TearDown() override
    {
        kvb::SetReferenceDb({});
        reference.Close();
        EntryGridTest::TearDown();
    }

    platform::db::Database reference;
    qint32 office = 0;
    qint32 other = 0;
};

TEST_F(LabelLengthTest, TheLimitSetWhenTheLabelCellTakesTheFocus)
{
    const QString longText(100, QLatin1Char('A'));
    struct Case {
        QString account;
        QString labelAtFocus;
        int limit;
    };
    const std::vector<Case> cases{
        {"70610000", "", 80},
        {"46720000", "", 80}, // bank details that are no land-registry office's
        {"46710000", "", 64},
        {"46710000", "FRAIS", 64},
        {"46710000", "HY/ FRAIS", 67},
        {"46710000", "H/Y FRAIS", 64}, // the "/" must be the third character
        {"70610000", "HY/ FRAIS", 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.account + " " + c.labelAtFocus).toStdString());
        makeGrid(false);
        type({"12", c.account, "-10"});
        ASSERT_EQ(focus(), EntryCell::Piece);
        grid->SetText(0, EntryCell::Label, c.labelAtFocus);
        type({""});
        ASSERT_EQ(focus(), EntryCell::Label);
        EXPECT_EQ(grid->LabelMaxLength(), c.limit);
        grid->SetText(0, EntryCell::Label, longText);
        EXPECT_EQ(grid->Line(0).colLib.size(), c.limit);
    }
}

TEST_F(LabelLengthTest, CopyingTheLabelAboveTogglesBetween64And67)
{
    struct Case {
        QString labelAbove;
        QString labelAtFocus; // the label the line has when its cell takes the focus, then erased
        int limitAtFocus;
        int limitAfterCopy;
    };
    const std::vector<Case> cases{
        {"HY/ FRAIS", "", 64, 67},
        {"FRAIS", "HY/ X", 67, 64},
        {"FRAIS", "", 64, 64},
        {"HY/ FRAIS", "HY/ X", 67, 67},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.labelAbove + " / " + c.labelAtFocus).toStdString());
        makeGrid(false);
        type({"12", "46710000", "-10", "", c.labelAbove});
        ASSERT_EQ(grid->FocusLine(), 1u);
        type({"*", "46710000"});
        grid->SetText(1, EntryCell::Label, c.labelAtFocus);
        type({"10"});
        ASSERT_EQ(focus(), EntryCell::Label);
        EXPECT_EQ(grid->LabelMaxLength(), c.limitAtFocus);
        type({""});
        EXPECT_EQ(grid->Line(1).colLib, c.labelAbove + " ");
        EXPECT_EQ(focus(), EntryCell::Label);
        EXPECT_EQ(grid->LabelMaxLength(), c.limitAfterCopy);
    }
    // A label copied behind an ordinary payee keeps the ordinary limit.
    makeGrid(false);
    type({"12", "70610000", "-10", "", "HY/ FRAIS", "*", "70610000", "10", ""});
    EXPECT_EQ(grid->LabelMaxLength(), 80);
}

// An EDI transfer to a land-registry office without an analytic code: "No" to the question makes
// the label ask its code, and the label is kept with the code and without the star that asked it.
TEST_F(LabelLengthTest, ALandRegistryTransferRefusedWithoutCodeTakesTheCodeChosen)
{
    grid->Hooks().verifPrefixeLib = [](QString& label) {
        if (!label.endsWith(" *") && label.startsWith("HY/"))
            return true;
        label.prepend("HY/");
        return true;
    };
    type({"12", "46710000", "-10"});
    ASSERT_EQ(focus(), EntryCell::Piece);
    grid->Line(0).colPiece = "E";
    grid->Line(0).colLib = "FRAIS DE PUBLICATION";
    dialogs.AnswerMsgBox(platform::ui::vbNo, "voulez-vous vraiment saisir cette écriture sans code analytique ?");
    QString message;
    EXPECT_TRUE(grid->FSaisieValidLib(0, message, false));
    EXPECT_EQ(grid->Line(0).colLib, QString("HY/FRAIS DE PUBLICATION"));
}

} // namespace
