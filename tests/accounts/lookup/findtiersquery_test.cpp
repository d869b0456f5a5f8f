#include "accounts/lookup/findtiersquery.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

class FindTiersQueryTest : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        for (const auto& [ref, name, d2] : std::initializer_list<std::tuple<const char*, const char*, int>>{
                 {"HERM", "L'HERMITE", 1}, {"*", "ETOILE", 0}, {"A?B", "QUESTION", 1}, {"DUP", "DUPONT [SA]", 0},
                 {"N#1", "NUMERO", 0}})
            db.Execute("INSERT INTO TIERS (REF, ADR1, D2) VALUES (?, ?, ?)", {ref, name, d2});
    }

    QStringList found(const QString& text, bool das2, int field = kvb::FindTiersCodeOrName, qint32 numCat = 0)
    {
        const kvb::FindTiersQuery query = kvb::BuildFindTiersQuery(text, das2, field, numCat);
        QStringList refs;
        platform::db::Recordset rs = db.OpenRecordset(query.sql, 0, query.parameters);
        for (; !rs.Eof(); rs.MoveNext())
            refs.append(rs.Value("REF").text());
        rs.Close();
        return refs;
    }
};

TEST_F(FindTiersQueryTest, TypedCharactersMatchThemselvesBarTheLeadingStar)
{
    const struct {
        const char* text;
        bool das2;
        QStringList refs;
    } cases[] = {
        {"L'HERMITE", false, {"HERM"}},
        {"l'herm", false, {"HERM"}},
        // The leading "*" keeps its meaning: anything before; "*" alone lists the whole directory.
        {"*", false, {"*", "A?B", "DUP", "HERM", "N#1"}},
        {"*DUP", false, {"DUP"}},
        {"*ERM", false, {"HERM"}},
        {"*?", false, {"A?B"}},
        {"**", false, {"*"}},
        {"?", false, {"A?B"}},
        {"#", false, {"N#1"}},
        {"[SA", false, {"DUP"}},
        {"", false, {"*", "A?B", "DUP", "HERM", "N#1"}},
        {"*D2", false, {"A?B", "HERM"}},
        {"*DH", false, {"A?B", "HERM"}},
        {"", true, {"A?B", "HERM"}},
        {"DU", true, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(c.text, c.das2), c.refs) << c.text;
}

TEST_F(FindTiersQueryTest, FieldAndCategory)
{
    db.Execute("INSERT INTO TIERS (REF, ADR1, D2, NUMCAT) VALUES ('HERMES', 'DUPUIS', 0, 2)");
    db.Execute("INSERT INTO TIERS (REF, ADR1, D2, NUMCAT) VALUES ('DUPUY', 'HERBIN', 1, 3)");
    const struct {
        const char* text;
        int field;
        qint32 numCat;
        bool das2;
        QStringList refs;
    } cases[] = {
        {"DUP", kvb::FindTiersCodeOrName, 0, false, {"DUP", "DUPUY", "HERMES"}},
        {"DUP", kvb::FindTiersCode, 0, false, {"DUP", "DUPUY"}},
        {"DUP", kvb::FindTiersName, 0, false, {"DUP", "HERMES"}},
        {"DUP", kvb::FindTiersCodeOrName, 2, false, {"HERMES"}},
        {"HER", kvb::FindTiersName, 3, false, {"DUPUY"}},
        {"*DC", kvb::FindTiersName, 0, false, {"A?B", "DUPUY", "HERM"}},
        {"", kvb::FindTiersCode, 3, true, {"DUPUY"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(found(c.text, c.das2, c.field, c.numCat), c.refs) << c.text << " " << c.field << " " << c.numCat;
}

} // namespace
