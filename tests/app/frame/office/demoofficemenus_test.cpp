// The demonstration office as the program shows it once opened: the year's closing entry of the
// utilities menu is offered, whether the office is the one the first start makes beside the
// office's year or the office's own year filled by kvb-demo.
#include "tests/app/frame/demoofficefixture.h"

#include "core/records/prefs/prefnames.h"
#include "core/users/passwordhash.h"
#include "demo/demofile.h"
#include "schema/catalogue/newdatabase.h"
#include "platform/ui/controls/menuarray.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

void expectYearClosingOffered(kvb::MDIMain& frame)
{
    const platform::ui::MenuArray& util = *frame.Menu(QStringLiteral("MenuUtil"));
    EXPECT_TRUE(util.Visible(10));
    EXPECT_TRUE(util.Enabled(10));
    EXPECT_TRUE(frame.OffersCommand(QStringLiteral("MenuUtil"), 10));
}

using DemoOfficeMenus = kvbtest::DemoOfficeTest;

TEST_F(DemoOfficeMenus, TheYearClosingIsOffered)
{
    expectYearClosingOffered(*frame);
}

using DemoFilledOfficeMenus = kvbtest::ProgramFrameTest;

TEST_F(DemoFilledOfficeMenus, TheYearClosingIsOfferedOnAYearFilledByTheDemonstration)
{
    ASSERT_TRUE(QDir().mkpath(options.dataFolder));
    kvb::DemoOptions demo;
    demo.lines = 300;
    const QString year = QDir(options.dataFolder).filePath(QStringLiteral("KVB.MDB"));
    kvb::FillDemoFile(year, demo);
    // The administrator's password, as the first start gives the office's year.
    platform::db::Database db = platform::db::Database::Open(year);
    kvb::WriteDbPref(db, qint32(kvb::Pref::MotDePasseAdministrateur), kvb::HashPassword(QStringLiteral("7319")));
    db.Close();
    start();
    expectYearClosingOffered(*frame);
}

} // namespace
