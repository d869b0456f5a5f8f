// The entry window opened offscreen from its menu command on the posting office, with helpers
// that type into the cell the window gives the focus.
#pragma once

#include "entry/draft/draftfile.h"
#include "entry/ui/entrymenucommands.h"
#include "entry/ui/fsaisie.h"
#include "tests/entry/grid/entrygridfixture.h"

#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

namespace kvbtest {

class FSaisieTest : public EntryGridTest {
protected:
    void SetUp() override
    {
        EntryGridTest::SetUp();
        kvb::SetDraftFolder(path("work/TempKVB/"));
        area.show();
        kvb::entry::RegisterMenuCommands(commands, [this] { return &area; });
        ASSERT_TRUE(commands.Run("MenuCompta", 1));
        window = kvb::entry::OpenFSaisie();
        ASSERT_NE(window, nullptr);
        // The bank journal's own warnings are tested apart: as if already given in this window.
        window->Model().bAvertBanque = true;
    }

    void TearDown() override
    {
        if (kvb::entry::OpenFSaisie() != nullptr)
            window->Unload();
        EntryGridTest::TearDown();
    }

    QLineEdit* focused() { return window->Cell(window->Model().FocusLine(), window->Model().FocusCell()); }

    // Types the text into the focused cell, then presses Enter there.
    void keys(const QString& text)
    {
        QLineEdit* cell = focused();
        ASSERT_NE(cell, nullptr);
        QTest::keyClicks(cell, text);
        QTest::keyClick(cell, Qt::Key_Return);
    }

    QMdiArea area;
    kvb::MenuCommands commands;
    kvb::FSaisie* window = nullptr;
};

} // namespace kvbtest
