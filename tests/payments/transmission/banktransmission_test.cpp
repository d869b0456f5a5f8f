// The launch of the bank-transmission program through its request file, with a stand-in program
// that deletes "ZNT.TXT" as the real one does when it has finished.
#include "core/files/progress/progresswindow.h"
#include "core/settings/componentfolder.h"
#include "payments/transmission/banktransmission.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfile.h"
#include "tests/core/programtreefixture.h"
#include "tests/support/dialogscript.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A progress window whose "Annuler" is already pressed.
class StoppedProgress : public kvb::ProgressWindow {
public:
    void Show(const QString& caption) override { captions << caption; }
    void SetText(const QString& text) override { texts << text; }
    void Unload() override { ++unloads; }
    bool StopRequested() const override { return true; }
    QStringList captions, texts;
    int unloads = 0;
};

class BankTransmissionTest : public kvbtest::ProgramTreeTest {
protected:
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        QDir().mkpath(path(QStringLiteral("znt")));
        platform::SetDriveFolder(QStringLiteral("F"), path(QStringLiteral("znt")));
    }

    void TearDown() override
    {
        kvb::InstallProgressWindow(nullptr);
        platform::SetDriveFolder(QStringLiteral("F"), QString());
        ProgramTreeTest::TearDown();
    }

    // The product ini names F:\standin.sh, a program that runs script.
    void standIn(const QString& script)
    {
        platform::WriteTextFile(kvb::RedirectSysPathAppData(QStringLiteral("TALVO.INI")),
                                QStringLiteral("[PATHAPP]\r\nZNT=F:\\standin.sh\r\n"));
        QFile program(path(QStringLiteral("znt/standin.sh")));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write(("#!/bin/sh\n" + script + "\n").toUtf8());
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString request() const { return path(QStringLiteral("znt/ZNT.TXT")); }

    static QByteArray bytes(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    kvbtest::DialogScript dialogs;
};

TEST_F(BankTransmissionTest, WithoutTheProgramNothingIsAsked)
{
    EXPECT_EQ(kvb::TransmissionProgramPath(), QStringLiteral("C:\\VEVAZUZ\\ZNT\\ZNT.LNK"));
    EXPECT_EQ(kvb::LaunchTransmissionBanque(QStringLiteral("R")), 0);
    EXPECT_EQ(kvb::TransmissionRequestPath(QStringLiteral("ZNT.EXE")), QStringLiteral("ZNT.TXT"));
}

TEST_F(BankTransmissionTest, AnswersOtherThanYesComeBackAndWriteNothing)
{
    standIn(QStringLiteral("exit 0"));
    for (const int answer : {platform::ui::vbNo, platform::ui::vbCancel}) {
        dialogs.AnswerMsgBox(answer, QStringLiteral("afin d'envoyer vos virements comptabilisés ?"));
        EXPECT_EQ(kvb::LaunchTransmissionBanque(QStringLiteral("V")), answer);
        EXPECT_FALSE(QFile::exists(request()));
    }
}

TEST_F(BankTransmissionTest, SendingWritesTheRequestOverAnEarlierOne)
{
    standIn(QStringLiteral("exit 0"));
    platform::WriteTextFile(request(), QStringLiteral("RUN=R\r\n"));
    dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("envoyer vos virements"));
    EXPECT_EQ(kvb::LaunchTransmissionBanque(QStringLiteral("V")), platform::ui::vbYes);
    EXPECT_EQ(bytes(request()), QByteArray("RUN=V\r\n"));
}

TEST_F(BankTransmissionTest, FetchingStartsTheProgramAndWaitsForItToDeleteTheRequest)
{
    standIn(QStringLiteral("sleep 0.2; rm -f \"$(dirname \"$0\")/ZNT.TXT\""));
    dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("récupérer vos relevés bancaires ?"));
    EXPECT_EQ(kvb::LaunchTransmissionBanque(QStringLiteral("R")), platform::ui::vbYes);
    EXPECT_FALSE(QFile::exists(request()));
}

TEST_F(BankTransmissionTest, TheUsersStopEndsTheWaitAtOnce)
{
    standIn(QStringLiteral("exit 0"));
    StoppedProgress progress;
    kvb::InstallProgressWindow(&progress);
    dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("relevés bancaires"));
    EXPECT_EQ(kvb::LaunchTransmissionBanque(QStringLiteral("R")), platform::ui::vbYes);
    EXPECT_TRUE(QFile::exists(request())) << "the program never deleted it";
    EXPECT_EQ(progress.captions, QStringList({QStringLiteral("ZNT")}));
    EXPECT_EQ(progress.texts, QStringList({QStringLiteral("Attente de la fin de la transmission ETEBAC...")}));
    EXPECT_EQ(progress.unloads, 1);
}

TEST_F(BankTransmissionTest, ARequestThatCannotBeWrittenGivesTwo)
{
    standIn(QStringLiteral("exit 0"));
    QDir().mkpath(request()); // a folder where the file should go
    dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("relevés bancaires"))
        .AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Impossible de créer F:\\ZNT.TXT (Erreur"));
    EXPECT_EQ(kvb::LaunchTransmissionBanque(QStringLiteral("R")), 2);
}

} // namespace
