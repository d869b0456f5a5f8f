/*
 * Runs kvb::QueryCodesCSN against a scripted component and checks the message box it shows, the
 * number it leaves in parameter 17 and the arguments the component received. The fixture seeds a
 * date, an office number and the starting value 000777 in the open database, so a parameter left
 * alone can be told from one that was written. A ScopedOfficeCodesTool puts the component in place
 * while it lives. Its script, like the DialogScript, is filled before the query and read after it.
 */
#include "core/edi/component/csnquery.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "platform/uiservices/msgbox.h"
#include "tests/core/maindbfixture.h"
#include "tests/core/officecodestoolstandin.h"
#include "tests/support/dialogscript.h"

namespace {

using kvb::Pref;

const Pref csnPref = Pref(17);

class CsnQueryTest : public kvbtest::MainDbTest {
protected:
    // 000777 is a number that no scripted answer here would produce, so finding it after a query
    // means nothing was stored. The base set-up runs first because PutPref writes through db.
    void SetUp() override
    {
        MainDbTest::SetUp();
        kvbtest::ShipOfficeCodesToolFiles();
        PutPref(db, Pref::DateComptable, QStringLiteral("15/03/2024"));
        PutPref(db, Pref::Crpcen, QStringLiteral("37012"));
        PutPref(db, csnPref, QStringLiteral("000777"));
    }
};

// The answer shown and what parameter 17 holds after it.
struct CsnCase {
    // The first two fields are what the component is scripted to give back, the other three what
    // the query must make of them. The texts hold non-ASCII characters such as the degree sign,
    // hence the fromUtf8 conversions in the test.
    const char* csn;
    const char* error;
    const char* shown;
    int icon;
    const char* stored;
};

TEST_F(CsnQueryTest, TheAnswerIsShownAndANumberAboveZeroIsStoredOnSixDigits)
{
    // 1234 is padded on the left to 001234, and " 42" is stored as 000042 although it is shown
    // with its space. 0, the empty answer and ABC are shown as received but leave 000777. The last
    // row has a usable number and an error together: the error text replaces the number in the
    // box, the icon turns critical and the number is not stored.
    const CsnCase cases[] = {
        {"1234", "", "N°CSN : 1234", platform::ui::vbInformation, "001234"},
        {"370123", "", "N°CSN : 370123", platform::ui::vbInformation, "370123"},
        {" 42", "", "N°CSN :  42", platform::ui::vbInformation, "000042"},
        {"0", "", "N°CSN : 0", platform::ui::vbInformation, "000777"},
        {"", "", "N°CSN : ", platform::ui::vbInformation, "000777"},
        {"ABC", "", "N°CSN : ABC", platform::ui::vbInformation, "000777"},
        {"370123", "Office inconnu", "Office inconnu", platform::ui::vbCritical, "000777"},
    };
    for (const CsnCase& c : cases) {
        SCOPED_TRACE(std::string(c.csn) + " / " + c.error);
        // The rows share one database. Without this reset the row for 0 would find 000042, left by
        // the row before it, instead of 000777.
        kvb::WritePref(csnPref, QStringLiteral("000777"));
        kvbtest::ScopedOfficeCodesTool tool;
        tool.script.csn = QString::fromUtf8(c.csn);
        tool.script.error = QString::fromUtf8(c.error);
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, QString::fromUtf8(c.shown));
        kvb::QueryCodesCSN();
        ASSERT_EQ(dialogs.Asked().size(), 1);
        EXPECT_EQ(dialogs.Asked()[0].prompt, QString::fromUtf8(c.shown));
        EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Interrogation WS-FICEN"));
        EXPECT_EQ(dialogs.Asked()[0].style, c.icon);
        EXPECT_EQ(kvb::ReadPref(csnPref), QString::fromUtf8(c.stored));
        // A single call is expected, with the office number and then the accounting date twice,
        // all as seeded by SetUp.
        EXPECT_EQ(tool.script.calls, (QList<QStringList>{{"37012", "15/03/2024", "15/03/2024"}}));
        EXPECT_EQ(tool.script.alive, 0) << "the component is released after the query";
    }
}

// Without a component, or with one that fails, the query answers nothing.
TEST_F(CsnQueryTest, AMissingOrFailingComponentIsAnEmptyAnswer)
{
    // The second pass has a component that fails although a number and an error text are scripted:
    // neither may show through, so both passes expect the same empty prompt.
    for (const bool installed : {false, true}) {
        std::unique_ptr<kvbtest::ScopedOfficeCodesTool> tool;
        if (installed) {
            tool = std::make_unique<kvbtest::ScopedOfficeCodesTool>();
            tool->script.csn = QStringLiteral("123456");
            tool->script.error = QStringLiteral("jamais lu");
            tool->script.fails = true;
        }
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK);
        kvb::QueryCodesCSN();
        ASSERT_EQ(dialogs.Asked().size(), 1) << installed;
        EXPECT_EQ(dialogs.Asked()[0].prompt, QStringLiteral("N°CSN : ")) << installed;
        EXPECT_EQ(kvb::ReadPref(csnPref), QStringLiteral("000777")) << installed;
    }
}

TEST_F(CsnQueryTest, SilentQueriesShowNothing)
{
    kvbtest::ScopedOfficeCodesTool tool;
    kvbtest::DialogScript dialogs;
    tool.script.csn = QStringLiteral("98765");
    kvb::QueryCodesCSN({}, true);
    EXPECT_EQ(kvb::ReadPref(csnPref), QStringLiteral("098765"));
    // The error comes with a valid number, so 098765 from the first query must survive rather than
    // become 111111.
    tool.script.error = QStringLiteral("Service indisponible");
    tool.script.csn = QStringLiteral("111111");
    kvb::QueryCodesCSN({}, true);
    EXPECT_EQ(kvb::ReadPref(csnPref), QStringLiteral("098765"));
    EXPECT_TRUE(dialogs.Asked().isEmpty());
}

// The period being built may be another year's database: its own codes are asked for and its own
// parameter 17 written, the open database's left as it is.
TEST_F(CsnQueryTest, AnotherDatabaseIsAskedAndWrittenOnItsOwn)
{
    // Both the date and the office number differ from those of the open database, so the recorded
    // arguments tell which database was read.
    platform::db::Database year = CreateAccountingDb(QStringLiteral("data/ANT/2023/KVB.MDB"));
    PutPref(year, Pref::DateComptable, QStringLiteral("31/12/2023"));
    PutPref(year, Pref::Crpcen, QStringLiteral("37099"));
    kvbtest::ScopedOfficeCodesTool tool;
    tool.script.csn = QStringLiteral("4321");
    kvb::QueryCodesCSN(year, true);
    EXPECT_EQ(tool.script.calls, (QList<QStringList>{{"37099", "31/12/2023", "31/12/2023"}}));
    EXPECT_EQ(kvb::ReadPref(csnPref, year), QStringLiteral("004321"));
    EXPECT_EQ(kvb::ReadPref(csnPref), QStringLiteral("000777"));
}

// The component set is put in place before the query, when there is a component.
TEST_F(CsnQueryTest, TheComponentSetIsInstalledFirst)
{
    const kvb::ComponentSet set = kvb::GetComponentSet(1);
    const QString installed = platform::MapPath(kvb::GetComponentFolder() + set.files.first());
    kvbtest::ScopedOfficeCodesTool tool;
    tool.script.csn = QStringLiteral("5");
    kvb::QueryCodesCSN({}, true);
    EXPECT_TRUE(QFileInfo::exists(installed));
    EXPECT_EQ(kvb::ReadPref(csnPref), QStringLiteral("000005"));
}

// Without a component nothing is copied: the query answers nothing, silently for the set.
TEST_F(CsnQueryTest, WithoutAComponentNothingIsCopied)
{
    const kvb::ComponentSet set = kvb::GetComponentSet(1);
    const QString installed = platform::MapPath(kvb::GetComponentFolder() + set.files.first());
    // No ScopedOfficeCodesTool is created in this test, which is what makes the component missing.
    kvb::QueryCodesCSN({}, true);
    EXPECT_FALSE(QFileInfo::exists(installed));
    EXPECT_EQ(kvb::ReadPref(csnPref), QStringLiteral("000777"));
}

} // namespace
