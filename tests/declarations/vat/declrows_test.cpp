// The saved rows of the paper forms: written whole in one transaction, read back by code.
#include "declarations/vat/declrows.h"
#include "tests/accounts/accountsdbfixture.h"

namespace {

using namespace kvb::declarations;

// Only the tests that touch tables need this fixture; the tag test at the end works on strings and
// is a plain TEST.
class DeclRows : public kvbtest::AccountsDbTest {};

TEST_F(DeclRows, SavedRowsReadBackByCodeAndType)
{
    SaveDeclRows("DECLTIM", {{"1", "3", DeclRowRight}, {"15", "219,00", DeclRowRight}, {"15", "229,00", DeclRowRight},
                             {"MOIS", "2", 0}, {"17", "PARIS", 0}});
    const QMap<QString, QString> texts = LoadDeclRows("DECLTIM");
    EXPECT_EQ(texts.value("1"), "3");
    EXPECT_EQ(texts.value("15"), "219,00"); // two boxes of one code: the first row
    EXPECT_EQ(texts.value("MOIS"), "2");
    // In the table a code is stored with an "L" before it, and DeclRowRight as -1. LoadDeclRows
    // gives the codes back without the "L".
    EXPECT_EQ(count("SELECT * FROM DECLTIM WHERE LCODE='L1' AND [TYPE]=-1", {}), 1);
    EXPECT_EQ(count("SELECT * FROM DECLTIM WHERE LCODE='L17' AND [TYPE]=0", {}), 1);
    // A save replaces the whole declaration and does not merge: of the five earlier rows none is
    // left beside the new one.
    SaveDeclRows("DECLTIM", {{"1", "4", DeclRowRight}});
    EXPECT_EQ(count("SELECT * FROM DECLTIM", {}), 1);
}

TEST_F(DeclRows, AFailedSaveLeavesTheDeclarationAsItWas)
{
    SaveDeclRows("DECLTIM", {{"1", "3", DeclRowRight}, {"MOIS", "2", 0}});
    // A damaged table whose codes must be unique refuses the second box of code 15.
    db.Execute("CREATE UNIQUE INDEX LCODEUNIQUE ON DECLTIM(LCODE)");
    // The clash comes with the last row, after "1" with its new value and a first 15. If the save
    // were not undone as a whole, the checks below could read "9" or find a 15.
    EXPECT_ANY_THROW(SaveDeclRows("DECLTIM", {{"1", "9", DeclRowRight}, {"15", "1", DeclRowRight}, {"15", "2", DeclRowRight}}));
    const QMap<QString, QString> texts = LoadDeclRows("DECLTIM");
    EXPECT_EQ(texts.value("1"), "3");
    EXPECT_EQ(texts.value("MOIS"), "2");
    EXPECT_FALSE(texts.contains("15"));
}

TEST_F(DeclRows, ClearingKeepsTheCodesAsked)
{
    SaveDeclRows("DECLTVA", {{"1", "1 000", DeclRowRight}, {"81", "SIE PARIS", 0}, {"98", "19", DeclRowCentred}});
    ClearDeclRows("DECLTVA", {"81", "98"});
    const QMap<QString, QString> texts = LoadDeclRows("DECLTVA");
    // QMap returns its keys in ascending order, so this comparison does not depend on the order of
    // the rows in the table.
    EXPECT_EQ(texts.keys(), QStringList({"81", "98"}));
    // Without a list of codes to keep, every row goes, including the two spared just before.
    ClearDeclRows("DECLTVA");
    EXPECT_TRUE(LoadDeclRows("DECLTVA").isEmpty());
}

TEST(DeclTags, CodeAndFormula)
{
    // The code is what stands before ";", trimmed. What follows is a formula only if it begins
    // with "=", blanks aside: "15 ; = T9+T12 " gives "T9+T12", while "1;UCASE" gives none.
    const struct {
        const char* tag;
        const char* code;
        const char* formula;
    } cases[] = {
        {"18;=9+11+13+15+17", "18", "9+11+13+15+17"}, {"32", "32", ""}, {" DATE ", "DATE", ""},
        {"15 ; = T9+T12 ", "15", "T9+T12"},            {"1;UCASE", "1", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeclTagCode(QString::fromLatin1(c.tag)), QString::fromLatin1(c.code)) << c.tag;
        EXPECT_EQ(DeclTagFormula(QString::fromLatin1(c.tag)), QString::fromLatin1(c.formula)) << c.tag;
    }
}

} // namespace
