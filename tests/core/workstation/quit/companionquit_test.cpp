/*
 * Checks the two halves of asking companion programs to quit: SignalCompanionQuit leaves a time
 * stamp in data/FINKVBC and a key in KVB.INI, and ListLoggedUsers reads the answers that carry
 * that stamp from data/LoggedUsers.log. The tests share only the folder tree and the INI path set
 * by the fixture; the listing test writes both files itself, so it does not depend on the signal.
 */
#include "core/workstation/quit/companionquit.h"
#include "core/workstation/posts/loggedusers.h"
#include "core/settings/programini.h"
#include "platform/os/ini/inifile.h"
#include "tests/support/temptree.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

class CompanionQuitTest : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        kvb::SetProgramIniPath(path(QStringLiteral("windows/KVB.INI")));
    }
    void TearDown() override
    {
        kvb::SetProgramIniPath(QString());
        TempTreeTest::TearDown();
    }
};

TEST_F(CompanionQuitTest, SignalWritesTheStampAndTheIniKey)
{
    // The second pass writes over the file of the first. The pattern is anchored at both ends, so
    // a stamp appended to the old one would fail. The asterisk before the line end is there only
    // when plain is false.
    for (const bool plain : {false, true}) {
        ASSERT_TRUE(kvb::SignalCompanionQuit(plain));
        const QString line = QString::fromLatin1(fileBytes(QStringLiteral("data/FINKVBC")));
        const QRegularExpression form(plain ? QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\r\n$")
                                            : QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\\*\r\n$"));
        EXPECT_TRUE(form.match(line).hasMatch()) << line.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("data/FINKVBC_R"))));
        EXPECT_EQ(platform::GetPrivateProfileString(QStringLiteral("PARAM"), QStringLiteral("FINKVBC"), QString(), kvb::ProgramIniPath()),
                  QStringLiteral("1"));
    }
}

TEST_F(CompanionQuitTest, ASignalThatCannotBeWrittenSaysSo)
{
    QDir().mkpath(path(QStringLiteral("data/FINKVBC"))); // a folder in the way
    // Besides the false result, the INI key has to stay unset, so that no signal is announced
    // without its stamp.
    EXPECT_FALSE(kvb::SignalCompanionQuit(true));
    EXPECT_EQ(platform::GetPrivateProfileString(QStringLiteral("PARAM"), QStringLiteral("FINKVBC"), QString(), kvb::ProgramIniPath()),
              QString());
}

TEST_F(CompanionQuitTest, ListLoggedUsersNamesTheAnswersToTheCurrentStamp)
{
    EXPECT_EQ(kvb::ListLoggedUsers(), QString());
    makeFile(QStringLiteral("data/FINKVBC"), "01/02/2025 10:11:12*\r\n");
    // Only the first and last slots answer the current stamp; the second has an older one and the
    // third is blank, and neither may end the search. The slots hold the stamp without the
    // asterisk that the file has, and still match. The executable name chooses the wording:
    // Kvb.exe gives 'Multi-saisie', kvbc.exe gives 'Prétaxe et consultation'.
    const kvb::LoggedUserSlot records[] = {
        {QStringLiteral("01/02/2025 10:11:12"), QStringLiteral("DUPONT sur le poste 'jd'"), QStringLiteral("C:\\KVB\\Kvb.exe")},
        {QStringLiteral("31/01/2025 09:00:00"), QStringLiteral("OLD"), QStringLiteral("C:\\KVB\\Kvb.exe")},
        {QString(), QString(), QString()},
        {QStringLiteral("01/02/2025 10:11:12"), QStringLiteral("le poste 'accueil'"), QStringLiteral("C:\\KVB\\kvbc.exe")},
    };
    QByteArray file;
    for (const kvb::LoggedUserSlot& slot : records)
        file += slot.toBytes();
    makeFile(QStringLiteral("data/LoggedUsers.log"), file);
    EXPECT_EQ(kvb::ListLoggedUsers(), QStringLiteral("- DUPONT sur le poste 'jd' utilise la 'Multi-saisie'\r\n"
                                                     "- le poste 'accueil' utilise la 'Prétaxe et consultation'"));
}

} // namespace
