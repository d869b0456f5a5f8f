// The client-account figures of the audit export: dormancy boundaries, carried-forward
// labels, deposits, accounts opened after the date, local authorities, advance lines, the euro
// texts, and the sections of year N alone without closing databases.
#include "core/ini/inikeys.h"
#include "core/records/prefs/prefs.h"
#include "declarations/audit/auditclientstats.h"
#include "platform/os/paths/programfolders.h"
#include "tests/entry/postingdbfixture.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Builds accounts and their lines straight in the test database, then computes the figures for one
// fixed date, so every limit in the tests is counted back from 15 June 2026.
class AuditClientStatsTest : public kvbtest::PostingDbTest {
protected:
    const QDate audit{2026, 6, 15};

    // A client account holding one line of amount on day (credit when positive).
    qint32 client(const QString& classe, const QString& ncpt, double amount, const QDate& day, const QString& label = "LIGNE",
                  int advance = 0)
    {
        const qint32 num = addAccount(classe, ncpt, "CLIENT " + ncpt);
        // The account is flagged as a creditor whatever the sign of amount; the tests for debtors
        // pass a negative amount and still expect a debtor.
        db.Execute("UPDATE CPT SET CREDIT=1 WHERE NUM=?", {num});
        line(num, amount, day, label, advance);
        return num;
    }

    // Adds one more line to an existing account. A non-zero advance goes to AVANCE and marks a
    // line that the balance leaves out.
    void line(qint32 num, double amount, const QDate& day, const QString& label = "LIGNE", int advance = 0)
    {
        db.Execute("INSERT INTO ECR (NUMCPT, [DATE], MT, LIBELLE, AVANCE) VALUES (?, ?, ?, ?, ?)", {num, day, amount, label, advance});
    }

    kvb::AuditClientFigures figures() { return kvb::ComputeAuditClientFigures(db, audit); }
};

TEST_F(AuditClientStatsTest, CreditorsByDormancy)
{
    struct Case {
        const char* name;
        QDate moved;
        const char* label;
        int old, mid, recent;
    };
    // Both limits belong to the older group: 15/06/2025 is already over one year and 15/03/2026 is
    // already three months. For a label starting with R*, the date inside it replaces the line's,
    // so a line of June 2026 counts as 2019; without a readable date the line's own is used.
    const Case cases[] = {
        {"exactly twelve months before: over one year", QDate(2025, 6, 15), "LIGNE", 1, 0, 0},
        {"the day after: three months to one year", QDate(2025, 6, 16), "LIGNE", 0, 1, 0},
        {"exactly three months before: three months to one year", QDate(2026, 3, 15), "LIGNE", 0, 1, 0},
        {"the day after: recent", QDate(2026, 3, 16), "LIGNE", 0, 0, 1},
        {"carried forward: the label's date", QDate(2026, 6, 1), "R*15/03/2019 report", 1, 0, 0},
        {"R* without a date: the line's", QDate(2026, 6, 1), "R*REPORT", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case makes account 000900 again, so the lines and the account of the case before
        // have to go, or the counts would add up.
        db.Execute("DELETE * FROM ECR");
        db.Execute("DELETE * FROM CPT WHERE CLASSE='4110' AND NCPT='000900'");
        client("4110", "000900", 100, c.moved, c.label);
        const kvb::AuditClientFigures f = figures();
        EXPECT_EQ(f.nOld, c.old);
        EXPECT_EQ(f.nMid, c.mid);
        EXPECT_EQ(f.nNew, c.recent);
        // The sum over the three groups shows that the amount is neither lost nor counted twice;
        // the counts above show which group took it.
        EXPECT_DOUBLE_EQ(f.sOld + f.sMid + f.sNew, 100);
    }
}

TEST_F(AuditClientStatsTest, DepositsLateAccountsDebtorsAndAdvanceLines)
{
    // An account of class 4119 goes to the deposits alone: with its line of 2020 it would
    // otherwise be an old creditor.
    client("4119", "000001", 250, QDate(2020, 1, 1));
    const qint32 late = client("4110", "000002", 80, QDate(2026, 1, 1));
    // Created one day after the audit date, this account must not count at all, although its line
    // of 1 January would place it in the middle group.
    db.Execute("UPDATE CPT SET DATECREA=? WHERE NUM=?", {QDate(2026, 6, 16), late});
    db.Execute("INSERT INTO CATCPT (LIB) VALUES ('COLLECTIVITES LOCALES')");
    const qint32 category = qint32(number("SELECT MAX(NUM) FROM CATCPT"));
    // The category takes this debit of 1500.40 out of the ordinary debtors, which keep only the
    // -20 of the next account.
    const qint32 town = client("4110", "000003", -1500.40, QDate(2026, 2, 1));
    db.Execute("UPDATE CPT SET NUMCAT=? WHERE NUM=?", {category, town});
    client("4110", "000004", -20, QDate(2026, 2, 1));
    // An old credit whose last movement is an advance line: out of the balance, yet its last movement.
    const qint32 advanced = client("4110", "000005", 300, QDate(2024, 1, 1));
    // The balance stays 300, because the first two lines are advances and the third falls after
    // the audit date. The last movement is still 11 June 2026, so the credit of 2024 counts as
    // recent.
    line(advanced, -100, QDate(2026, 6, 10), "AVANCE", 9);
    line(advanced, -50, QDate(2026, 6, 11), "EDI", 2);
    line(advanced, -10, QDate(2026, 6, 16), "APRES");

    const kvb::AuditClientFigures f = figures();
    EXPECT_EQ(f.nDeposit, 1);
    EXPECT_DOUBLE_EQ(f.sDeposit, 250);
    EXPECT_EQ(f.nOld + f.nMid, 0);
    EXPECT_EQ(f.nNew, 1);
    EXPECT_DOUBLE_EQ(f.sNew, 300);
    EXPECT_EQ(f.nLoc, 1);
    EXPECT_DOUBLE_EQ(f.sLoc, -1500.40);
    EXPECT_EQ(f.nDeb, 1);
    EXPECT_DOUBLE_EQ(f.sDeb, -20);
}

TEST_F(AuditClientStatsTest, EurosAreWholeDigits)
{
    // Halves round away from zero, so -2500.5 gives -2501, and the text has no decimals or
    // thousands separator.
    const struct {
        double amount;
        const char* text;
    } cases[] = {{1234567.60, "1234568"}, {1500.40, "1500"}, {0, "0"}, {-2500.5, "-2501"}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::AuditEuros(c.amount), c.text) << c.amount;
}

TEST_F(AuditClientStatsTest, YearNSectionsAloneWithoutClosingDatabases)
{
    platform::ProgramFolders::setData(path(QStringLiteral("data")));
    client("4110", "000001", 1234567.60, QDate(2026, 6, 1));
    const QString file = path(QStringLiteral("AUDIT.TXT"));
    kvb::WriteAuditClientStats(file, QStringLiteral("15/06/2026"));
    // The same file is written again on purpose, for the count of section headers at the end.
    kvb::WriteAuditClientStats(file, QStringLiteral("15/06/2026"));
    EXPECT_EQ(kvb::ReadIniKey("VALEUR7", "INDEX", "", file), "50");
    EXPECT_EQ(kvb::ReadIniKey("VALEUR7", "NOM", "", file), "C5NombreComptesTotalClientsCrediteursN");
    EXPECT_EQ(kvb::ReadIniKey("VALEUR7", "ITEM", "", file), "ENTIER");
    EXPECT_EQ(kvb::ReadIniKey("VALEUR7", "DATA", "", file), "1");
    // The count in VALEUR7 and the total here come from the same single account; 1234567.60 is
    // written rounded, as 1234568.
    EXPECT_EQ(kvb::ReadIniKey("VALEUR61", "DATA", "", file), "1234568");
    EXPECT_EQ(kvb::ReadIniKey("VALEUR64", "DATA", "", file), "0");
    // The default "absent" tells a key that was not written from one written with an empty value.
    EXPECT_EQ(kvb::ReadIniKey("VALEUR2", "INDEX", "absent", file), "absent");
    EXPECT_EQ(kvb::ReadIniKey("VALEUR69", "NOM", "absent", file), "absent");
    // A second run keeps one copy of each key.
    QFile written(file);
    // ReadIniKey returns a single value and would not reveal a repeated section, so the raw text
    // is searched.
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(written.readAll()).count(QStringLiteral("[VALEUR7]")), 1);
    platform::ProgramFolders::setData(QString());
}

} // namespace
