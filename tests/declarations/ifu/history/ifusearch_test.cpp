// The search through a grid: the first, next and previous matching row, and the messages at the
// ends of the list or when nothing matches.
#include "declarations/ifu/history/ifusearch.h"

#include <gtest/gtest.h>

namespace {

TEST(FindIfuRow, MovesAndWraps)
{
    // Rows 1 and 3 of five match.
    const auto matches = [](int row) { return row == 1 || row == 3; };
    // The row is the one to move to, or -1 when there is none; an empty message means a plain
    // move.
    struct Case {
        const char* name;
        int current;
        bool forward, fromStart, beneficiary;
        int row;
        const char* message;
        const char* title;
    };
    // A search from the start ignores the current row: from row 4 it finds row 1. Otherwise it
    // never comes round to the other end. With no further match, the outcome depends on the
    // current row: if it matches, the search stays there and says that the end is reached; if not,
    // it returns -1 and says that the item is not in the list. The beneficiary flag only changes
    // the wording of that last message.
    const Case cases[] = {
        {"the first match", 4, true, true, false, 1, "", "Recherche"},
        {"the next one", 1, true, false, false, 3, "", "Recherche"},
        {"on the last match, next stays", 3, true, false, false, 3, "La fin de la liste est atteinte !", "Recherche"},
        {"the previous one", 3, false, false, false, 1, "", "Recherche du précédent"},
        {"on the first match, previous stays", 1, false, false, true, 1, "Le début de la liste est atteinte !",
         "Recherche du précédent"},
        {"past the last match on a row that does not match", 4, true, false, false, -1, "Ce compte ne figure pas dans la liste !",
         "Recherche"},
        {"before the first match", 0, false, false, true, -1, "Ce bénéficiaire ne figure pas dans la liste !",
         "Recherche du précédent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const kvb::IfuFindOutcome outcome = kvb::FindIfuRow(matches, 5, c.current, c.forward, c.fromStart, c.beneficiary);
        EXPECT_EQ(outcome.row, c.row);
        EXPECT_EQ(outcome.message, QString::fromUtf8(c.message));
        EXPECT_EQ(outcome.title, QString::fromUtf8(c.title));
    }
}

TEST(FindIfuRow, AnEmptyGrid)
{
    // The predicate accepts every row, so only the count of 0 can keep the search from returning
    // one.
    const kvb::IfuFindOutcome outcome = kvb::FindIfuRow([](int) { return true; }, 0, -1, true, true, true);
    EXPECT_FALSE(outcome.found());
    EXPECT_EQ(outcome.message, "Ce bénéficiaire ne figure pas dans la liste !");
}

} // namespace
