// The account documents: which accounts a root or a range takes (numbers compared as text, typed
// wildcards taken literally), the closed years a period reaches, and the editions and notices
// printed for them.
#include "tasks/auditfile/documents/auditaccounts.h"
#include "tasks/auditfile/documents/audityears.h"
#include "tests/support/qstringprint.h"
#include "tests/tasks/auditfile/auditfixture.h"

namespace {

class AuditAccountsTest : public kvbtest::AuditTest {
protected:
    void general(const char* ncpt, double debit, platform::db::Database target = {})
    {
        if (target.isNothing())
            target = db;
        target.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('', ?, ?, 0, ?, 0)",
                       {QString::fromLatin1(ncpt), QStringLiteral("COMPTE ") + QString::fromLatin1(ncpt), debit});
    }
};

TEST_F(AuditAccountsTest, ARangeComparesAccountNumbersAsText)
{
    for (const char* ncpt : {"6460", "6461", "646100", "6463", "6464", "646410", "6465", "64641"})
        general(ncpt, 10);
    general("646200", 0); // no balance
    db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT) VALUES ('4110', '6462', 'CLIENT', 0, 5, 0)");
    const struct {
        const char* item;
        QStringList codes;
    } cases[] = {
        {"6461-6464", {"6461", "646100", "6463", "6464"}}, // "646410" and "64641" lie after "6464"
        {"6464", {"6464", "64641", "646410"}},
        {"64*", {}}, // the typed star is a character, not a wildcard
        {"646[", {}},
        {"7", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::AuditAccountCodes(QString::fromLatin1(c.item), false), c.codes) << c.item;
    EXPECT_EQ(kvb::AuditAccountItems(QStringLiteral("CPT120+CPT106+CPT110")), (QStringList{"120", "106", "110"}));
    EXPECT_EQ(kvb::AuditAccountItems(QStringLiteral("CPT6461-6464")), QStringList{"6461-6464"});
}

TEST_F(AuditAccountsTest, AClosedYearAlsoGivesTheAccountsMovedInIt)
{
    platform::db::Database year = addYear(QStringLiteral("01/01/2025"), QStringLiteral("31/12/2025"));
    general("455100", 0, year);
    general("455200", 0, year);
    year.Execute("UPDATE CPT SET DERNMVT=? WHERE NCPT='455100'", {QDate(2025, 6, 1)});
    EXPECT_EQ(kvb::AuditAccountCodes(QStringLiteral("455"), true, year), QStringList{"455100"});
    EXPECT_EQ(kvb::AuditAccountCodes(QStringLiteral("455"), false, year), QStringList{});
}

TEST_F(AuditAccountsTest, EveryClosedYearThePeriodOverlapsIsTakenInOrder)
{
    addYear(QStringLiteral("01/01/2025"), QStringLiteral("31/12/2025"));
    addYear(QStringLiteral("01/01/2024"), QStringLiteral("31/12/2024"));
    addYear(QStringLiteral("01/01/2023"), QStringLiteral("31/12/2023"));
    // Another office's copy and a year another program closed are not this office's years.
    addYear(QStringLiteral("01/01/2025"), QStringLiteral("31/12/2025"), QStringLiteral("data/ANT/AUTRE31-12-2025.mdb"));
    years.append({QString(), path(QStringLiteral("data/ANT/KVB2022.mdb")), QStringLiteral("ETUDE du 01/01/2022 au 31/12/2022")});
    const struct {
        QDate start, end;
        QStringList spans;
    } cases[] = {
        {QDate(2024, 6, 15), QDate(2026, 3, 31), {"15/06/2024-31/12/2024", "01/01/2025-31/12/2025"}},
        {QDate(2025, 2, 1), QDate(2025, 3, 31), {"01/02/2025-31/03/2025"}},
        {QDate(2022, 1, 1), QDate(2023, 1, 10), {"01/01/2023-10/01/2023"}},
        {QDate(2026, 1, 1), QDate(2026, 3, 31), {}},
        {QDate(), QDate(2026, 3, 31), {}},
    };
    for (const auto& c : cases) {
        QStringList spans;
        for (const kvb::AuditYear& year : kvb::GetDBToDo(c.start, c.end))
            spans << year.start.toString("dd/MM/yyyy") + u'-' + year.end.toString("dd/MM/yyyy");
        EXPECT_EQ(spans, c.spans) << c.start.toString().toStdString();
    }
}

TEST_F(AuditAccountsTest, AYearsAccountingDateEndsItsPart)
{
    // A year copy made before the year's end holds its accounting date.
    platform::db::Database year = addYear(QStringLiteral("01/01/2025"), QStringLiteral("31/12/2025"));
    setPref(year, 2, QStringLiteral("30/12/2025"));
    const QList<kvb::AuditYear> found = kvb::GetDBToDo(QDate(2025, 12, 1), QDate(2026, 1, 31));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().end, QDate(2025, 12, 30));
}

TEST_F(AuditAccountsTest, APeriodStartingInAClosedYearPrintsThatYearThenTheCurrentOne)
{
    platform::db::Database year = addYear(QStringLiteral("01/01/2025"), QStringLiteral("31/12/2025"));
    general("455100", 50, year);
    general("455100", 20);
    general("455300", 20); // only in the current year
    kvb::OpenPrintJob(QStringLiteral("Inspection"));
    kvb::PrintAuditAccountDocuments(QStringLiteral("CPT455"), QDate(2025, 11, 1), QDate(2026, 3, 31),
                                    QStringLiteral(" du 01-11-2025 au 31-03-2026"));
    kvb::ClosePrintJob();
    const QStringList texts = jobTexts();
    // Each edition's period, then its account; the account the closed year lacks has a notice.
    QStringList periods;
    for (const QString& text : texts) {
        if (text.startsWith(QStringLiteral("À partir du")) || text.startsWith(QLatin1String("Edition de compte du"))
            || text.startsWith(QLatin1String("4553")) || text.startsWith(QLatin1String("4551")))
            periods << text;
    }
    EXPECT_EQ(periods, (QStringList{"À partir du 01.11.2025 - Jusqu'au 31.12.2025", "455100",
                                    "À partir du 01.01.2026 - Jusqu'au 31.03.2026", "455100",
                                    "Edition de compte du 01-11-2025 au 31-12-2025",
                                    "À partir du 01.01.2026 - Jusqu'au 31.03.2026", "455300"}));
    EXPECT_TRUE(texts.contains(QStringLiteral("Compte inexistant dans l'exercice indiqué.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Compte 455300")));
}

TEST_F(AuditAccountsTest, NoAccountGivesOneNoticePage)
{
    kvb::OpenPrintJob(QStringLiteral("Inspection"));
    kvb::PrintAuditAccountDocuments(QStringLiteral("CPT488"), QDate(2026, 1, 1), QDate(2026, 3, 31),
                                    QStringLiteral(" du 01-01-2026 au 31-03-2026"));
    kvb::ClosePrintJob();
    EXPECT_EQ(jobPages(), 1);
    const QStringList texts = jobTexts();
    for (const char* text : {"Edition de compte du 01-01-2026 au 31-03-2026", "Comptes 488", "Aucun compte dans la classe demandée.",
                             "ETUDE DUPONT"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text << " in " << texts.join(u'|').toStdString();
}

} // namespace
