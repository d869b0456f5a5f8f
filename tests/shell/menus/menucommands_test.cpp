#include "core/places/sidedatabases.h"
#include "core/records/year/yearflags.h"
#include "tests/shell/menufixture.h"

#include <QAction>

namespace {

using kvbtest::MenuTest;

// The main window made again with a feature's commands: "Facturier..." (MenuTaxe 9), which no
// rule masks; "Saisie des écritures..." (MenuCompta 1), which needs entry; "Export fiscal
// (fichier FEC)..." (MenuExport 10), in the sub-menu of "Export des données comptables"
// (MenuUtil 7). "Saisie des écritures..." then runs the shell's opening of the accounting day,
// registered after the features.
class MenuCommandsTest : public kvbtest::MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        main.reset();
        const kvb::MenuCommandRegistrar feature = [this](kvb::MenuCommands& commands) {
            for (const auto& [array, index] : {std::pair{"MenuTaxe", 9}, std::pair{"MenuCompta", 1}, std::pair{"MenuExport", 10}}) {
                const QString name = QString::fromLatin1(array);
                commands.Add(name, index, [this, name](int chosen) { this->chosen << QStringLiteral("%1(%2)").arg(name).arg(chosen); });
            }
        };
        main = std::make_unique<kvb::MDIMain>(nullptr, std::vector{feature});
    }

    QStringList chosen;
};

TEST_F(MenuCommandsTest, ARegisteredEntryIsEnabledAsItsMaskingAllows)
{
    struct Case {
        const char* array;
        int index;
        bool withEntry;    // enabled when entry is allowed
        bool withoutEntry; // enabled in a closed year's copy
    };
    const Case cases[] = {
        {"MenuTaxe", 9, true, true},
        {"MenuCompta", 1, true, false},
        {"MenuExport", 10, true, true},
        {"MenuUtil", 7, true, true},
        // Masked by entry like "Saisie des écritures...", but without a command.
        {"MenuTaxe", 1, false, false},
    };
    for (const bool entryAllowed : {true, false}) {
        kvb::SetEntryAllowed(entryAllowed);
        openYear();
        for (const Case& c : cases)
            EXPECT_EQ(enabled(c.array, c.index), entryAllowed ? c.withEntry : c.withoutEntry)
                << c.array << "(" << c.index << ") entry " << entryAllowed;
    }
}

TEST_F(MenuCommandsTest, AClickReachesTheEntrysHandlerOnce)
{
    menu("MenuTaxe")[9].trigger();
    menu("MenuExport")[10].trigger();
    EXPECT_EQ(chosen, (QStringList{QStringLiteral("MenuTaxe(9)"), QStringLiteral("MenuExport(10)")}));
}

TEST_F(MenuTest, TheChartEntryFollowsTheReferenceDatabaseAsTheConsultationMenuOpens)
{
    main.reset();
    const kvb::MenuCommandRegistrar chart = [](kvb::MenuCommands& commands) {
        commands.Add(QStringLiteral("MenuConsulte"), 21, [](int) {});
    };
    main = std::make_unique<kvb::MDIMain>(nullptr, std::vector{chart});
    platform::db::Database reference = platform::db::Database::Create(path(QStringLiteral("data/KvbRem.MDB")));
    kvb::SetReferenceDb(reference);
    main->MenuBar_Click(6);
    EXPECT_TRUE(enabled("MenuConsulte", 21));
    kvb::SetReferenceDb({});
    reference.Close();
    main->MenuBar_Click(6);
    EXPECT_FALSE(enabled("MenuConsulte", 21));
}

} // namespace
