#include "core/workstation/posts/loggedusers.h"
#include "tests/core/workstationfixture.h"

namespace {

class LoggedUsersTest : public kvbtest::WorkstationTest {
protected:
    void SetUp() override
    {
        WorkstationTest::SetUp();
        const QString program = path(QStringLiteral("drives/C/Kvb"));
        ASSERT_TRUE(QDir().mkpath(program));
        platform::ProgramFolders::setProgram(program);
        services.userRef = QStringLiteral("MD");
    }

    void requestQuit(const QByteArray& firstLine) const { makeFile(QStringLiteral("data/FINKVBC"), firstLine + "\r\n"); }

    QByteArray slot(int number) const
    {
        return fileBytes(QStringLiteral("data/LoggedUsers.log")).mid((number - 1) * kvb::LoggedUserSlot::Size,
                                                                     kvb::LoggedUserSlot::Size);
    }

    static QByteArray field(const QByteArray& text, int width) { return text.leftJustified(width, ' '); }

    static QByteArray freeSlot() { return QByteArray(kvb::LoggedUserSlot::Size, ' '); }

    // Another copy of the program, listed under a stamp.
    static QByteArray otherSlot(const QByteArray& stamp)
    {
        return kvb::LoggedUserSlot{QString::fromLatin1(stamp), QStringLiteral("le poste 'autre'"),
                                   QStringLiteral("C:\\Kvb\\Kvb.exe")}
            .toBytes();
    }

    const QByteArray mine = field("15/03/2024 18:00:00", 20) + field("MD sur le poste 'jdupont'", 300)
        + field("C:\\Kvb\\Kvb.exe", 500);
};

TEST_F(LoggedUsersTest, NoQuitRequestNoList)
{
    kvb::UpdateLoggedUsers(true);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/LoggedUsers.log"))));
    makeFile(QStringLiteral("data/FINKVBC")); // empty
    kvb::UpdateLoggedUsers(true);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/LoggedUsers.log"))));
}

TEST_F(LoggedUsersTest, FirstListingMakesTheFileOfFreeRecords)
{
    requestQuit("15/03/2024 18:00:00*");
    kvb::UpdateLoggedUsers(true);
    kvb::UpdateLoggedUsers(true); // listed once only
    EXPECT_EQ(fileBytes(QStringLiteral("data/LoggedUsers.log")), mine + QByteArray(99 * 820, ' '));
}

TEST_F(LoggedUsersTest, WhoRunsTheCopy)
{
    const struct {
        const char* userRef;
        const char* exeName;
        QByteArray who;
        QByteArray program;
    } cases[] = {
        {"MD", "Kvb", "MD sur le poste 'jdupont'", "C:\\Kvb\\Kvb.exe"},
        {"", "Kvbc", "le poste 'jdupont'", "C:\\Kvb\\Kvbc.exe"},
        {"Hélène", "Kvb", "H\xe9l\xe8ne sur le poste 'jdupont'", "C:\\Kvb\\Kvb.exe"},
    };
    requestQuit("15/03/2024 18:00:00");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userRef);
        QFile::remove(path(QStringLiteral("data/LoggedUsers.log")));
        services.userRef = QString::fromUtf8(c.userRef);
        kvb::SetProgramExeName(QLatin1String(c.exeName));
        kvb::UpdateLoggedUsers(true);
        EXPECT_EQ(slot(1), field("15/03/2024 18:00:00", 20) + field(c.who, 300) + field(c.program, 500));
    }
}

TEST_F(LoggedUsersTest, RecordsOfAnEarlierRequestAreReused)
{
    makeFile(QStringLiteral("data/LoggedUsers.log"),
             otherSlot("15/03/2024 18:00:00") + otherSlot("14/03/2024 18:00:00") + freeSlot().repeated(98));
    requestQuit("15/03/2024 18:00:00");
    kvb::UpdateLoggedUsers(true);
    EXPECT_EQ(slot(1), otherSlot("15/03/2024 18:00:00"));
    EXPECT_EQ(slot(2), mine);
    EXPECT_EQ(slot(3), freeSlot());
}

TEST_F(LoggedUsersTest, FullListTakesNoMore)
{
    const QByteArray full = otherSlot("15/03/2024 18:00:00").repeated(100);
    makeFile(QStringLiteral("data/LoggedUsers.log"), full);
    requestQuit("15/03/2024 18:00:00");
    kvb::UpdateLoggedUsers(true);
    EXPECT_EQ(fileBytes(QStringLiteral("data/LoggedUsers.log")), full);
}

TEST_F(LoggedUsersTest, QuittingBlanksOwnRecordOnly)
{
    makeFile(QStringLiteral("data/LoggedUsers.log"),
             otherSlot("15/03/2024 18:00:00") + mine + freeSlot().repeated(98));
    requestQuit("15/03/2024 18:00:00");
    kvb::UpdateLoggedUsers(false);
    EXPECT_EQ(slot(1), otherSlot("15/03/2024 18:00:00"));
    EXPECT_EQ(slot(2), freeSlot());
    kvb::UpdateLoggedUsers(false); // not listed: nothing to do
    EXPECT_EQ(fileBytes(QStringLiteral("data/LoggedUsers.log")).size(), 82000);
}

TEST_F(LoggedUsersTest, NewRequestStartsAFreshList)
{
    requestQuit("15/03/2024 18:00:00");
    kvb::UpdateLoggedUsers(true);
    kvb::KillLoggedUsersFile();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/LoggedUsers.log"))));
    kvb::KillLoggedUsersFile(); // already gone: nothing said
}

} // namespace
