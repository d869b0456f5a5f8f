#include "shell/menus/menubarevents.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuBarEventChoice, RunsOnlyChoicesOfTheArraysTheBarDispatches)
{
    const struct {
        const char* key;
        int kind;
        const char* array; // nullptr: dropped
        int index;
    } cases[] = {
        {"MenuCompta(36)", 1, "MenuCompta", 36},
        {"MenuBar(4)", 1, "MenuBar", 4},
        {"menuHelpGroup3(7)", 1, "menuHelpGroup3", 7},
        {"MenuFen(12)", 1, "MenuFen", 12},
        {"MenuCompta(36)", 2, nullptr, 0},     // not a choice
        {"MenuCompta36", 1, nullptr, 0},       // no "("
        {"MenuPlus2(3)", 1, nullptr, 0},       // its window's own popup
        {"MenuCourrier(3)", 1, nullptr, 0},    // the letters menu is native
        {"menucompta(1)", 1, nullptr, 0},      // keys are case-sensitive
        {"MenuUtil(8)(2)", 1, "MenuUtil", 8},  // the number right after the first "("
    };
    for (const auto& c : cases) {
        const std::optional<kvb::MenuBarChoice> choice = kvb::MenuBarEventChoice(QString::fromLatin1(c.key), c.kind);
        SCOPED_TRACE(c.key);
        if (c.array == nullptr) {
            EXPECT_FALSE(choice.has_value());
            continue;
        }
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->array, QString::fromLatin1(c.array));
        EXPECT_EQ(choice->index, c.index);
    }
}

} // namespace
