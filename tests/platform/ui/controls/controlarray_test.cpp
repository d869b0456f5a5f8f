#include "platform/ui/controls/controlarray.h"
#include "tests/support/errornumber.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A window part with the button array Command1(0), Command1(2), Command1(5).
class ButtonArray : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int index : {5, 0, 2}) {
            auto* button = new QPushButton(QStringLiteral("Bouton %1").arg(index), &form);
            button->setGeometry(10 * index, 20, 90, 25);
            Command1.Add(index, button);
        }
    }

    QWidget form;
    platform::ui::ControlArray<QPushButton> Command1;
};

TEST_F(ButtonArray, IndexedLikeVbWithGaps)
{
    EXPECT_EQ(Command1.Count(), 3);
    EXPECT_EQ(Command1.LBound(), 0);
    EXPECT_EQ(Command1.UBound(), 5);
    EXPECT_EQ(Command1.Indices(), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(Command1[2].text(), QStringLiteral("Bouton 2"));
    EXPECT_FALSE(Command1.Exists(1));
    EXPECT_EQ(Command1.Find(1), nullptr);

    QStringList inOrder;
    for (QPushButton* button : Command1.Elements())
        inOrder.append(button->text());
    EXPECT_EQ(inOrder, (QStringList{"Bouton 0", "Bouton 2", "Bouton 5"}));
}

TEST_F(ButtonArray, ErrorsAsVbRaisesThem)
{
    struct Case {
        const char* what;
        std::function<void()> call;
        int error;
    };
    const Case cases[] = {
        {"missing element", [&] { (void)Command1[1]; }, 340},
        {"index added twice", [&] { Command1.Add(2, new QPushButton(&form)); }, 360},
        {"index loaded twice", [&] { Command1.Load(5); }, 360},
        {"design-time element unloaded", [&] { Command1.Unload(0); }, 362},
        {"missing element unloaded", [&] { Command1.Unload(3); }, 340},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvbtest::ErrorOf(c.call), c.error) << c.what;
}

TEST(ControlArray, EmptyArrayHasNoBounds)
{
    platform::ui::ControlArray<QPushButton> none;
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(kvbtest::ErrorOf([&] { none.LBound(); }), 9);
    EXPECT_EQ(kvbtest::ErrorOf([&] { none.UBound(); }), 9);
}

TEST_F(ButtonArray, LoadedElementCopiesTheLowestAndStaysHidden)
{
    form.show();
    Command1[0].setEnabled(false);

    QPushButton& added = Command1.Load(7);
    EXPECT_EQ(&Command1[7], &added);
    EXPECT_EQ(added.parentWidget(), &form);
    EXPECT_EQ(added.text(), QStringLiteral("Bouton 0"));
    EXPECT_EQ(added.geometry(), Command1[0].geometry());
    EXPECT_FALSE(added.isEnabled());
    EXPECT_FALSE(added.isVisible());
    EXPECT_TRUE(Command1[0].isVisible());
    EXPECT_EQ(Command1.UBound(), 7);

    QPointer<QPushButton> watched = &added;
    Command1.Unload(7);
    EXPECT_FALSE(Command1.Exists(7));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

} // namespace
