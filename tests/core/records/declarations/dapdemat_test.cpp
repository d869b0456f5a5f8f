/*
 * Checks that IsDapDematMandatory compares the stored text by its number, so "1", " 1 " and "1.0"
 * say yes while a missing row, a blank, a word or 2 says no.
 */
#include "core/records/declarations/dapdemat.h"
#include "tests/core/maindbfixture.h"

namespace {

using kvb::Pref;

class DapDematTest : public kvbtest::MainDbTest {};

TEST_F(DapDematTest, ParameterThreeHundredSeventySixSaysIt)
{
    EXPECT_FALSE(kvb::IsDapDematMandatory()); // no row
    const struct {
        const char* value;
        bool mandatory;
    } cases[] = {{"1", true}, {" 1 ", true}, {"1.0", true}, {"0", false}, {" ", false}, {"oui", false}, {"2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        db.Execute("DELETE * FROM PREF WHERE NUM=376");
        PutPref(db, Pref::DapEnvoiDematerialiseObligatoire, QString::fromUtf8(c.value));
        // The row changed through SQL on db, so the parameter recordset is read again.
        kvb::PrefRs().Requery();
        EXPECT_EQ(kvb::IsDapDematMandatory(), c.mandatory);
    }
}

} // namespace
