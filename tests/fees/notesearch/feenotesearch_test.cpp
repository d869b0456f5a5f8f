// The fee note searches of the search dialog and the notes linked to a note.
#include "fees/notesearch/feenotesearch.h"
#include "fees/notesearch/feeothernotes.h"

#include "tests/fees/saving/feesavefixture.h"

namespace {

class FeeNoteSearchTest : public kvbtest::FeeSaveTest {
protected:
    void SetUp() override
    {
        FeeSaveTest::SetUp();
        db.Execute("CREATE TABLE CPT (NUM COUNTER, NCPT TEXT(8), CLASSE TEXT(4), LIB TEXT(40))");
        db.Execute("CREATE INDEX NUM ON CPT(NUM) WITH PRIMARY");
        db.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, LIB) VALUES (1, '123', '4110', 'DUPONT')");
        db.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, LIB) VALUES (2, '5', '4119', 'ETUDE L''OUEST')");
        db.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, LIB) VALUES (3, '70640000', '', 'FRAIS')");
        Note(1, 1, "45", "Vente DUPONT", 100);
        Note(2, 1, "22/4501", "Prêt", 20.5);
        Note(3, 2, "45-1", "Participation", 10);
        Note(4, 2, "00/12", "Partage", 1);
        Note(5, 3, "99", "Vente", 1);
        PutPref(db, kvb::Pref::CollectifNotaires, "4119");
    }
    void Note(int num, int client, const char* number, const char* object, double total)
    {
        db.Execute("INSERT INTO TAXE (NUM, NUMKVB, NTAXE, OBJET, TOTAL) VALUES (?, ?, ?, ?, ?)",
                   {num, client, QString::fromUtf8(number), QString::fromUtf8(object), total});
    }
    static QStringList Numbers(platform::db::Recordset rs)
    {
        QStringList numbers;
        for (; !rs.Eof(); rs.MoveNext())
            numbers.append(rs.Value(u"NTAXE").text());
        return numbers;
    }
};

TEST_F(FeeNoteSearchTest, SearchForms)
{
    const struct {
        const char* text;
        int kind;
        const char* found; // note numbers, comma separated
        const char* caption;
    } cases[] = {
        {"45", 0, "22/4501,45,45-1", "Taxe(s) commençant par \"45\" - Total : 130,50"},
        {"00/12", 0, "00/12", "Taxe(s) commençant par \"00/12\" - Total : 1,00"},
        {"4110-123", 0, "22/4501,45", "Taxe(s) commençant par \"123\" - Total : 120,50"},
        {"4110 00123", 0, "22/4501,45", "Taxe(s) commençant par \"00123\" - Total : 120,50"},
        {"4110/DUP", 0, "22/4501,45", "Taxe(s) commençant par \"DUP\" - Total : 120,50"},
        {"ETUDE L'", 0, "00/12,45-1", "Taxe(s) commençant par \"ETUDE L'\" - Total : 11,00"},
        {"*OUEST", 0, "00/12,45-1", "Taxe(s) contenant \"OUEST\" - Total : 11,00"},
        {"vente", 1, "45", "Taxe(s) dont l'objet contient \"*vente\" - Total : 100,00"}, // the general account's note is left out
        {"0", 0, "", "Aucune taxe trouvée..."},
        {"[x]'", 0, "", "Aucune taxe trouvée..."},
    };
    for (const auto& c : cases) {
        const kvb::FeeNoteSearchResult result = kvb::RunFeeNoteSearch(kvb::FeeNoteSearchFor(QString::fromUtf8(c.text), c.kind));
        const QString found = QString::fromUtf8(c.found);
        EXPECT_EQ(Numbers(result.rows).join(u',').toStdString(), found.toStdString()) << c.text;
        EXPECT_EQ(result.empty, found.isEmpty());
        EXPECT_EQ(result.caption, QString::fromUtf8(c.caption)) << c.text;
    }
    EXPECT_TRUE(kvb::FeeNoteSearchFor("", 0).sql.isEmpty());
}

TEST_F(FeeNoteSearchTest, OtherNotesOfTheClientAndParticipations)
{
    EXPECT_EQ(Numbers(kvb::OpenOtherFeeNotes(1, 1, "45")), QStringList({"22/4501", "45-1"}));
    EXPECT_EQ(Numbers(kvb::OpenOtherFeeNotes(1, 0, "")), QStringList({"22/4501", "45"}));
    EXPECT_TRUE(kvb::OtherNotesGenerationAllowed("4110-000123", false, true, false));
    EXPECT_FALSE(kvb::OtherNotesGenerationAllowed("4119-000005", false, true, false));
    EXPECT_FALSE(kvb::OtherNotesGenerationAllowed("4110-000123", true, true, false));
}

} // namespace
