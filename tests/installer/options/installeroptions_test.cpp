#include "installer/options/installeroptions.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using kvb::InstallerOptions;

// One option line read after a title line, and the option it must set.
struct OptionCase {
    const char* line;
    std::function<bool(const InstallerOptions&)> holds;
};

TEST(InstallerOptions, EachOptionLineSetsItsOptionAndNoOther)
{
    const std::vector<OptionCase> cases = {
        {"BACKUP=NO", [](const InstallerOptions& o) { return !o.backupWarning; }},
        {"backup=no", [](const InstallerOptions& o) { return !o.backupWarning; }},
        {"BACKUP=NO ", [](const InstallerOptions& o) { return o.backupWarning; }}, // a trailing blank defeats it
        {"TEST_KVBC=NO", [](const InstallerOptions& o) { return !o.consultationTest; }},
        {"PASMENSUELLE", [](const InstallerOptions& o) { return o.monthlyWarningOff; }},
        {"PasMensuelle 2026", [](const InstallerOptions& o) { return o.monthlyWarningOff; }},
        {"TestVersion=kvb.exe|01/03/2016|Trop ancien",
         [](const InstallerOptions& o) { return o.versionTest == "kvb.exe|01/03/2016|Trop ancien"; }},
        {"copyant= v6.1 ", [](const InstallerOptions& o) { return o.closedYearCopyTag == "V6.1"; }},
        {"COPYKVB=maj2026", [](const InstallerOptions& o) { return o.programCopyTag == "MAJ2026"; }},
        {"COPYKVB=", [](const InstallerOptions& o) { return o.programCopyTag.isEmpty(); }},
        {"ENDMSG=NO", [](const InstallerOptions& o) { return !o.endMessage; }},
        {"STARTMSG=NO", [](const InstallerOptions& o) { return !o.startMessage; }},
        {"DEST=QZT", [](const InstallerOptions& o) { return o.backupProgramUpdate; }},
        {"TEST=kvb.exe'il faut la version 6",
         [](const InstallerOptions& o) { return o.requiredFile == "KVB.EXE" && o.requiredMessage == "IL FAUT LA VERSION 6"; }},
        {"TEST= Anx\\x.mdb ", [](const InstallerOptions& o) { return o.requiredFile == "ANX\\X.MDB" && o.requiredMessage.isEmpty(); }},
        {"Log=Mise à jour;6.1;ok", [](const InstallerOptions& o) { return o.logText == "Mise à jour\t6.1\tok"; }},
        {"doc=Notice 6.1", [](const InstallerOptions& o) { return o.documentTitle == "NOTICE 6.1"; }},
        {"RUNKVB", [](const InstallerOptions& o) { return o.restartMain; }},
        {"runkvb=1", [](const InstallerOptions& o) { return o.restartMain; }},
    };
    const InstallerOptions defaults;
    for (const OptionCase& c : cases) {
        InstallerOptions options;
        kvb::ReadInstallerOptions({QStringLiteral("Titre"), QString::fromUtf8(c.line)}, options);
        EXPECT_TRUE(c.holds(options)) << c.line;
        EXPECT_EQ(options.title, QStringLiteral("Titre")) << c.line;
    }
    // A line matching none is ignored.
    InstallerOptions unknown;
    kvb::ReadInstallerOptions({QStringLiteral("Titre"), QStringLiteral("REBOOT=YES"), QStringLiteral("STARTMSG=NON")}, unknown);
    EXPECT_TRUE(unknown.startMessage && unknown.backupWarning && unknown.endMessage && !unknown.restartMain);
}

TEST(InstallerOptions, TitleDefaultLastLineWinsAndTenLinesAtMost)
{
    InstallerOptions empty;
    kvb::ReadInstallerOptions({QString(), QStringLiteral("ENDMSG=NO")}, empty);
    EXPECT_EQ(empty.title, QStringLiteral("TALVO-COMPTA"));
    EXPECT_FALSE(empty.endMessage);

    InstallerOptions none;
    kvb::ReadInstallerOptions({}, none);
    EXPECT_EQ(none.title, QStringLiteral("TALVO-COMPTA"));

    InstallerOptions twice;
    kvb::ReadInstallerOptions({QStringLiteral("T"), QStringLiteral("COPYKVB=A"), QStringLiteral("COPYKVB=B")}, twice);
    EXPECT_EQ(twice.programCopyTag, QStringLiteral("B"));

    QStringList lines = {QStringLiteral("T")};
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("COPYANT=%1").arg(i);
    lines << QStringLiteral("RUNKVB"); // the eleventh option line is not read
    InstallerOptions eleven;
    kvb::ReadInstallerOptions(lines, eleven);
    EXPECT_EQ(eleven.closedYearCopyTag, QStringLiteral("9"));
    EXPECT_FALSE(eleven.restartMain);
}

TEST(InstallerOptions, DisketteCountOfTheMarkerLine)
{
    const std::vector<std::pair<const char*, qint16>> cases = {
        {"1/3", 3}, {"1/12", 12}, {"1 / 2", 2}, {"13", 0}, {"", 0}, {"1/", 0}, {"1/x", 0}, {"1/99999", 0}, {"2/3/4", 3},
    };
    for (const auto& [line, count] : cases)
        EXPECT_EQ(kvb::DisketteCountOf(QString::fromUtf8(line)), count) << line;
}

} // namespace
