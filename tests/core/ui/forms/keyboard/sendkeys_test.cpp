/*
 * Strings in the VB SendKeys notation are typed into a real window found by its caption, and the
 * text left in its two boxes shows what arrived. A table test for the Windows version labels comes
 * first, because a traced send displays that label. The fixture points the program's INI file into
 * a temporary tree, so the trace setting written by one test does not reach another.
 */
#include "core/settings/programini.h"
#include "core/ui/forms/keyboard/sendkeys.h"
#include "core/workstation/machine/winversionlabel.h"
#include "platform/os/ini/inifile.h"
#include "platform/uiservices/doevents.h"
#include "platform/uiservices/msgbox.h"

#include "tests/support/dialogscript.h"
#include "tests/support/temptree.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace {

TEST(WinVersionLabel, FirstMatchingPatternGivesTheLabel)
{
    const struct {
        const char* version;
        const char* label;
    } cases[] = {
        {"10.00.19045", "10 ou supérieur"}, {"6.03.9600", "8.1/2012 server R2"},
        {"6.02.7601", "7 SP1/8/2012 server ou 10"}, {"6.01.7600", "7/2008 server R2"},
        {"6.00.6002", "Vista/2008 server"}, {"6.05.9200", "supérieur à 8.1"},
        {"5.01.2600", "2000/XP/2003 server"}, {"4.10.2222", "9x"}, {"4.00.1381", "NT4"},
        {"3.00.0", "NT3"}, {"3.10.0", "3.1"}, {"2.00", ""},
    };
    for (const auto& c : cases) {
        QString version = QLatin1String(c.version);
        EXPECT_EQ(kvb::WinVersionLabel(version), QString::fromUtf8(c.label)) << c.version;
    }
    // An empty version is filled in through the reference with the one GetWinVersionText returns,
    // and the label is then chosen for it.
    QString own;
    EXPECT_EQ(kvb::WinVersionLabel(own), QStringLiteral("supérieur à 8.1"));
    EXPECT_EQ(own, QStringLiteral("6.05.9200"));
    EXPECT_EQ(kvb::GetWinVersionText(), QStringLiteral("6.05.9200"));
}

// A shown window of ours with two boxes, the first one focused.
class SendKeysTest : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        kvb::SetProgramIniPath(path(QStringLiteral("windows/KVB.INI")));
        window.setWindowTitle(QStringLiteral("Saisie des écritures"));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        first->setFocus();
        platform::ui::DoEvents();
    }

    void TearDown() override
    {
        // The path is a program-wide setting, so it is reset before the temporary tree goes away.
        kvb::SetProgramIniPath(QString());
        TempTreeTest::TearDown();
    }

    // Switches on the setting that makes a send report in message boxes.
    void trace() const
    {
        platform::WritePrivateProfileString(QStringLiteral("PARAM"), QStringLiteral("TRACESENDKEYS"),
                                            QStringLiteral("1"), kvb::ProgramIniPath());
    }

    // Must stay above the two boxes: their initializers take its address as parent, and it deletes
    // them as its children.
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
};

TEST_F(SendKeysTest, KeysReachTheFocusedControlOfTheWindowByCaption)
{
    // The caption matches regardless of case. "+c" types "C", "{+}" and "{{}" type the characters
    // themselves, and {TAB} moves to the second box. There "x" is removed by {BS}, "12" is typed,
    // and "~" is Enter, which adds no text.
    kvb::SendKeysCompat(QStringLiteral("saisie des écritures"), QStringLiteral("ab+c{+}{{}{TAB}x{BS}12~"), true);
    EXPECT_EQ(first->text(), QStringLiteral("abC+{"));
    EXPECT_EQ(second->text(), QStringLiteral("12"));
    EXPECT_EQ(window.focusWidget(), second);
}

TEST_F(SendKeysTest, CountsGroupsAndTheBeginningOfACaption)
{
    first->setText(QStringLiteral("abcdef"));
    // The beginning of the caption is enough. From the end of "abcdef", {LEFT 2} stops before "e",
    // {BS 2} removes "cd", and the group with "+" types "XY", giving "abXYef".
    kvb::SendKeysCompat(QStringLiteral("Saisie"), QStringLiteral("{END}{LEFT 2}{BS 2}+(xy)"), true);
    EXPECT_EQ(first->text(), QStringLiteral("abXYef"));
}

TEST_F(SendKeysTest, WithoutWaitTheKeysAreQueued)
{
    kvb::SendKeysCompat(QStringLiteral("Saisie des écritures"), QStringLiteral("ok"), false);
    // Without waiting, nothing is typed until events are processed.
    EXPECT_EQ(first->text(), QString());
    platform::ui::DoEvents();
    EXPECT_EQ(first->text(), QStringLiteral("ok"));
}

TEST_F(SendKeysTest, UnknownWindowOrNotationBeepsAndSendsNothing)
{
    kvb::SendKeysCompat(QStringLiteral("Autre programme"), QStringLiteral("abc"), true);
    // An unknown name, an unclosed brace, an unclosed group, a stray parenthesis and a count that
    // is no number. Nothing is typed even for "ab)", so the letters before the mistake are held
    // back as well.
    for (const char* keys : {"{NOPE}", "{TAB", "+(ab", "ab)", "{LEFT x}"})
        kvb::SendKeysCompat(QStringLiteral("Saisie des écritures"), QLatin1String(keys), true);
    EXPECT_EQ(first->text(), QString());
}

TEST_F(SendKeysTest, TracedSendShowsTheVersionAndTheError)
{
    trace();
    kvbtest::DialogScript dialogs;
    // Two boxes are expected in this order: the version, then the error raised by the unknown key
    // name.
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Windows Version: 6.05.9200 / supérieur à 8.1"));
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral(" (erreur 5)."));
    kvb::SendKeysCompat(QStringLiteral("Saisie des écritures"), QStringLiteral("{NOPE}"), true);

    // Keys that are valid bring up the version box only.
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Windows Version: "));
    kvb::SendKeysCompat(QStringLiteral("Saisie des écritures"), QStringLiteral("z"), true);
    EXPECT_EQ(first->text(), QStringLiteral("z"));
}

} // namespace
