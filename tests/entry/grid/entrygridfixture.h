// The entry grid on the posting office, books in euro: typing helpers that put a text in the
// focused cell and press Enter, as the keyboard does.
#pragma once

#include "accounts/records/classtable.h"
#include "core/settings/globalsettings.h"
#include "entry/grid/entrygrid.h"
#include "tests/entry/postingdbfixture.h"

#include <memory>

namespace kvbtest {

class EntryGridTest : public PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
        kvb::Settings().OtherCurrency = QStringLiteral("FRF");
        kvb::Settings().OtherCurrencyLetter = QStringLiteral("F");
        kvb::Settings().CounterValueRate = 0.1524490172374104;
        kvb::LoadClassesAux(db);
        makeGrid(false);
    }

    void TearDown() override
    {
        grid.reset();
        kvb::SetClassesAux({});
        kvb::ResetGlobalSettings();
        PostingDbTest::TearDown();
    }

    void makeGrid(bool debitCredit)
    {
        grid = std::make_unique<kvb::EntryGrid>(false, debitCredit);
        grid->Hooks().showIncorrect = [this](const QString& message) { messages << message; };
        // The bank journal's own warnings are tested apart: as if already given in this window.
        grid->bAvertBanque = true;
        grid->Reset();
    }

    // Types each text into the focused cell and presses Enter.
    void type(std::initializer_list<QString> texts)
    {
        for (const QString& text : texts)
            grid->TypeEnter(text);
    }

    // A whole line from its journal cell: journal, account, amount, piece, label.
    void typeLine(const QString& jl, const QString& account, const QString& amount, const QString& piece,
                  const QString& label)
    {
        type({jl, account, amount});
        if (grid->FocusCell() == kvb::EntryCell::Piece)
            type({piece});
        type({label});
    }

    kvb::EntryCell focus() const { return grid->FocusCell(); }
    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last(); }

    std::unique_ptr<kvb::EntryGrid> grid;
    QStringList messages;
};

} // namespace kvbtest
