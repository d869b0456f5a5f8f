// The field formula over a record: left to right without precedence, a leading "+" ignored.
#include "rents/letters/lease/fieldformula.h"
#include "tests/rents/rentsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class FieldFormulaTest : public kvbtest::RentsDbTest {};

// Left to right gives (300 + 50) * 4 = 1400 for the second case, where the usual precedence would
// give 500. Dividing by LIB, a text that holds no number, gives 0, as the empty formula does, and
// blanks around a name do not count.
TEST_F(FieldFormulaTest, LeftToRight)
{
    db.Execute("INSERT INTO CH_BAIL2 (NUMBAIL, LIB, DEBIT, CREDIT) VALUES (4, 'CHARGES', 300, 50)");
    platform::db::Recordset rs = db.OpenRecordset("SELECT * FROM CH_BAIL2");
    const struct {
        const char* formula;
        double value;
    } cases[] = {{"+DEBIT", 300},          {"DEBIT + CREDIT * NUMBAIL", 1400}, {"DEBIT-CREDIT", 250}, {"DEBIT/CREDIT", 6},
                 {"-CREDIT", -50},         {"DEBIT/LIB", 0},                   {" DEBIT ", 300},      {"", 0},
                 {"CREDIT*NUMBAIL-DEBIT", -100}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(kvb::EvalFieldFormula(rs, QString::fromLatin1(c.formula)), c.value) << c.formula;
    rs.Close();
}

} // namespace
