#include "shell/ui/repair/drepair.h"

#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/settings/programidentity.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/msgbox.h"
#include "tests/schema/schemadbfixture.h"
#include "tests/support/dialogscript.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class SilentProgress : public kvb::ProgressWindow {
public:
    void Show(const QString& caption) override { captions << caption; }
    void SetText(const QString& text) override { texts << text; }
    void Unload() override {}
    QStringList captions;
    QStringList texts;
};

class DRepairTest : public kvbtest::SchemaDbTest {
protected:
    void SetUp() override
    {
        SchemaDbTest::SetUp();
        kvb::ForgetMainDb();
        db.Close();
        kvb::InstallProgressWindow(&progress);
        dataFolder = platform::ToWindowsPath(path("data")) + "\\";
    }

    void TearDown() override
    {
        kvb::InstallProgressWindow(nullptr);
        kvb::SetProgramExeName("Kvb");
        SchemaDbTest::TearDown();
    }

    SilentProgress progress;
    QString dataFolder;
    kvbtest::DialogScript dialogs;
    bool ended = false;
};

TEST_F(DRepairTest, TheDataFolderIsShownWithItsCurrentDatabaseSelected)
{
    makeFile("data/ARCHIVE.MDB");
    makeFile("data/notes.txt");
    kvb::DRepair dialog(dataFolder, [this] { ended = true; });
    dialog.Load();
    EXPECT_EQ(dialog.windowTitle(), "Utilitaires de démarrage de KVB.EXE");
    EXPECT_EQ(dialog.File1->count(), 2);
    EXPECT_EQ(dialog.ChosenFile(), dataFolder + "KVB.MDB");
    EXPECT_FALSE(dialog.PictRepair->isHidden());

    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le compactage et la réparation sont terminés !");
    dialog.Command1_Click(2);
    EXPECT_EQ(dialogs.Asked().at(0).title, "Message");
    dialog.Unload();
}

TEST_F(DRepairTest, TheConsultationBuildOffersOnlyTheComponentFolder)
{
    kvb::SetProgramExeName("Kvbc");
    kvb::DRepair dialog(dataFolder, {});
    dialog.Load();
    EXPECT_TRUE(dialog.PictRepair->isHidden());
    EXPECT_EQ(dialog.windowTitle(), "Utilitaires de démarrage de KVBC.EXE");
    EXPECT_FALSE(dialog.Label3->text().isEmpty());
    dialog.Unload();
}

TEST_F(DRepairTest, AMissingComponentToolIsSaidAndTheDialogStays)
{
    kvb::DRepair dialog(dataFolder, [this] { ended = true; });
    dialog.Load();
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Anx\\DLL config.exe est introuvable !");
    dialog.Command1_Click(5);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(dialog.IsLoaded());
    dialog.Unload();
}

TEST_F(DRepairTest, TheCopyGoesBackIntoTheDataFolderThenTheChosenFileIsRebuilt)
{
    ASSERT_TRUE(QDir().mkpath(path("data-SAV/Copie de KVB")));
    ASSERT_TRUE(QFile::copy(path("data/KVB.MDB"), path("data-SAV/Copie de KVB/KVB.MDB")));
    makeFile("data/KVB.MDB", "abîmée");
    kvb::DRepair dialog(dataFolder, {});
    dialog.Load();
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment remplacer '" + dataFolder + "KVB.MDB' par '");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "La reconstruction est terminée !");
    dialog.Command1_Click(4);
    EXPECT_FALSE(dialog.IsLoaded());
    EXPECT_EQ(progress.captions.first(), "Repartir de la copie...");
    EXPECT_TRUE(progress.texts.contains("Copie en cours..."));
    EXPECT_TRUE(progress.texts.contains("Terminé"));
    EXPECT_NE(fileBytes("data/KVB.MDB"), "abîmée");
    EXPECT_NO_THROW(platform::db::Database::Open(path("data/KVB.MDB")).Close());
}

TEST_F(DRepairTest, WithoutACopyNothingHappens)
{
    kvb::DRepair dialog(dataFolder, {});
    dialog.Load();
    dialog.Command1_Click(4);
    EXPECT_TRUE(dialog.IsLoaded());
    EXPECT_TRUE(dialogs.Asked().isEmpty());
    dialog.Unload();
}

} // namespace
