/*
 * Copies a table's structure and then its rows inside one database, the pair of tables being
 * written as "SOURCE>TARGET". CopyTableDef has to run first, as the rows go into a table that
 * already exists. Each test puts a row of its own in the target beforehand, to show whether the
 * copy emptied it.
 */
#include "schema/rebuild/tablecopy.h"

#include "platform/vb/variant/conversions.h"
#include "tests/schema/schemadbfixture.h"

#include <gtest/gtest.h>

namespace {

class TableCopies : public kvbtest::SchemaDbTest {};

TEST_F(TableCopies, ACopyUnderAnotherNameKeepsItsRowsAndEmptiesNullTexts)
{
    db.Execute("INSERT INTO FUSION (VAR, TXT, USER) VALUES ('ADR1', 'M. DUPONT', 3)");
    db.Execute("INSERT INTO FUSION (VAR, TXT, USER) VALUES (NULL, 'SANS NOM', 4)");
    kvb::CopyTableDef(db, db, QStringLiteral("FUSION"), QStringLiteral("FUSION_COPIE"));
    // This row must be gone afterwards: the copy replaces what the target held instead of adding
    // to it.
    db.Execute("INSERT INTO FUSION_COPIE (VAR, TXT, USER) VALUES ('ANCIEN', 'EFFACE', 1)");
    // A copy under another name tells no count, whatever it finds.
    kvb::CopyTableData(db, db, QStringLiteral("FUSION>FUSION_COPIE"), QString(), false);
    platform::db::Recordset rows = db.OpenRecordset("SELECT * FROM FUSION_COPIE ORDER BY NUM");
    QStringList names;
    for (; !rows.Eof(); rows.MoveNext()) {
        // The null VAR of the second row arrives as an empty text, which gives "=SANS NOM" below.
        EXPECT_FALSE(rows.Value("VAR").isNull());
        names << platform::CStr(rows.Value("VAR")) + u'=' + platform::CStr(rows.Value("TXT"));
    }
    rows.Close();
    EXPECT_EQ(names, (QStringList{"ADR1=M. DUPONT", "=SANS NOM"}));
}

TEST_F(TableCopies, ASourceNameWithABlankCopiesNothing)
{
    db.Execute("INSERT INTO FUSION (VAR, TXT, USER) VALUES ('ADR1', 'M. DUPONT', 3)");
    kvb::CopyTableDef(db, db, QStringLiteral("FUSION"), QStringLiteral("FUSION_COPIE"));
    db.Execute("INSERT INTO FUSION_COPIE (VAR, TXT, USER) VALUES ('GARDE', 'RESTE', 1)");
    // The blank in "FUSION X" stops the copy before the target is emptied, so GARDE is still
    // there.
    kvb::CopyTableData(db, db, QStringLiteral("FUSION X>FUSION_COPIE"), QString(), false);
    platform::db::Recordset rows = db.OpenRecordset("SELECT VAR FROM FUSION_COPIE");
    ASSERT_FALSE(rows.Eof());
    EXPECT_EQ(platform::CStr(rows.Value("VAR")), "GARDE");
    rows.Close();
}

} // namespace
