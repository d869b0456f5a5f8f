/*
 * Checks the year-end rules that need no database: which documents a PDF must hold, the quarter
 * proposed for the fee survey, the delivery summary's text, the base name of stored statements and
 * the box labels. Most tests walk a table of inputs and expected results, and pass the case to the
 * failure message.
 */
#include "closing/yearend/yearendrules.h"

#include <gtest/gtest.h>

namespace {

using kvb::YearEndChoices;

// Ticks just the documents that YearEndDocumentOffered accepts, so a complete choice does not
// depend on every index being offered.
YearEndChoices allOffered()
{
    YearEndChoices choices;
    for (int index = 0; index < kvb::YearEndDocumentCount; ++index)
        choices.documents[size_t(index)] = kvb::YearEndDocumentOffered(index);
    return choices;
}

TEST(YearEndRules, APdfHoldsEveryOfferedDocumentOrTheFirstFourInThePropertyEdition)
{
    // The property edition needs indexes 0 to 3 only: dropping 3 refuses the PDF, dropping 4 or 9
    // does not. Otherwise one missing document is enough to refuse it.
    const struct {
        const char* name;
        int unchecked; // -1 none
        bool propertyEdition;
        bool allowed;
    } cases[] = {
        {"all offered", -1, false, true},
        {"the general ledger missing", 0, false, false},
        {"the dashboard missing", 11, false, false},
        {"the reconciliations missing", 10, false, false},
        {"the fee survey missing", 8, false, false},
        {"property edition: the class balances missing", 3, true, false},
        {"property edition: the journals are not required", 9, true, true},
        {"property edition: the audit is not required", 4, true, true},
    };
    for (const auto& c : cases) {
        YearEndChoices choices = allOffered();
        if (c.unchecked >= 0)
            choices.documents[size_t(c.unchecked)] = false;
        EXPECT_EQ(kvb::YearEndPdfComplete(choices, c.propertyEdition), c.allowed) << c.name;
    }
}

TEST(YearEndRules, TheFeeSurveyQuarterFollowsTheAccountingMonth)
{
    // The expected quarter is the last one completed: the month divided by three, rounded down,
    // but at least 1. November gives 3, February gives 1 instead of 0, and an empty date also
    // gives 1.
    const std::pair<QDate, int> cases[] = {
        {{2025, 12, 31}, 4}, {{2025, 11, 30}, 3}, {{2025, 1, 31}, 1}, {{2025, 2, 28}, 1}, {{2025, 3, 31}, 1},
        {{2025, 6, 30}, 2}, {{}, 1}};
    for (const auto& [date, quarter] : cases)
        EXPECT_EQ(kvb::YearEndDefaultQuarter(date), quarter) << date.toString().toStdString();
}

TEST(YearEndRules, TheDeliverySummaryListsEachDocumentAndTotalsThem)
{
    kvb::DeliverySummary summary;
    summary.Add(QStringLiteral("Grand-livre des comptes généraux"), 12);
    summary.Add(QStringLiteral("Grand-livre des comptes particuliers 4110"), 30);
    // A document without pages keeps its line and adds nothing to the total: 12 + 30 + 0 = 42.
    summary.Add(QStringLiteral("Journal 12 - BANQUE CDC"), 0);
    EXPECT_EQ(summary.Total(), 42);
    EXPECT_EQ(summary.SheetText(QDate(2026, 1, 8)),
              QStringLiteral("Grand-livre des comptes généraux : 12\r"
                             "Grand-livre des comptes particuliers 4110 : 30\r"
                             "Journal 12 - BANQUE CDC : 0\r"
                             "\rTOTAL : 42\r\r\r"
                             "Documents calculés avec TALVO-COMPTA le 08.01.2026\r"));
}

TEST(YearEndRules, StoredStatementsAreNamedAfterTheDatabaseWithoutItsClosingDate)
{
    // A closing date is dropped whether written with dashes or dots, and the extension's case does
    // not matter. 99-99-9999 has the shape of a date but is not one, so it stays in the name.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\KVB\\KVB.MDB", "KVB"},
        {"C:\\KVB\\ANT\\KVB31-12-2025.MDB", "KVB"},
        {"/data/ANT/ETUDE31.12.2024.mdb", "ETUDE"},
        {"C:\\KVB\\ESSAI.MDB", "ESSAI"},
        {"C:\\KVB\\KVB99-99-9999.MDB", "KVB99-99-9999"},
    };
    for (const auto& [path, base] : cases)
        EXPECT_EQ(kvb::StoredStatementBaseName(QString::fromUtf8(path)), QString::fromUtf8(base)) << path;
}

TEST(YearEndRules, TheFeeSurveyBoxNamesTheAsciiArchivesInTheArchivePrintMode)
{
    // Only the label of index 8 depends on the archive mode; index 0 reads the same with the flag
    // set.
    EXPECT_EQ(kvb::YearEndDocumentLabel(8, false), QStringLiteral("Statistique des émoluments (CSN)"));
    EXPECT_EQ(kvb::YearEndDocumentLabel(8, true), QStringLiteral("Archives ASCII"));
    EXPECT_EQ(kvb::YearEndDocumentLabel(0, true), QStringLiteral("Grand-livre des comptes généraux"));
}

} // namespace
