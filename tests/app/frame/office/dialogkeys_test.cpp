// The keys of every window the main window's menus open on a first-start office, as a user meets
// them: each dialog shown modally closes or cancels on Escape, and each inner window left open
// closes on Ctrl+F4. Every question the entries ask is answered as Escape would answer it.
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "shell/menus/menutable.h"
#include "tests/app/programframefixture.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <iostream>
#include <set>

namespace {

using platform::ui::Window;

// Questions answered as Escape answers them (Enter where Escape does nothing), or "Non" when a
// closing asks whether to save; file and folder dialogs cancelled.
class EscapeAnswers : public platform::ui::DialogService {
public:
    int MsgBox(const QString&, int style, const QString&) override
    {
        ++asked;
        const platform::ui::MsgBoxLayout layout = platform::ui::ReadMsgBoxStyle(style);
        if (preferNo && layout.answers.contains(platform::ui::vbNo))
            return platform::ui::vbNo;
        return layout.escapeAnswer != 0 ? layout.escapeAnswer : layout.defaultAnswer;
    }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFileName(const platform::ui::FileDialogOptions&) override { return {}; }
    QString SaveFileName(const platform::ui::FileDialogOptions&) override { return {}; }
    QString BrowseForFolder(const QString&, const QString&) override { return {}; }

    bool preferNo = false;
    int asked = 0;
};

QString dialogkeysName(const QWidget& window)
{
    return window.objectName() + QStringLiteral(" « ") + window.windowTitle() + QStringLiteral(" »");
}

// Presses Escape in each dialog that shows itself modally, as a user would in its focused control,
// and notes the dialogs that stay.
class EscapeWalker : public QObject {
public:
    explicit EscapeWalker(const EscapeAnswers& answers) : answers_(answers)
    {
        connect(&timer_, &QTimer::timeout, this, [this] { check(); });
        timer_.start(5);
    }

    std::set<QString> met;
    std::set<QString> ignoredEscape;
    // Set while an entry runs.
    bool running = false;

private:
    void check()
    {
        closeWaitedOn();
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (window != lastTop_ || window == nullptr || !window->IsShownModal()) {
            lastTop_ = window;
            turns_ = 0;
            if (window == nullptr || !window->IsShownModal())
                return;
            met.insert(window->objectName());
            askedBefore_ = answers_.asked;
            QWidget* focused = window->focusWidget();
            QTest::keyClick(focused != nullptr ? focused : window, Qt::Key_Escape);
            return;
        }
        // Still on top after Escape: noted, then closed from its title bar so that the walk goes on.
        if (++turns_ < 20)
            return;
        // A dialog that asked its question (whether to save, ...) took Escape; the answer kept it.
        if (answers_.asked == askedBefore_)
            ignoredEscape.insert(dialogkeysName(*window));
        turns_ = 0;
        window->close();
        if (window->IsShownModal())
            window->Hide();
    }

    // A window of its own that an entry shows modeless and waits on ("Suivi des modifications"):
    // closed after a while, so that the entry returns.
    void closeWaitedOn()
    {
        if (!running || QApplication::activeModalWidget() != nullptr) {
            idleTurns_ = 0;
            return;
        }
        if (++idleTurns_ < 400)
            return;
        idleTurns_ = 0;
        for (Window* window : platform::ui::Forms()) {
            if (window->isWindow() && window->isVisible())
                window->Unload();
        }
    }

    const EscapeAnswers& answers_;
    int askedBefore_ = 0;
    QTimer timer_;
    int idleTurns_ = 0;
    QPointer<Window> lastTop_;
    int turns_ = 0;
};

// Entries left out of the walk: they leave the program, start another program, or switch the year.
bool dialogkeysLeftOut(const kvb::MenuEntry& entry)
{
    const QLatin1StringView array(entry.array);
    return (array == QLatin1StringView("MenuCompta") && entry.index == 38) || array == QLatin1StringView("MenuExercice")
        || (array == QLatin1StringView("menuHelp") && (entry.index == 7 || entry.index == 11 || entry.index >= 17));
}

class DialogKeys : public kvbtest::ProgramFrameTest {
protected:
    // Closes the inner windows the entry left open with Ctrl+F4, noting those that stay.
    void closeInnerWindows(std::set<QString>& refused)
    {
        answers.preferNo = true;
        QMdiArea& area = *frame->Area();
        for (int round = 0; round < 30; ++round) {
            QMdiSubWindow* open = nullptr;
            for (QMdiSubWindow* sub : area.subWindowList()) {
                if (sub->isVisible() && !sub->windowFlags().testFlag(Qt::FramelessWindowHint)
                    && !refused.contains(dialogkeysName(*sub->widget()))) {
                    open = sub;
                    break;
                }
            }
            if (open == nullptr)
                break;
            const QPointer<QMdiSubWindow> sub(open);
            const QString name = dialogkeysName(*open->widget());
            area.setActiveSubWindow(open);
            frame->activateWindow();
            if (!QTest::qWaitForWindowActive(frame.get()))
                ADD_FAILURE() << "La fenêtre principale ne prend pas le clavier.";
            QTest::keyClick(frame.get(), Qt::Key_F4, Qt::ControlModifier);
            // Ctrl let go: a key held would change what the next entries do.
            QTest::keyRelease(frame.get(), Qt::Key_Control);
            QTest::qWait(10);
            if (sub && sub->isVisible())
                refused.insert(name);
        }
        answers.preferNo = false;
    }

    EscapeAnswers answers;
};

TEST_F(DialogKeys, EscapeReturnAndCtrlF4OverEveryWindowOfTheMenus)
{
    start();
    const platform::ui::ScopedDialogService installed(answers);
    EscapeWalker walker(answers);
    std::set<QString> ctrlF4Refused;
    int entries = 0;
    for (const kvb::MenuEntry& entry : kvb::MenuEntries()) {
        const QString array = QString::fromLatin1(entry.array);
        platform::ui::MenuArray* menu = frame->Menu(array);
        if (dialogkeysLeftOut(entry) || menu == nullptr || !menu->Exists(entry.index) || !frame->OffersCommand(array, entry.index)
            || !menu->Enabled(entry.index) || !menu->Visible(entry.index) || menu->Caption(entry.index) == QLatin1String("-"))
            continue;
        SCOPED_TRACE(array.toStdString() + "(" + std::to_string(entry.index) + ") " + entry.caption);
        ++entries;
        walker.running = true;
        frame->MenuClick(array, entry.index);
        walker.running = false;
        closeInnerWindows(ctrlF4Refused);
        for (Window* window : platform::ui::Forms()) {
            if (window->isWindow() && window->isVisible())
                window->Unload();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const auto listed = [](const std::set<QString>& names) {
        return QStringList(names.begin(), names.end()).join(QStringLiteral("\n  ")).toStdString();
    };
    std::cout << entries << " entrées, " << walker.met.size() << " dialogues :\n  " << listed(walker.met) << std::endl;
    EXPECT_GT(walker.met.size(), 30u);
    // The question dialog and the automatic entries take Escape in their fields as Shift+Tab, as
    // their design asks: there it goes back a field and closes nothing (the VAT invoice's is never
    // cancelled by it).
    std::set<QString> ignored;
    for (const QString& name : walker.ignoredEscape) {
        if (!name.startsWith(u"DQuestDiv ") && !name.startsWith(u"DConsig ") && !name.startsWith(u"DFactTVA "))
            ignored.insert(name);
    }
    EXPECT_TRUE(ignored.empty()) << "Echap sans effet :\n  " << listed(ignored);
    EXPECT_TRUE(ctrlF4Refused.empty()) << "Ctrl+F4 ne ferme pas :\n  " << listed(ctrlF4Refused);
}

} // namespace
