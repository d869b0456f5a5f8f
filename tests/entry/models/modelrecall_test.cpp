/*
 * Replaces the bracketed variables of a label from an accounting date, then turns a model's stored
 * text into numbered posting lines. The expected rows show what a line inherits from the one above
 * it.
 */
#include "entry/models/modelrecall.h"

#include "core/records/prefs/prefs.h"
#include "tests/schema/schemadbfixture.h"

#include <gtest/gtest.h>

namespace {

TEST(ModelRecallLabels, VariablesFollowTheAccountingDate)
{
    // The flag turns the inserted month "mars" into "MARS"; empty brackets name no variable and
    // stay in the label.
    struct Case {
        const char* label;
        bool upperCase;
        const char* resolved;
    } cases[] = {
        {"LOYER [MOIS/AN]", false, "LOYER mars 2024"},
        {"LOYER [MOIS/AN]", true, "LOYER MARS 2024"},
        {"[MOIS] [AN]", false, "mars 2024"},
        {"AU [DATE]", true, "AU 05.03.2024"},
        {"SANS VARIABLE []", false, "SANS VARIABLE []"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::ResolveModelLabel(QString::fromUtf8(c.label), QDate(2024, 3, 5), c.upperCase),
                  QString::fromUtf8(c.resolved))
            << c.label;
}

class ModelRecallLines : public kvbtest::SchemaDbTest {};

TEST_F(ModelRecallLines, StarLinesJoinThePreviousEntryAndJournal)
{
    kvb::ModelRecord model;
    model.num = 7;
    // Rows end with \r and fields with tabs. Of these six rows the empty one and the one holding
    // only tabs give no line, which leaves four.
    model.data = "12\t\t-100,00\tLOYER [MOIS]\r*\t\t100.00\tLOYER\r\r\t\t\t\r05\t\t1.250,00\tAUTRE\r*\t\t*\tSUITE";
    const std::vector<kvb::PostingLine> lines = kvb::ModelDraftLines(model, 40, QDate(2024, 3, 5));
    ASSERT_EQ(lines.size(), 4u);
    // The first entry takes the number passed, 40, and the row naming journal 05 opens 41. Amounts
    // are rewritten, "100.00" as "100,00", while a "*" amount is kept.
    const struct {
        const char* journal;
        qint32 noEcr;
        const char* amount;
    } expected[] = {{"12", 40, "-100,00"}, {"12", 40, "100,00"}, {"05", 41, "1 250,00"}, {"05", 41, "*"}};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].colJl, QString(expected[i].journal)) << i;
        EXPECT_EQ(lines[i].noEcr, expected[i].noEcr) << i;
        EXPECT_EQ(lines[i].colMt, QString::fromUtf8(expected[i].amount)) << i;
        // Each line carries the number of its model, 7.
        EXPECT_EQ(lines[i].lAutoKind, 7) << i;
        EXPECT_EQ(lines[i].numCpt, 0) << i;
    }
    EXPECT_EQ(lines[0].colLib, QString("LOYER mars"));
}

} // namespace
