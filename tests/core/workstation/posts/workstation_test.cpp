/*
 * Checks what start-up works out about a post from KVB.INI, the drive of the data folder and the
 * name of the executable. The tests that call InitWorkstation prepare the INI and the folders
 * first, because the call reads them, then look at the record that Workstation() returns. The last
 * two tests need no start-up: they set the executable name or the program folder and query the
 * identity functions. The inherited fixture resets this program-wide state between tests, but a
 * loop inside a test has to clear KVB.INI itself.
 */
#include "core/settings/programidentity.h"
#include "core/workstation/posts/workstation.h"
#include "tests/core/workstationfixture.h"

namespace {

using WorkstationInitTest = kvbtest::WorkstationTest;

TEST_F(WorkstationInitTest, NumberAndMainPost)
{
    // On drive X the post number is the whole part of USER: "2.5" gives 2 while the key keeps its
    // text, and a missing key gives 0 and is not created. Of the numbers tried there, 1 and 91
    // make a main post.
    const struct {
        const char* drive;
        const char* userKey; // nullptr: no key
        int number;
        bool mainPost;
        const char* userKeyAfter;
    } cases[] = {
        {"X", "3", 3, false, "3"},
        {"X", "1", 1, true, "1"},
        {"X", "91", 91, true, "91"},
        {"X", nullptr, 0, false, nullptr},
        {"X", "2.5", 2, false, "2.5"},
        // Data on this workstation's own disk C: it is the main post, and says so in KVB.INI.
        {"C", "3", 1, true, "1"},
        {"C", nullptr, 1, true, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.drive) + " " + (c.userKey ? c.userKey : "-"));
        // A USER key left by the row before would otherwise reach the rows that have none: the
        // fourth would read 91 instead of 0.
        QFile::remove(kvb::ProgramIniPath());
        if (c.userKey)
            setProgramParam(QStringLiteral("USER"), QLatin1String(c.userKey));
        putDataOnDrive(QLatin1String(c.drive));
        kvb::InitWorkstation();
        EXPECT_EQ(kvb::Workstation().WorkstationNo, c.number);
        EXPECT_EQ(kvb::Workstation().MainPost, c.mainPost);
        EXPECT_EQ(platform::GetPrivateProfileString(QStringLiteral("PARAM"), QStringLiteral("USER"),
                                                    QStringLiteral("<none>"), kvb::ProgramIniPath()),
                  c.userKeyAfter ? QLatin1String(c.userKeyAfter) : QLatin1String("<none>"));
    }
}

TEST_F(WorkstationInitTest, ChequePrintingKeys)
{
    // NUMLC and NUMRC take the value of NUMLCR when they are missing, so NUMLCR=2 alone gives 2,
    // 2, 2. Values out of range (7, 4, -1) end as 1. Zero is accepted for NUMLC but turns NUMLCR
    // into 1. Only the exact capitals NON switch printing off.
    const struct {
        QStringList keys; // key=value pairs of [PARAM]
        int shared, cheque, receipt;
        bool printOn;
    } cases[] = {
        {{}, 1, 1, 1, true},
        {{"NUMLCR=2"}, 2, 2, 2, true},
        {{"NUMLCR=2", "NUMLC=0", "NUMRC=3"}, 2, 0, 3, true},
        {{"NUMLCR=7", "NUMLC=4", "NUMRC=-1"}, 1, 1, 1, true},
        {{"NUMLCR=0", "NUMLC=2"}, 1, 2, 1, true},
        {{"IMPLCR=NON"}, 1, 1, 1, false},
        {{"IMPLCR=non"}, 1, 1, 1, true},
    };
    putDataOnDrive(QStringLiteral("X"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.join(QLatin1Char(' ')).toStdString());
        QFile::remove(kvb::ProgramIniPath());
        for (const QString& pair : c.keys)
            setProgramParam(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        kvb::InitWorkstation();
        EXPECT_EQ(kvb::Workstation().ChequeReceiptLayout, c.shared);
        EXPECT_EQ(kvb::Workstation().ChequeLayout, c.cheque);
        EXPECT_EQ(kvb::Workstation().ReceiptLayout, c.receipt);
        EXPECT_EQ(kvb::Workstation().PrintChequesOn, c.printOn);
    }
}

TEST_F(WorkstationInitTest, PaymentTextsAndLockFile)
{
    putDataOnDrive(QStringLiteral("X"));
    setProgramParam(QStringLiteral("NONIMPLCR"), QStringLiteral("RC"));
    setProgramParam(QStringLiteral("REF"), QStringLiteral("MD"));
    // This replaces the path set by the fixture and has to come before InitWorkstation, which
    // creates the file there with 103 zero bytes and leaves it ready for LockRec.
    kvb::SetOccLockFilePath(path(QStringLiteral("drives/X/Compta/KVB.OCC")));
    kvb::InitWorkstation();
    EXPECT_EQ(kvb::Workstation().NoPrintKinds, QStringLiteral("RC"));
    EXPECT_EQ(kvb::Workstation().DefaultPaymentRef, QStringLiteral("MD"));
    EXPECT_EQ(fileBytes(QStringLiteral("drives/X/Compta/KVB.OCC")), QByteArray(103, '\0'));
    EXPECT_TRUE(kvb::LockRec(kvb::lockrec::Posting));
}

TEST_F(WorkstationInitTest, ConsultationPostByExecutableName)
{
    // The whole name has to match, whatever its case: "KVBC" counts, "Kvbc2" does not.
    const struct {
        const char* name;
        bool consultation;
    } cases[] = {{"Kvbc", true}, {"KVBC", true}, {"kvbc", true}, {"Kvb", false}, {"Kvbc2", false}};
    for (const auto& c : cases) {
        kvb::SetProgramExeName(QLatin1String(c.name));
        EXPECT_EQ(kvb::IsConsultationPost(), c.consultation) << c.name;
    }
}

TEST_F(WorkstationInitTest, ExecutablePathAsOtherPostsSeeIt)
{
    const QString program = path(QStringLiteral("drives/C/Kvb"));
    ASSERT_TRUE(QDir().mkpath(program));
    platform::ProgramFolders::setProgram(program);
    kvb::SetProgramExeName(QStringLiteral("Kvbc"));
    EXPECT_EQ(kvb::ProgramExePath(), QStringLiteral("C:\\Kvb\\Kvbc.exe"));
}

} // namespace
