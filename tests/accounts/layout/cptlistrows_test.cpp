/*
 * Checks two display rules of the account list: the style of a consignment row and the text of the
 * account number. Both are plain functions of their arguments, so tables of cases cover them
 * without a database or a window.
 */
#include "accounts/layout/cptlistrows.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

using kvb::ConsignmentListFields;
using kvb::CptListRowStyle;

TEST(CptListRows, TheConsignmentColourFollowsTheMoveAndTheClosing)
{
    const platform::Variant day(QDate(2024, 3, 1));
    // The base case, neither moved nor closed; the other rows differ from it by the fields they
    // name.
    const ConsignmentListFields oldKind{.cdcRef = QStringLiteral("A2123456789012")};
    struct Case {
        const char* what;
        ConsignmentListFields fields;
        double period;
        CptListRowStyle style;
    };
    // Closing comes first and gives Clo whatever the period. A moved consignment is then Positif,
    // and any other is Bleu with the period on, Positif with it off. When the record isn't found
    // its other fields are ignored, so period 1 gives Bleu.
    const Case cases[] = {
        {"old kind, period on", oldKind, 1, CptListRowStyle::Bleu},
        {"old kind, period off", oldKind, 0, CptListRowStyle::Positif},
        {"NV_DO set", {.nvDo = 1, .cdcRef = QStringLiteral("A2123456789012")}, 1, CptListRowStyle::Positif},
        {"new-kind reference, small letters", {.cdcRef = QStringLiteral("a1123456789012")}, 1, CptListRowStyle::Positif},
        {"migrated", {.cdcRef = QStringLiteral("A2123456789012"), .migrationDate = day}, 1, CptListRowStyle::Positif},
        {"closed consignment, period on", {.cdcRef = QStringLiteral("A2123456789012"), .consiCloture = day}, 1,
         CptListRowStyle::Clo},
        {"closed consignment, period off", {.consiCloture = day}, 0, CptListRowStyle::Clo},
        {"no longer used", {.nvDo = 1, .closaisie = 1}, 0, CptListRowStyle::Clo},
        {"not found: neither moved nor closed",
         {.found = false, .nvDo = 1, .consiCloture = day, .closaisie = 1}, 1, CptListRowStyle::Bleu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::ConsignmentListRowStyle(c.fields, c.period), c.style) << c.what;
}

TEST(CptListRows, TheNumberTextOfEachWindow)
{
    struct Case {
        const char* ncpt;
        bool rentWindow;
        const char* shown;
    };
    // The rent window shows six characters: 42 is filled with zeros on the left and 1234567 keeps
    // its last six. The other window shows the number as it is.
    for (const Case& c : {Case{"42", false, "42"}, Case{"42", true, "000042"}, Case{"1234567", true, "234567"},
                          Case{"123456", true, "123456"}, Case{"41100000", false, "41100000"}})
        EXPECT_EQ(kvb::CptListNumberText(QString::fromLatin1(c.ncpt), c.rentWindow), QString::fromLatin1(c.shown))
            << c.ncpt;
}

} // namespace
