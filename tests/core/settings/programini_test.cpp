/*
 * Checks how KVB.INI is located and how its keys steer the trace box and the maker's workstation
 * flag.
 */
#include "core/settings/programini.h"
#include "tests/core/workstationfixture.h"
#include "tests/support/dialogscript.h"

namespace {

using ProgramIniTest = kvbtest::WorkstationTest;

TEST_F(ProgramIniTest, FoundInTheProgramFolderElseTheWindowsFolder)
{
    EXPECT_EQ(kvb::ProgramIniPath(), QDir(path(QStringLiteral("windows"))).filePath(QStringLiteral("KVB.INI")));
    // The answer is not fixed by the first call: a file that turns up in the program folder takes
    // over, even with its name in another case.
    makeFile(QStringLiteral("program/Kvb.ini"), "[PARAM]\r\nUSER=5\r\n");
    EXPECT_EQ(kvb::ReadProgramParam(QStringLiteral("USER"), QStringLiteral("0")), QStringLiteral("5"));
    // A path set explicitly wins over both folders, though program/Kvb.ini still exists.
    kvb::SetProgramIniPath(path(QStringLiteral("data/AUTRE.INI")));
    EXPECT_EQ(kvb::ProgramIniPath(), path(QStringLiteral("data/AUTRE.INI")));
}

TEST_F(ProgramIniTest, TraceShownOnlyWhenSwitchedOn)
{
    // The case without a key has to come first, since TRACE stays in the file once written.
    const struct {
        const char* trace; // nullptr: no key
        bool shown;
    } cases[] = {{nullptr, false}, {"0", false}, {"2", false}, {"1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace ? c.trace : "-");
        if (c.trace)
            setProgramParam(QStringLiteral("TRACE"), QLatin1String(c.trace));
        kvbtest::DialogScript dialogs;
        // An answer is queued just for the case that shows a box; the count below proves that the
        // others open none.
        if (c.shown)
            dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Import terminé : 12"));
        kvb::TraceMsg(platform::Variant(QStringLiteral("Import terminé : 12")));
        EXPECT_EQ(dialogs.Asked().size(), c.shown ? 1 : 0);
    }
}

TEST_F(ProgramIniTest, NullTraceShowsAnEmptyBox)
{
    setProgramParam(QStringLiteral("TRACE"), QStringLiteral("1"));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK);
    // A null value must give an empty prompt rather than an error.
    kvb::TraceMsg(platform::Variant::Null());
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked()[0].prompt, QString());
}

TEST_F(ProgramIniTest, MakerWorkstation)
{
    EXPECT_FALSE(kvb::IsMakerWorkstation());
    setProgramParam(QStringLiteral("ORDIWEX"), QStringLiteral("1"));
    EXPECT_TRUE(kvb::IsMakerWorkstation());
    setProgramParam(QStringLiteral("ORDIWEX"), QStringLiteral("0"));
    EXPECT_FALSE(kvb::IsMakerWorkstation());
}

} // namespace
