#include "closing/daily/clientlists.h"

#include "closing/daily/closinglayout.h"
#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "platform/db/values/daoconstants.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"

#include <QLocale>
#include <map>
#include <unordered_map>

namespace kvb {

namespace {

// The posted movements per account over a condition on ECR, in one ordered read.
std::unordered_map<qint32, double> clientlistsSums(platform::db::Database db, const QString& condition,
                                                   const QList<platform::Variant>& parameters)
{
    std::unordered_map<qint32, double> sums;
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT NUMCPT, SUM(MT) AS [CUM] FROM ECR WHERE ") + QLatin1String(ClosingPostedSql)
            + QStringLiteral(" AND ") + condition + QStringLiteral(" GROUP BY NUMCPT"),
        platform::db::dbOpenForwardOnly, parameters);
    for (; !rs.Eof(); rs.MoveNext())
        sums[qint32(rs.Value("NUMCPT").number())] = rs.Value("CUM").number();
    rs.Close();
    return sums;
}

double clientlistsOf(const std::unordered_map<qint32, double>& sums, qint32 account)
{
    const auto found = sums.find(account);
    return found == sums.end() ? 0 : found->second;
}

} // namespace

void PrintClosingClientLists(ClosingRun& run, const ClosingRange& range, bool debtors, bool creditorsWanted)
{
    if (range.Extract() || (!debtors && !creditorsWanted))
        return;
    const ClosingLayout& l = run.Layout();
    platform::db::Database db = run.Db();
    const auto later = range.Duplicate() ? clientlistsSums(db, QStringLiteral("NOECR>?"), {range.to})
                                         : std::unordered_map<qint32, double>{};
    const auto day = range.Duplicate() ? clientlistsSums(db, QStringLiteral("NOECR>=? AND NOECR<=?"), {range.from, range.to})
                                       : clientlistsSums(db, QStringLiteral("NOECR>?"), {range.lastClosed});
    const int codeX2 = l.left + l.codeWidth;
    const int amountX1 = codeX2 + 3 + 195 + 3;
    qint16 page = 0;
    for (int pass = 1; pass <= 2; ++pass) {
        if ((pass == 1 && !debtors) || (pass == 2 && !creditorsWanted))
            continue;
        const QString subtitle =
            pass == 1 ? QStringLiteral("Clients débiteurs de la journée") : QStringLiteral("Clients créditeurs de la journée");
        platform::db::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT NUM, CLASSE, NCPT, LIB, DEBIT, CREDIT FROM CPT WHERE CLASSE<>'' ORDER BY LIB"),
            platform::db::dbOpenForwardOnly);
        int line = 0;
        for (int done = 0; !rs.Eof(); rs.MoveNext(), ++done) {
            if (!run.Step(done, 0, page))
                break;
            const qint32 account = qint32(rs.Value("NUM").number());
            const double balance =
                RoundMtFormat(rs.Value("CREDIT").number() - rs.Value("DEBIT").number() - clientlistsOf(later, account), 0);
            const double movement = RoundMtFormat(clientlistsOf(day, account), 0);
            const bool listed = pass == 1 ? (balance < 0 && movement < 0) : (balance > 0 && movement > 0);
            if (!listed)
                continue;
            if (line == 0)
                run.BeginPage(subtitle, page);
            l.Text(l.left, codeX2, line, GetCptCode(rs), PrintJobAlign::Left);
            l.Text(codeX2 + 3, codeX2 + 195, line, ClosingField(rs, QStringLiteral("LIB")), PrintJobAlign::Left);
            l.Amount(amountX1, amountX1 + l.amountWidth, line, balance);
            ++line;
            if (line > l.pageLimit) {
                EndPrintPage();
                line = 0;
            }
        }
        rs.Close();
        if (line > 0)
            EndPrintPage();
    }
}

void PrintClosingMonthNumbers(ClosingRun& run)
{
    const ClosingLayout& l = run.Layout();
    const QDate accountingDate = QDate::fromString(ReadPref(Pref::DateComptable, run.Db()), QStringLiteral("dd/MM/yyyy"));
    if (!accountingDate.isValid())
        return;
    // The last entry of every month of the year in one read of its lines, not one read a month.
    std::map<int, qint64> lastEntries;
    platform::db::Recordset rs = run.Db().OpenRecordset(
        QStringLiteral("SELECT Month(DATE) AS [M], MAX(NOECR) AS [LAST] FROM ECR WHERE ") + QLatin1String(ClosingPostedSql)
            + QStringLiteral(" AND DATE>=? AND DATE<=? GROUP BY Month(DATE)"),
        platform::db::dbOpenForwardOnly, {QDate(accountingDate.year(), 1, 1), QDate(accountingDate.year(), 12, 31)});
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.Value("LAST").isNumber())
            lastEntries[int(rs.Value("M").number())] = qint64(rs.Value("LAST").number());
    }
    rs.Close();
    const QLocale french(QLocale::French, QLocale::France);
    qint16 page = 0;
    int line = 0;
    for (const auto& [month, lastEntry] : lastEntries) {
        const QDate first(accountingDate.year(), month, 1);
        if (page == 0) {
            run.BeginPage(QStringLiteral("Numéro de dernière écriture de chaque mois"), page);
            const int top = l.Top(line);
            l.Rule(l.left, l.RuleRight(), top - 2);
            l.Font(true);
            l.Text(l.left, l.left + 120, line, QStringLiteral("MOIS"), PrintJobAlign::Left);
            l.Text(l.left + 123, l.left + 186, line, QStringLiteral("ECRITURE"), PrintJobAlign::Centre);
            l.Rule(l.left, l.RuleRight(), top + l.lineHeight);
            l.Rule(l.left, l.RuleRight(), top + l.lineHeight + 2);
            line += 2;
            l.Font(false);
        }
        QString name = french.toString(first, QStringLiteral("MMM")).toUpper();
        l.Text(l.left, l.left + 120, line, name, PrintJobAlign::Left);
        l.Text(l.left + 123, l.left + 186, line, QStringLiteral("%1").arg(lastEntry, 6, 10, QLatin1Char('0')),
               PrintJobAlign::Centre);
        ++line;
    }
    if (page > 0)
        EndPrintPage();
}

} // namespace kvb
