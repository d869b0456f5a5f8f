/*
 * Checks whether the reference template of an account root holds an account under that root with a
 * given last character. Preferences name the templates, and the files lie in the fee template
 * folder, so both are set up before the question is asked.
 */
#include "core/files/operations/filetext.h"
#include "core/records/prefs/prefs.h"
#include "fees/lineaccounts/treasurytemplate.h"
#include "schema/upgrade/steps/feetemplatefiles.h"
#include "tests/core/maindbfixture.h"

#include <QDir>

namespace {

class TreasuryTemplateTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        QDir().mkpath(kvb::FeeTemplateFolder());
        // The account is the part before the dot: 4422000N answers for root 4422 and N, while
        // 44211000X does not make 4422 and X true.
        kvb::WriteFileText(QStringLiteral("[CANEVAS]\r\n4422000N.DROITS;1;;\r\n40112000.TAXE;1;;\r\n44211000X.TVA;1;;\r\n"),
                           kvb::FeeTemplateFolder() + QStringLiteral("TRESOR.can"));
        // The spaces round the name are ignored: root 4422 still finds TRESOR.can.
        PutPref(db, static_cast<kvb::Pref>(326), QStringLiteral(" TRESOR "));
        PutPref(db, static_cast<kvb::Pref>(327), QStringLiteral("TRESOR"));
        PutPref(db, static_cast<kvb::Pref>(328), QStringLiteral("ABSENT"));
    }
};

TEST_F(TreasuryTemplateTest, RootsReadTheirReferenceTemplate)
{
    const struct {
        const char* root;
        char ending;
        bool answer;
    } cases[] = {
        {"4422", 'N', true},  {"40112", 'N', false}, {"40112", '0', true}, {"4422", 'X', false},
        {"44211", 'X', true}, {"44212", 'X', false}, // its template is missing
        {"4423", 'N', false},                        // a root without parameter
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::RefCanevasCptEndsWith(QString::fromLatin1(c.root), QChar::fromLatin1(c.ending)), c.answer) << c.root << c.ending;
}

TEST_F(TreasuryTemplateTest, EmptyOrEscapingParameterAnswersFalse)
{
    // A name made only of spaces counts as no template, and the answer is false.
    kvb::WritePref(static_cast<kvb::Pref>(326), QStringLiteral("  "));
    EXPECT_FALSE(kvb::RefCanevasCptEndsWith(QStringLiteral("4422"), u'N'));
    kvb::WritePref(static_cast<kvb::Pref>(326), QStringLiteral("../../TRESOR"));
    EXPECT_FALSE(kvb::RefCanevasCptEndsWith(QStringLiteral("4422"), u'N'));
}

} // namespace
