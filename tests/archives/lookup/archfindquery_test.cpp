/*
 * Runs typed search texts through BuildArchFindQuery and compares the condition, the parameters
 * and the sort order it returns. Parameters are matched to the ? marks by position, so their order
 * is checked along with their values.
 */
#include "archives/lookup/archfindquery.h"

#include <gtest/gtest.h>

namespace {

TEST(ArchFindQuery, ReadsTheTypedTextAsTheAccountSearchDoes)
{
    // A typed class 4110 or 4111 widens to 41*, so 4111-458 also finds 4110-000458, while 4620 and
    // a class given as third argument are matched exactly. The number after the dash is padded to
    // six digits. A typed [ becomes [[] because a bare one would open a character set in LIKE.
    const struct {
        const char* text;
        int combo;
        const char* classe;
        const char* where;
        QList<platform::Variant> parameters;
        const char* order;
    } cases[] = {
        {"DUP", 0, "", "LIB LIKE ? AND (CLASSE<>'' AND CLASSE IS NOT NULL)", {"DUP*"}, "LIB,CLASSE,DERNMVT"},
        {"DUP", 0, "4110", "LIB LIKE ? AND CLASSE=?", {"DUP*", "4110"}, "LIB,CLASSE,DERNMVT"},
        {"*VIGNE", 0, "", "LIB LIKE ? AND (CLASSE<>'' AND CLASSE IS NOT NULL)", {"*VIGNE*"}, "LIB,CLASSE,DERNMVT"},
        {"1234", 1, "", "AFF LIKE ? AND (CLASSE<>'' AND CLASSE IS NOT NULL)", {"*1234*"}, "AFF,CLASSE,DERNMVT"},
        {"4111-458", 0, "", "NCPT=? AND CLASSE LIKE '41*'", {"000458"}, "LIB,CLASSE,DERNMVT"},
        {"4620-458", 0, "", "NCPT=? AND CLASSE=?", {"000458", "4620"}, "LIB,CLASSE,DERNMVT"},
        {"4110 DUP", 0, "", "LIB LIKE ? AND CLASSE LIKE '41*'", {"DUP*"}, "LIB,CLASSE,DERNMVT"},
        {"512", 0, "", "(CLASSE IS NULL OR CLASSE='') AND NCPT LIKE ?", {"512*"}, "NCPT,DERNMVT"},
        {"D[1]", 0, "", "LIB LIKE ? AND (CLASSE<>'' AND CLASSE IS NOT NULL)", {"D[[]1]*"}, "LIB,CLASSE,DERNMVT"},
    };
    for (const auto& c : cases) {
        const kvb::FindCptQuery query = kvb::BuildArchFindQuery(c.text, c.combo, c.classe);
        EXPECT_EQ(query.where, c.where) << c.text;
        EXPECT_EQ(query.parameters, c.parameters) << c.text;
        EXPECT_EQ(query.order, c.order) << c.text;
    }
    // Blank text gives an empty condition, not one that matches all accounts.
    EXPECT_TRUE(kvb::BuildArchFindQuery("  ", 0, "").where.isEmpty());
    EXPECT_EQ(kvb::BuildArchFindQuery("DUP", 0, "").caption, "Compte(s) commençant par \"DUP\"");
}

} // namespace
