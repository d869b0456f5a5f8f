#include "letters/templates/lettertemplates.h"

#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace lettertemplatestest {

class LetterTemplatesTest : public kvbtest::TempTreeTest {};

TEST_F(LetterTemplatesTest, EachKindCodeHasItsFolderAndSubmenu)
{
    const struct {
        const char* code;
        const char* folder;
        const char* menu;
    } cases[] = {
        {"", "Lettres-types\\", "MenuLettresTypes"},
        {"AR", "Participations à recevoir\\", "MenuLettresPartAR"},
        {"AP", "Participations dues\\", "MenuLettresPartAP"},
        {"CHEQUE", "Chèques non débités\\", "MenuLettresRBQ"},
        {"XX", "Lettres-types\\", "MenuLettresTypes"},
    };
    for (const auto& c : cases) {
        const kvb::LetterTemplateFolder& folder = kvb::LetterTemplateFolderOf(QString::fromLatin1(c.code));
        EXPECT_STREQ(folder.folder, c.folder) << c.code;
        EXPECT_STREQ(folder.menuArray, c.menu) << c.code;
    }
    EXPECT_EQ(kvb::LetterTemplateFolderPath(kvb::LetterTemplateFolderOf(QStringLiteral("AP"))),
              path(QStringLiteral("data/Courriers/Participations dues/")));
}

TEST_F(LetterTemplatesTest, AFolderListsItsRtfFilesByNameWithoutExtension)
{
    const QString folder = path(QStringLiteral("data/Courriers/Lettres-types"));
    QDir().mkpath(folder);
    for (const char* name : {"b relance.rtf", "A accord.RTF", "notes.txt", "01 - Lettre vierge client.rtf"}) {
        QFile file(QDir(folder).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(kvb::LetterTemplateNames(folder),
              (QStringList{"01 - Lettre vierge client", "A accord", "b relance"}));
    EXPECT_TRUE(kvb::LetterTemplateNames(path(QStringLiteral("data/Courriers/Absent"))).isEmpty());
}

TEST_F(LetterTemplatesTest, FieldsAndTypingMarkers)
{
    const auto fields = kvb::LetterInsertedFields();
    ASSERT_EQ(fields.size(), 27u);
    EXPECT_STREQ(fields[0], "[]");
    EXPECT_STREQ(fields[10], "[HIS]");
    EXPECT_STREQ(fields[26], "[REF-CLIENT]");
    const QString text = QStringLiteral("Cher [], votre [] solde");
    EXPECT_EQ(kvb::NextTypingMarker(text, 0), 5);
    EXPECT_EQ(kvb::NextTypingMarker(text, 7), 15);
    EXPECT_EQ(kvb::NextTypingMarker(text, 17), -1);
}

} // namespace lettertemplatestest
