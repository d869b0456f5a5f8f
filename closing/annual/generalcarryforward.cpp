/*
 * Reopens the general ledger in three passes over CPT: accounts of TYPE 0, then TYPE 1, then the
 * TYPE 2 journals. CarryForwardGeneralAccounts reads the posted balances before anything is
 * changed and both loops work from that map, so lines written on the way do not feed back into a
 * balance. Amounts are signed, credit positive and debit negative. The result and journal lines
 * come after the first loop, because that loop deletes posted lines and overwrites totals, while
 * generalAddToTotals adds to what it left.
 */
#include "closing/annual/generalcarryforward.h"

#include "core/files/progress/scopedprogress.h"
#include "core/amounts/amounts.h"
#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

#include <QHash>
#include <cmath>
#include <vector>

namespace kvb {

namespace {

using platform::db::dbFailOnError;
using platform::db::dbOpenSnapshot;

// A CPT row as the carry-forward needs it: imprlc is 1 for an account followed by letter, jl holds
// the journal number of a TYPE 2 row, and dernlc is a dd/MM/yyyy text before which a lettered
// account's lines are dropped.
struct GeneralAccount {
    qint32 num = 0;
    QString ncpt;
    QString lib;
    int imprlc = 0;
    QString jl;
    QString dernlc;
};

// Amounts below one cent count as zero, so a floating-point residue writes no line.
bool generalNonZero(double amount)
{
    return std::fabs(amount) >= 0.01;
}

// Copied into memory before use, as the callers rewrite CPT and ECR while they walk the list.
std::vector<GeneralAccount> generalAccounts(int type)
{
    std::vector<GeneralAccount> accounts;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, NCPT, LIB, IMPRLC, JL, DERNLC FROM CPT WHERE CLASSE='' AND TYPE=? ORDER BY NCPT"),
        dbOpenSnapshot, {type});
    for (; !rs.Eof(); rs.MoveNext())
        accounts.push_back({qint32(platform::CLng(GetField(rs, QStringLiteral("NUM")))),
                            platform::CStr(GetField(rs, QStringLiteral("NCPT"))),
                            platform::CStr(GetField(rs, QStringLiteral("LIB"))),
                            int(platform::Val(platform::CStr(GetField(rs, QStringLiteral("IMPRLC"))))),
                            platform::CStr(GetField(rs, QStringLiteral("JL"))),
                            platform::CStr(GetField(rs, QStringLiteral("DERNLC")))});
    rs.Close();
    return accounts;
}

bool generalFollowedByLetter(const GeneralAccount& account)
{
    return (account.ncpt.startsWith(QLatin1String("442")) || account.ncpt.startsWith(QLatin1String("401")))
           && account.imprlc == 1;
}

// An account kept in detail: the lines the rule keeps are rewritten as carry-forward lines, the
// others go, and the difference with the balance is carried as the rule says.
void generalKeepDetail(const ClosingYear& year, const GeneralAccount& account, double balance)
{
    const bool byLetter = account.num != year.ediTransfers && account.num != year.ifuLevy;
    const QDate lettered = QDate::fromString(account.dernlc.trimmed(), QStringLiteral("dd/MM/yyyy"));
    double debit = 0;
    double credit = 0;
    // The rule depends on the account: the IFU levy account keeps every posted line, 41430000
    // those with a non-zero NUMLF, and a lettered account those whose label does not end in * and
    // whose date is not before dernlc. When either date is invalid, the date test does not drop
    // the line.
    KeepDetailLines(
        account.num,
        [&](const platform::db::Recordset& rs) {
            if (account.num == year.ifuLevy)
                return true;
            if (!byLetter)
                return platform::Val(platform::CStr(GetField(rs, QStringLiteral("NUMLF")))) != 0;
            const QDate day = RowDate(rs, "DATE");
            return !platform::CStr(GetField(rs, QStringLiteral("LIBELLE"))).trimmed().endsWith(QLatin1Char('*'))
                   && !(lettered.isValid() && day.isValid() && day < lettered);
        },
        debit, credit);
    // The final * makes this line fail the label test at a later closing, so a lettered account
    // drops it then and gets fresh ones.
    const QString unpointed = QStringLiteral("R*") + account.lib + QStringLiteral(" - MVTS NON POINTES*");
    const auto add = [&](const QString& label, double mt, const QDate& day) {
        AddCarryLine({account.num, label, mt, day, 0, year.reopening});
        AddToSide(mt, debit, credit);
    };
    if (!byLetter) {
        // The kept lines already hold part of the balance: with a balance of 500 and 300 of kept
        // credit, one line of 200 makes up the rest.
        const double difference = RoundMtFormat(balance - (credit - debit), 0);
        if (difference != 0)
            add(unpointed, difference, year.reopening);
    } else {
        // Here the kept lines are cancelled on the eve of the reopening and the whole balance is
        // then carried. With 300 of kept credit and a balance of 500, lines of -300 and 500 leave
        // credit 800, debit 300, net 500.
        const double kept = RoundMtFormat(credit - debit, 0);
        if (kept != 0)
            add(unpointed, -kept, year.reopening.addDays(-1));
        if (balance != 0)
            add(QStringLiteral("R*") + account.lib + QLatin1Char('*'), balance, year.reopening);
    }
    SetAccountTotals(account.num, debit, credit);
}

// Totals of an account reopened by balance: the balance on its side.
void generalReopenByBalance(const GeneralAccount& account, double balance, const QDate& reopening)
{
    DeletePostedLines(account.num);
    double debit = 0;
    double credit = 0;
    if (generalNonZero(balance)) {
        AddCarryLine({account.num, QStringLiteral("R*") + account.lib, balance, reopening});
        AddToSide(balance, debit, credit);
    }
    SetAccountTotals(account.num, debit, credit);
}

// Adds to the totals instead of replacing them, since the account may already have been reopened
// with its own balance; a NULL total counts as 0.
void generalAddToTotals(qint32 num, double debit, double credit)
{
    MainDb().Execute(QStringLiteral("UPDATE CPT SET DEBIT=IIF(DEBIT IS NULL,0,DEBIT)+?, CREDIT=IIF(CREDIT IS NULL,0,CREDIT)+? "
                                    "WHERE NUM=?"),
                     {debit, credit, num}, dbFailOnError);
}

// Takes the summed balances of classes 6 and 7: 1000 of income and -700 of expense give a credit
// of 300.
void generalCarryResult(const ClosingYear& year, double result)
{
    result = RoundMtFormat(result, 0);
    if (!generalNonZero(result))
        return;
    AddCarryLine({year.result, QStringLiteral("R*RESULTAT ") + year.closing.toString(QStringLiteral("MM/yyyy")), result,
                  year.reopening});
    double debit = 0;
    double credit = 0;
    AddToSide(result, debit, credit);
    generalAddToTotals(year.result, debit, credit);
}

// The journals' lines on 58000000 and their counterpart sum to zero. Journals at 100 and -40 give
// lines of -100 and 40, running is -60, and the last line of 60 brings both sides to 100.
void generalCarryJournals(ClosingYear& year, ScopedProgress& progress, const QHash<qint32, double>& balances)
{
    double debit = 0;
    double credit = 0;
    double running = 0;
    for (const GeneralAccount& journal : generalAccounts(2)) {
        progress.SetShare(QStringLiteral("Comptes centralisateurs - "), ++year.accountsDone, year.accountCount,
                             QStringLiteral("###.00 %"));
        const double amount = -balances.value(journal.num);
        DeletePostedLines(journal.num);
        if (generalNonZero(amount)) {
            AddCarryLine({year.transfers, QStringLiteral("R*") + journal.lib, amount, year.reopening,
                          qint32(platform::Val(journal.jl))});
            AddToSide(amount, debit, credit);
        }
        SetAccountTotals(journal.num, 0, 0);
        running += amount;
    }
    running = RoundMtFormat(running, 0);
    if (generalNonZero(debit) || generalNonZero(credit)) {
        AddCarryLine({year.transfers, QStringLiteral("R*JOURNAUX"), -running, year.reopening});
        AddToSide(-running, debit, credit);
    }
    generalAddToTotals(year.transfers, RoundMtFormat(debit, 0), RoundMtFormat(credit, 0));
}

} // namespace

void CarryForwardGeneralAccounts(ClosingYear& year, ScopedProgress& progress)
{
    const QHash<qint32, double> balances = PostedBalances();
    double result = 0;
    for (const GeneralAccount& account : generalAccounts(0)) {
        progress.SetShare(QStringLiteral("Comptes généraux - "), ++year.accountsDone, year.accountCount,
                             QStringLiteral("###.00 %"));
        double balance = balances.value(account.num);
        // Zeroing the balance makes the account reopen without a line, its amount living on in
        // result.
        if (account.ncpt.startsWith(QLatin1Char('6')) || account.ncpt.startsWith(QLatin1Char('7'))) {
            result += balance;
            balance = 0;
        }
        const bool detail = account.num == year.ediTransfers
                            || (account.num == year.ifuLevy && !year.NewCalendarYear())
                            || generalFollowedByLetter(account);
        if (detail)
            generalKeepDetail(year, account, balance);
        else
            generalReopenByBalance(account, balance, year.reopening);
    }
    generalCarryResult(year, result);
    MainDb().Execute(
        QStringLiteral("DELETE * FROM ECR WHERE (AVANCE=0 OR AVANCE IS NULL) AND NUMCPT IN (SELECT NUM FROM CPT WHERE "
                       "CLASSE='' AND TYPE=1)"),
        dbFailOnError);
    MainDb().Execute(QStringLiteral("UPDATE CPT SET DEBIT=0, CREDIT=0 WHERE CLASSE='' AND TYPE=1"), dbFailOnError);
    generalCarryJournals(year, progress, balances);
}

} // namespace kvb
