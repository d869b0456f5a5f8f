// The lot window's "Imprimer" offscreen: in the record view its print question offers the three
// sheets, and the sheet chosen is merged for the lot into the letters document (viewer stubbed).
#include "platform/os/processes/desktopopen.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"
#include "print/letters/rtf/rtfmerge.h"
#include "rents/records/leasetemplates.h"
#include "rents/ui/lot/flot.h"
#include "tests/core/questionscript.h"
#include "tests/rents/ui/building/fimmfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class FLotLettersTest : public kvbtest::FImmTest {
protected:
    void SetUp() override
    {
        FImmTest::SetUp();
        platform::SetDesktopOpener(QStringLiteral("/bin/true"));
        QDir().mkpath(platform::ProgramFolders::work()); // made at start-up in the program
        db.Execute("INSERT INTO CB_TYPEIMMEUBLE (LIB, ORDRE) VALUES ('APPARTEMENT', 1)");
        db.Execute("UPDATE LOT SET LOYER=6000, CH=1200 WHERE NOLOT='00001'");
        write("Entête vierge.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b ETUDE}\\par }");
        write("Modèles loyers\\Fiche technique.rtf",
              "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b FICHE [BAIL-NOLOT]} [LOT-LO-MOIS] [DTDEPART]\\par }");
    }

    void TearDown() override
    {
        if (kvb::FLot* window = platform::ui::FindForm<kvb::FLot>())
            window->Unload();
        platform::SetDesktopOpener(QString());
        FImmTest::TearDown();
    }

    static void write(const QString& relative, const QByteArray& content)
    {
        const QString file = platform::MapPath(kvb::RentLettersFolder() + relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
};

TEST_F(FLotLettersTest, TheTechnicalSheetOfTheLot)
{
    commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::Lots));
    kvb::FLot* window = platform::ui::FindForm<kvb::FLot>();
    ASSERT_NE(window, nullptr);
    window->SSCommand1_Click(7); // "Fiche"
    ASSERT_TRUE(window->SSCommand1[5].isEnabled());
    const QString document = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("Courrier.rtf"));
    QFile::remove(document);
    kvbtest::QuestionScript questions;
    questions.Answer(21, 1, {}, {{QStringLiteral("Option1(16)"), true}});
    window->SSCommand1_Click(5);
    EXPECT_EQ(questions.LastShown().texts.value(QStringLiteral("Option1(17)")), QStringLiteral("Fiche technique étendue"));
    const QString text = kvb::ReadRtfTemplate(document);
    EXPECT_TRUE(text.contains(QStringLiteral("FICHE 00001} 500,00\\'a0FRF Vacant"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ETUDE")));
}

} // namespace
