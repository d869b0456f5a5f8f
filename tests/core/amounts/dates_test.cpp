#include "core/amounts/dates.h"

#include <QDate>
#include <gtest/gtest.h>

TEST(CompleteDate, CompletesWhatWasTyped)
{
    const platform::Variant reference(QDate(2025, 7, 12));
    const struct {
        const char* typed;
        const char* completed;
    } cases[] = {
        {"050324", "05/03/2024"},   {"05032024", "05/03/2024"}, {"5", "05/07/2025"},
        {"5/3", "05/03/2025"},      {"5.3.24", "05/03/2024"},   {" 5-3-1999 ", "05/03/1999"},
        {"5/3/30", "05/03/1930"},   {"5/3/29", "05/03/2029"},   {"5//24", "05/07/2024"},
        {"5/3/2024/8", "05/03/2024"}, {"29/02/2024", "29/02/2024"},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.typed);
        EXPECT_TRUE(kvb::CompleteDate(text, reference)) << c.typed;
        EXPECT_EQ(text, QString::fromUtf8(c.completed)) << c.typed;
    }
}

TEST(CompleteDate, RefusesWhatIsNotADateAndLeavesItAsTyped)
{
    const platform::Variant reference(QDate(2025, 7, 12));
    for (const char* typed : {"31/02/2024", "29/02/2025", "32", "", "abc", "/3/2024", "5/3/1099", "0503"}) {
        QString text = QString::fromUtf8(typed);
        EXPECT_FALSE(kvb::CompleteDate(text, reference)) << typed;
        EXPECT_EQ(text, QString::fromUtf8(typed));
    }
}

TEST(CompleteDate, TakesTheReferenceAsTextAndNeedsItOnlyWhenSomethingIsMissing)
{
    QString text = QStringLiteral("5");
    EXPECT_TRUE(kvb::CompleteDate(text, QStringLiteral("12/07/2025")));
    EXPECT_EQ(text, QStringLiteral("05/07/2025"));

    text = QStringLiteral("5");
    EXPECT_FALSE(kvb::CompleteDate(text, QStringLiteral("pas une date")));
    EXPECT_EQ(text, QStringLiteral("5"));
    text = QStringLiteral("05/03/2024");
    EXPECT_TRUE(kvb::CompleteDate(text, QStringLiteral("pas une date")));
}

TEST(ExtractKeywordDate, TakesTheDateAndCleansTheLabel)
{
    const struct {
        const char* label;
        const char* keyword;
        const char* cleaned;
        const char* date;
    } cases[] = {
        {"le 05/03/2024 Vente Dupont", "le", "Vente Dupont", "05/03/2024"},
        {"LE 05/03/2024 - - Vente", "le", "Vente", "05/03/2024"},
        {"le 05/03/2024", "le", "", "05/03/2024"},
        {"le 01/01/2024 le 02/02/2024 reste", "le", "reste", "02/02/2024"},
        {"Loyer dès 01/02/2024", "dès", "Loyer dès 01/02/2024", "01/02/2024"},
        {"Loyer DÈS 01/02/2024 suite", "dès", "Loyer DÈS 01/02/2024 suite", "01/02/2024"},
        {"Versement dès demain", "dès", "Versement dès demain", ""},
        {"Vente Dupont", "dès", "Vente Dupont", ""},
        {"Vente Dupont", "", "Vente Dupont", ""},
    };
    for (const auto& c : cases) {
        QString label = QString::fromUtf8(c.label);
        QString date = QStringLiteral("ancienne");
        const QString result = kvb::ExtractKeywordDate(label, QString::fromUtf8(c.keyword), date);
        EXPECT_EQ(result, QString::fromUtf8(c.cleaned)) << c.label;
        EXPECT_EQ(label, result) << c.label;
        EXPECT_EQ(date, QString::fromUtf8(c.date)) << c.label;
    }
}
