/*
 * Covers closing the open windows in one call and the brief showing of an off-screen dummy window.
 * A window can refuse through QueryUnload(), which stops the whole pass. The dummy window is gone
 * when its call returns, so an event filter on the application records it meanwhile.
 */
#include "core/ui/forms/windows/openforms.h"
#include "platform/ui/windows/forms.h"
#include "tests/core/mdiframefixture.h"

namespace {

class OpenformsWindow : public platform::ui::Window {
public:
    explicit OpenformsWindow(const QString& name, bool refuse = false) : Window(name), refuse_(refuse) {}

protected:
    void QueryUnload(bool& cancel, platform::ui::UnloadMode) override { cancel = refuse_; }

private:
    bool refuse_;
};

class OpenFormsTest : public kvbtest::MdiFrameTest {};

TEST_F(OpenFormsTest, UnloadsEveryWindowButTheMainOne)
{
    OpenformsWindow first(QStringLiteral("FCpt")), second(QStringLiteral("FSaisie")), third(QStringLiteral("DFindCpt"));
    adopt(first);
    adopt(second);
    first.Show();
    second.Show();
    // Loaded but neither shown nor adopted, this window must be unloaded too.
    third.Load();

    EXPECT_TRUE(kvb::UnloadAllForms());
    EXPECT_TRUE(platform::ui::Forms().isEmpty());
    EXPECT_TRUE(main().isVisible());
    // With nothing left to unload the call still answers true.
    EXPECT_TRUE(kvb::UnloadAllForms());
}

TEST_F(OpenFormsTest, StopsAtAWindowThatRefusesToClose)
{
    OpenformsWindow first(QStringLiteral("FCpt"));
    OpenformsWindow stubborn(QStringLiteral("FSaisie"), true);
    OpenformsWindow last(QStringLiteral("FTaxe"));
    for (OpenformsWindow* window : {&first, &stubborn, &last})
        window->Load();

    // The last loaded goes first: FTaxe is unloaded, FSaisie refuses, and FCpt is never reached.
    EXPECT_FALSE(kvb::UnloadAllForms());
    EXPECT_FALSE(last.IsLoaded());
    EXPECT_TRUE(stubborn.IsLoaded());
    EXPECT_TRUE(first.IsLoaded());
}

// Notes where the empty window is shown.
class OpenformsShowWatch : public QObject {
public:
    QList<QRect> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        // The filter sees events of the whole application, so the name picks out the one window
        // meant.
        if (event->type() == QEvent::Show && widget != nullptr && widget->objectName() == QLatin1String("DBidon"))
            shown.append(widget->frameGeometry());
        // False lets the event go on to its receiver.
        return false;
    }
};

TEST_F(OpenFormsTest, TheDummyWindowFlashesOffScreen)
{
    OpenformsShowWatch watch;
    QApplication::instance()->installEventFilter(&watch);
    kvb::FlashDummyForm();
    QApplication::instance()->removeEventFilter(&watch);

    ASSERT_EQ(watch.shown.size(), 1);
    // Left at minus its width, give or take the frame the window gains as it shows.
    EXPECT_NEAR(watch.shown[0].x(), -watch.shown[0].width(), 4);
    EXPECT_EQ(platform::ui::FindForm(QStringLiteral("DBidon")), nullptr);
}

} // namespace
