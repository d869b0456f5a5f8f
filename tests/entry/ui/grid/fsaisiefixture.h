// The entry window opened offscreen from its menu command on the posting office, with helpers
// that type into the cell the window gives the focus.
#pragma once

#include "entry/draft/draftfile.h"
#include "entry/ui/grid/entrymenucommands.h"
#include "entry/ui/grid/fsaisie.h"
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

    // A fee entry settled by the client: the fees credited, the client DUPONT debited of amount.
    void typeFeeSettlement(const QString& amount)
    {
        for (const QString& text : {QStringLiteral("12"), QStringLiteral("70610000"), amount + u'-', QString(),
                                    QStringLiteral("HONORAIRES"), QStringLiteral("*"), QStringLiteral("4110-123"), amount,
                                    QStringLiteral("REGLEMENT")})
            keys(text);
    }

    QMdiArea area;
    kvb::MenuCommands commands;
    kvb::FSaisie* window = nullptr;
};

} // namespace kvbtest
