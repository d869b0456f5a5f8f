/*
 * Loads a record window through LoadFormFitted() and checks that placing follows only a successful
 * load: an error raised in OnLoad() becomes a false result instead of reaching the caller, and the
 * frame then keeps its geometry.
 */
#include "core/ui/forms/windows/loadformfitted.h"

#include "platform/uiservices/twips.h"
#include "platform/vb/variant/error.h"
#include "tests/core/mdiframefixture.h"

#include <QMdiSubWindow>

namespace {

// A record window whose load fails as the caller's data asks.
class LoadFittedWindow : public platform::ui::Window {
public:
    explicit LoadFittedWindow(bool failing) : Window(QStringLiteral("FLocataire")), failing_(failing) {}

protected:
    void OnLoad() override
    {
        if (failing_)
            platform::Raise(3021, QStringLiteral("Aucun enregistrement en cours."));
    }

private:
    bool failing_;
};

using LoadFormFittedTest = kvbtest::MdiFrameTest;

TEST_F(LoadFormFittedTest, LoadedWindowIsPlacedTopLeft)
{
    LoadFittedWindow window(false);
    QMdiSubWindow& frame = adopt(window);
    // Starts away from the corner, so that a placed frame can be told from one left alone.
    frame.setGeometry(50, 60, 320, 240);

    EXPECT_TRUE(kvb::LoadFormFitted(window));
    EXPECT_TRUE(window.IsLoaded());
    EXPECT_EQ(frame.geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(frame.geometry().width(), platform::ui::TwipsToPixelsX(8800));
}

TEST_F(LoadFormFittedTest, FailedLoadIsCaughtAndNothingIsPlaced)
{
    LoadFittedWindow window(true);
    QMdiSubWindow& frame = adopt(window);
    frame.setGeometry(50, 60, 320, 240);

    // The result must be false with no exception passing through, since the test itself catches
    // none.
    EXPECT_FALSE(kvb::LoadFormFitted(window));
    EXPECT_EQ(frame.geometry(), QRect(50, 60, 320, 240));
}

} // namespace
