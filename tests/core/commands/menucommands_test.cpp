#include "core/commands/menucommands.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuCommands, AnEntryRunsItsOwnHandlerElseItsArrays)
{
    kvb::MenuCommands commands;
    QStringList ran;
    const auto noting = [&ran](const char* handler) {
        return [&ran, handler](int index) { ran << QStringLiteral("%1 %2").arg(QString::fromUtf8(handler)).arg(index); };
    };
    commands.Add(QStringLiteral("MenuCompta"), 29, noting("clôture"));
    commands.AddArray(QStringLiteral("MenuFen"), noting("fenêtres"));
    commands.Add(QStringLiteral("MenuFen"), 1, noting("aucune"));

    struct Case {
        const char* array;
        int index;
        const char* ran; // nullptr: no handler
    };
    const Case cases[] = {
        {"MenuCompta", 29, "clôture 29"},
        {"MenuCompta", 30, nullptr},
        {"MenuFen", 1, "aucune 1"},
        {"MenuFen", 57, "fenêtres 57"},
        {"MenuTaxe", 1, nullptr},
    };
    for (const Case& c : cases) {
        ran.clear();
        const QString array = QString::fromLatin1(c.array);
        EXPECT_EQ(commands.Has(array, c.index), c.ran != nullptr) << c.array << "(" << c.index << ")";
        EXPECT_EQ(commands.Run(array, c.index), c.ran != nullptr) << c.array << "(" << c.index << ")";
        EXPECT_EQ(ran, c.ran != nullptr ? QStringList{QString::fromUtf8(c.ran)} : QStringList())
            << c.array << "(" << c.index << ")";
    }

    EXPECT_TRUE(commands.HasAny(QStringLiteral("MenuCompta")));
    EXPECT_TRUE(commands.HasAny(QStringLiteral("MenuFen")));
    EXPECT_FALSE(commands.HasAny(QStringLiteral("MenuTaxe")));
}

TEST(MenuCommands, AnEntryRegisteredAgainTakesTheLaterHandler)
{
    kvb::MenuCommands commands;
    QString ran;
    commands.Add(QStringLiteral("MenuEdit"), 3, [&ran](int) { ran = QStringLiteral("premier"); });
    commands.Add(QStringLiteral("MenuEdit"), 3, [&ran](int) { ran = QStringLiteral("second"); });
    commands.Run(QStringLiteral("MenuEdit"), 3);
    EXPECT_EQ(ran, QStringLiteral("second"));
}

TEST(MenuCommands, AGuardStopsTheEntriesItRefusesOfItsArrayOnly)
{
    kvb::MenuCommands commands;
    QStringList ran;
    for (const int index : {15, 17})
        commands.Add(QStringLiteral("MenuMakro"), index, [&ran](int i) { ran << QString::number(i); });
    commands.Add(QStringLiteral("MenuCompta"), 1, [&ran](int) { ran << QStringLiteral("saisie"); });
    QList<int> asked;
    commands.SetGuard(QStringLiteral("MenuMakro"), [&asked](int index) {
        asked << index;
        return index == 17;
    });

    EXPECT_TRUE(commands.Run(QStringLiteral("MenuMakro"), 15)); // handled: the guard told the user
    EXPECT_TRUE(commands.Run(QStringLiteral("MenuMakro"), 17));
    EXPECT_FALSE(commands.Run(QStringLiteral("MenuMakro"), 20)); // no handler: the guard is not asked
    EXPECT_TRUE(commands.Run(QStringLiteral("MenuCompta"), 1));
    EXPECT_EQ(ran, (QStringList{QStringLiteral("17"), QStringLiteral("saisie")}));
    EXPECT_EQ(asked, (QList<int>{15, 17}));
    EXPECT_TRUE(commands.Has(QStringLiteral("MenuMakro"), 15)); // a refused entry stays enabled
    EXPECT_FALSE(commands.HasAny(QStringLiteral("MenuUtil")));
}

} // namespace
