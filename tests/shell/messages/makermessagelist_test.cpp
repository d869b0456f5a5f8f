#include "core/ini/inikeys.h"
#include "core/settings/programini.h"
#include "shell/messages/makermessagelist.h"
#include "tests/core/maindbfixture.h"

namespace {

struct NameCase {
    const char* file;
    bool listed;
    const char* subject;
    const char* time;
};

TEST(MakerMessageName, FollowsThePatternOrIsNotListed)
{
    const NameCase cases[] = {
        {"Bilan annuel_20240305-14H30.RTF", true, "Bilan annuel", "14H30"},
        {"Info_20231231-08h05.pdf", true, "Info", "08h05"},
        {"Sans heure_20240305.RTF", false, "", ""},
        {"Date fausse_20240230-14H30.RTF", false, "", ""},
        {"Mois 13_20241305-14H30.RTF", false, "", ""},
        {"20240305-14H30.RTF", false, "", ""},
        {"Lettres_2024AB05-14H30.RTF", false, "", ""},
        {"a.RTF", false, "", ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.file);
        const auto parsed = kvb::ParseMakerMessageName(QString::fromUtf8(c.file));
        ASSERT_EQ(parsed.has_value(), c.listed);
        if (c.listed) {
            EXPECT_EQ(parsed->Subject, QString::fromUtf8(c.subject));
            EXPECT_EQ(parsed->Time, QString::fromUtf8(c.time));
        }
    }
    EXPECT_EQ(kvb::ParseMakerMessageName(QStringLiteral("Info_20231231-08h05.pdf"))->Extension, QStringLiteral(".PDF"));
}

class MakerMessageListTest : public kvbtest::MainDbTest {};

TEST_F(MakerMessageListTest, NewestFirstWithTheProductLabelAndTheReadMarks)
{
    makeFile(QStringLiteral("data/Msg/KVB/Bilan annuel_20240305-14H30.RTF"), "{\\rtf1 Bilan}");
    makeFile(QStringLiteral("data/Msg/Bienvenue_20230102-09H00.PDF"), "%PDF");
    makeFile(QStringLiteral("data/Msg/PFX/Loyers 2024_20240401-10H15.RTF"), "{\\rtf1 Loyers}");
    makeFile(QStringLiteral("data/Msg/KVB/notes.txt"), "x");

    const QList<kvb::MakerMessage> messages = kvb::ListMakerMessages();
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[0].Subject, QStringLiteral("Loyers 2024"));
    EXPECT_EQ(messages[1].ListLine, QStringLiteral("05/03/2024 - 14H30\tComptabilité\t\tBilan annuel"));
    EXPECT_EQ(messages[1].MarkKey, QStringLiteral("\\KVB\\Bilan annuel_20240305-14H30.RTF"));
    EXPECT_EQ(messages[2].ListLine, QStringLiteral("02/01/2023 - 09H00\tGénéral\t\t\tBienvenue"));
    EXPECT_EQ(messages[2].MarkKey, QStringLiteral("\\Bienvenue_20230102-09H00.PDF"));

    kvb::WriteIniKey(QStringLiteral("MESSAGE_LU"), messages[0].MarkKey, QStringLiteral("2"), kvb::ProgramIniPath());
    kvb::WriteIniKey(QStringLiteral("MESSAGE_LU"), messages[2].MarkKey, QStringLiteral("0"), kvb::ProgramIniPath());
    kvb::MarkMakerMessagesArchived({messages[1]});
    EXPECT_TRUE(kvb::IsMakerMessageArchived(messages[0]));
    EXPECT_TRUE(kvb::IsMakerMessageArchived(messages[1]));
    EXPECT_FALSE(kvb::IsMakerMessageArchived(messages[2]));
}

} // namespace
