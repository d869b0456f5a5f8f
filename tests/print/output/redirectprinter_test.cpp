#include "print/output/machineprinters.h"

#include "core/files/progress/progresswindow.h"
#include "core/ini/inikeys.h"
#include "core/settings/programini.h"
#include "platform/uiservices/scripteddialogs.h"
#include "tests/print/dispatchfixture.h"

#include <memory>

namespace {

class RecordingProgress : public kvb::ProgressWindow {
public:
    void Show(const QString& caption) override { calls << "show " + caption; }
    void SetText(const QString& text) override { calls << "text " + text; }
    void Unload() override { calls << "unload"; }
    QStringList calls;
};

class RedirectPrinter : public kvbtest::PaperTest {
protected:
    void SetUp() override
    {
        PaperTest::SetUp();
        dialogs.SetFailureHook([](const QString& failure) { ADD_FAILURE() << failure.toStdString(); });
        scope = std::make_unique<platform::ui::ScopedDialogService>(dialogs);
        kvb::InstallProgressWindow(&progress);
        kvb::PrintJobEngine().PrinterDeviceName = QStringLiteral("Laser");
    }

    void TearDown() override
    {
        kvb::InstallProgressWindow(nullptr);
        scope.reset();
        EXPECT_EQ(dialogs.Unused(), 0);
        PaperTest::TearDown();
    }

    void trace(bool on)
    {
        kvb::WriteIniKey(QStringLiteral("PARAM"), QStringLiteral("TRACE"), on ? QStringLiteral("1") : QStringLiteral("0"),
                         kvb::ProgramIniPath());
    }

    platform::ui::ScriptedDialogs dialogs;
    std::unique_ptr<platform::ui::ScopedDialogService> scope;
    RecordingProgress progress;
};

TEST_F(RedirectPrinter, ShowsItsLineWhileThePrinterChanges)
{
    kvb::RedirectPrinter(QStringLiteral("Laser"));
    EXPECT_EQ(progress.calls,
              (QStringList{"show Redirection de l'impression", "text Redirection vers : Laser", "unload"}));
    EXPECT_EQ(kvb::CurrentPrinterDeviceName(), QStringLiteral("Laser"));
}

TEST_F(RedirectPrinter, ANameNoPrinterBearsChangesNothing)
{
    for (const char* name : {"laser", "Imprimante PDF", ""}) {
        kvb::RedirectPrinter(QString::fromUtf8(name));
        EXPECT_EQ(kvb::CurrentPrinterDeviceName(), QStringLiteral("Laser")) << name;
    }
}

TEST_F(RedirectPrinter, TracesTwiceWhenNoPrinterMatchesAndFourTimesWhenOneDoes)
{
    trace(true);
    dialogs.AnswerMsgBox(platform::ui::vbOK, "SetPrinter laser").AnswerMsgBox(platform::ui::vbOK, "SetPrinter laser : ok");
    kvb::RedirectPrinter(QStringLiteral("laser"));
    EXPECT_EQ(dialogs.Unused(), 0);
    dialogs.AnswerMsgBox(platform::ui::vbOK, "SetPrinter Laser")
        .AnswerMsgBox(platform::ui::vbOK, "SetPrinter Laser : assignée")
        .AnswerMsgBox(platform::ui::vbOK, "SetPrinter Laser : WM_SETTINGCHANGE")
        .AnswerMsgBox(platform::ui::vbOK, "SetPrinter Laser : ok");
    kvb::RedirectPrinter(QStringLiteral("Laser"));
}

TEST_F(RedirectPrinter, ThePrintDialogsDirectChoiceIsTracedTheSameWay)
{
    trace(true);
    dialogs.AnswerMsgBox(platform::ui::vbOK, "SetPrinter Laser")
        .AnswerMsgBox(platform::ui::vbOK, "SetPrinter Laser : assignée")
        .AnswerMsgBox(platform::ui::vbOK, "SetPrinter Laser : WM_SETTINGCHANGE")
        .AnswerMsgBox(platform::ui::vbOK, "SetPrinter Laser : ok");
    EXPECT_EQ(kvb::SetDefaultPrinter(QStringLiteral("Laser")), 1);
    EXPECT_TRUE(progress.calls.isEmpty());
}

} // namespace
