#include "installer/ui/form1.h"

#include "platform/os/files/textfile.h"
#include "tests/installer/installerfixture.h"
#include "tests/support/dialogscript.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class InstallerDialog : public kvbtest::InstallerTest {
protected:
    void SetUp() override
    {
        InstallerTest::SetUp();
        makeFile(QStringLiteral("office/KVB.EXE"), "old program");
        ASSERT_TRUE(kvbtest::WriteDatedZip(path(QStringLiteral("received/Maj.zip")),
                                           {{QStringLiteral("Maj/KVB.EXE"), "new program"}, {QStringLiteral("Maj/CP.MDB"), "postcodes"}}));
    }

    std::unique_ptr<kvb::Form1> start()
    {
        return kvb::StartInstaller(installerFolder(), [this] { ++ended; });
    }

    int ended = 0;
};

TEST_F(InstallerDialog, StartedBesideAnUpdateItShowsItsDialogAndInstalls)
{
    platform::WriteTextLines(path(QStringLiteral("received/Pontrel.txt")), {QStringLiteral("Mise à jour TALVO-COMPTA 6.1")});
    const std::unique_ptr<kvb::Form1> dialog = start();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Mise à jour WEX TALVO"));
    EXPECT_EQ(dialog->Frame1->title(), QStringLiteral("Mise à jour TALVO-COMPTA 6.1"));
    EXPECT_TRUE(dialog->Label1[1]->text().startsWith(QStringLiteral("Avant la mise à jour")));
    EXPECT_FALSE(dialog->Label1[2]->isVisible());
    EXPECT_EQ(dialog->Command1[0]->text(), QStringLiteral("Mettre à jour"));

    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Le rechargement de la mise à jour est terminé."));
    QTest::mouseClick(dialog->Command1[0], Qt::LeftButton);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(dialog->IsLoaded());
    EXPECT_EQ(fileBytes(QStringLiteral("office/KVB.EXE")), "new program");
    EXPECT_EQ(fileBytes(QStringLiteral("office/CP.MDB")), "postcodes");
}

TEST_F(InstallerDialog, QuitWithdrawsALeftOverSignal)
{
    const std::unique_ptr<kvb::Form1> dialog = start();
    ASSERT_TRUE(dialog);
    makeFile(QStringLiteral("office/FINKVBC"), "01/03/2026 10:00:00*\r\n");
    QTest::mouseClick(dialog->Command1[1], Qt::LeftButton);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(exists(QStringLiteral("office/FINKVBC")));
    EXPECT_EQ(readIni(QStringLiteral("KVB.INI"), QStringLiteral("PARAM"), QStringLiteral("FINKVBC")), QStringLiteral("0"));
    EXPECT_EQ(fileBytes(QStringLiteral("office/KVB.EXE")), "old program");
}

TEST_F(InstallerDialog, WithoutAStartMessageTheRunGoesAtOnce)
{
    platform::WriteTextLines(path(QStringLiteral("received/Pontrel.txt")),
                             {QStringLiteral("Titre"), QStringLiteral("STARTMSG=NO"), QStringLiteral("ENDMSG=NO")});
    EXPECT_FALSE(start());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(fileBytes(QStringLiteral("office/KVB.EXE")), "new program");
}

TEST_F(InstallerDialog, NothingToInstallEndsSilently)
{
    QFile::remove(path(QStringLiteral("received/Maj.zip")));
    makeFile(QStringLiteral("received/RECHARGE.BAT"), "@echo off\r\n");
    EXPECT_FALSE(start());
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(exists(QStringLiteral("c/Maj TALVO")));
}

} // namespace
