// The headings of the charges and products statistics: appended in order, texts cut to their
// fields.
#include "core/records/books/statrows.h"
#include "tests/schema/schemadbfixture.h"
#include "tests/support/queryrows.h"

#include <gtest/gtest.h>

namespace {

class StatRows : public kvbtest::SchemaDbTest {};

TEST_F(StatRows, AppendedInOrderAndCutToTheirFields)
{
    db.Execute("DELETE FROM STAT");
    kvb::AddStatRow(1, QStringLiteral("Fournitures de bureau"), QStringLiteral("-6064"));
    kvb::AddStatRow(2, QString(60, u'N'), QStringLiteral("7") + QString(120, u'0'));
    kvb::AddStatRow(2, QStringLiteral("Produits exceptionnels"), QStringLiteral("77"));
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT TYPE, NATURE, RACINES FROM STAT ORDER BY NUM"),
              QStringList({"1|Fournitures de bureau|-6064", "2|" + QString(50, u'N') + "|7" + QString(99, u'0'),
                           "2|Produits exceptionnels|77"}));
}

} // namespace
