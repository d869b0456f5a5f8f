// The main window over the posting office of the entry tests, on the main post, with the entry
// draft folder of the test's tree: the accounting menu's day entries run as from the menu, the
// scripted dialogs answering.
#pragma once

#include "closing/ui/date/ddate.h"
#include "core/ini/inikeys.h"
#include "core/settings/officefolders.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/draft/draftfile.h"
#include "entry/ui/grid/entrymenucommands.h"
#include "entry/ui/grid/fsaisie.h"
#include "shell/ui/mdimain.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QApplication>
#include <QDir>
#include <memory>

namespace kvbtest {

class DayTest : public PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        QDir().mkpath(path("work/TempKVB"));
        kvb::SetDraftFolder(path("work/TempKVB/"));
        kvb::Workstation().MainPost = true;
        kvb::CurrentUser().COMPTA2 = 1;
        // The office's folders are this tree's, and last year's levy declarations were sent: a new
        // date reminds nothing of them.
        kvb::InitOfficeFolders();
        QDir().mkpath(path("data/IFU"));
        kvb::WriteIniKey("RCM2025", "ALLDONE", "1", kvb::OfficeFolders().Ifu + "IFU_DATA.TXT");
    }

    void TearDown() override
    {
        if (kvb::FSaisie* window = kvb::entry::OpenFSaisie())
            window->Unload();
        QApplication::processEvents();
        main.reset();
        kvb::Workstation().MainPost = false;
        kvb::SetDraftFolder(QString());
        PostingDbTest::TearDown();
    }

    // Made once the test has installed what the menus depend on.
    kvb::MDIMain& frame()
    {
        if (!main)
            main = std::make_unique<kvb::MDIMain>();
        return *main;
    }

    // The date dialogue moves on one day and confirms.
    void nextDayConfirmed()
    {
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Etes-vous sûr de vouloir passer au 17/03/2026 ?");
        WhenShownModal<kvb::dDate>([](kvb::dDate& dialog) {
            dialog.Command1_Click(2);
            dialog.Command1_Click(0);
        });
    }

    // Another workstation's row of table USER.
    void otherWorkstation(int number, int inEntry, int draftLines)
    {
        services.userRows.push_back({.USERNUMBER = number,
                                     .USERNAME = QStringLiteral("Poste %1").arg(number),
                                     .INSAISIE = inEntry,
                                     .COUNTECR = draftLines,
                                     .COUNTECRA = 0});
    }

    std::unique_ptr<kvb::MDIMain> main;
};

} // namespace kvbtest
