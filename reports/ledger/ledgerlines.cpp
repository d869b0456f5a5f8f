#include "reports/ledger/ledgerlines.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/text/accounts/cptcode.h"
#include "entry/feeaccounts/journalcounterparts.h"
#include "platform/db/statements/nativestatement.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace kvb {

namespace {

const QString ledgerlinesPosted = QStringLiteral("(ECR.AVANCE=0 OR ECR.AVANCE IS NULL)");
const QString ledgerlinesReopening = QStringLiteral("R*Solde réouverture d'exercice");

// The lines the centralising lines of a journal or of a collective account stand for, read once
// for the account: the posted lines of the journal (or of the class) within the period's bounds,
// by date, with the running sum of each sign.
class LedgerWindowSums {
public:
    LedgerWindowSums(const ReportAccount& account, const LedgerContext& context)
    {
        const bool journal = account.type == CptType::Journal;
        QList<platform::Variant> values;
        QString sql = QStringLiteral("SELECT ECR.DATE, ECR.MT FROM ECR");
        if (journal) {
            sql += QStringLiteral(" WHERE ") + ledgerlinesPosted + QStringLiteral(" AND ECR.NUMJRL=? AND ECR.NOECR>0");
            values << account.jl.toInt();
        } else {
            sql += QStringLiteral(" INNER JOIN CPT ON ECR.NUMCPT=CPT.NUM WHERE ") + ledgerlinesPosted
                   + QStringLiteral(" AND CPT.CLASSE=?");
            values << account.ncpt.left(4);
        }
        const ReportPeriod& period = context.period;
        const bool startMonth = period.HasFrom() && context.exerciseStart.isValid()
                                && period.from.year() == context.exerciseStart.year()
                                && period.from.month() == context.exerciseStart.month();
        if (period.HasFrom() && !startMonth) {
            sql += QStringLiteral(" AND ECR.DATE>=?");
            values << period.from;
        }
        if (period.HasTo()) {
            sql += QStringLiteral(" AND ECR.DATE<=?");
            values << period.to;
        }
        if (period.conversion)
            sql += QStringLiteral(" AND (ECR.DEV IS NULL OR (ECR.DEV<>2 AND ECR.DEV<>3))");
        // A class's or a journal's lines of the year: read as the engine gives them.
        platform::db::NativeStatement rs(MainDb(), (sql + QStringLiteral(" ORDER BY ECR.DATE")).toUtf8().constData());
        for (int i = 0; i < values.size(); ++i)
            rs.BindValue(i + 1, values.at(i));
        while (rs.Step()) {
            const QDate date = ValueDate(rs.Value(0, platform::db::DaoType::Date));
            const double mt = rs.Number(1);
            if (date.isValid() && mt != 0) {
                Side& side = mt > 0 ? positive_ : negative_;
                side.dates.push_back(date);
                side.running.push_back(side.running.back() + mt);
            }
        }
    }

    // The sum of the lines of one sign dated from `from` (invalid: no lower bound) to `to`.
    double Sum(bool positive, const QDate& from, const QDate& to) const
    {
        const Side& side = positive ? positive_ : negative_;
        const auto first = from.isValid() ? std::lower_bound(side.dates.begin(), side.dates.end(), from)
                                          : side.dates.begin();
        const auto last = std::upper_bound(side.dates.begin(), side.dates.end(), to);
        if (last <= first)
            return 0;
        return side.running[std::size_t(last - side.dates.begin())] - side.running[std::size_t(first - side.dates.begin())];
    }

private:
    struct Side {
        std::vector<QDate> dates;
        std::vector<double> running{0.0}; // running[i]: the sum of the first i lines
    };
    Side positive_, negative_;
};

// The amount a centralising line stands for: the lines of its journal of the opposite sign, or of
// its class of the same sign, over a month from its date; a line not after the reopening date
// also stands for every such line carried up to it.
double ledgerlinesMonthAmount(const LedgerWindowSums& sums, bool journal, const LedgerContext& context,
                              const QDate& date, double mt, const QString& label)
{
    if (journal && label.contains(QLatin1String("INTITUL")))
        return 0;
    const bool positive = (mt < 0) == journal;
    const QDate monthEnd = date.addMonths(1).addDays(-1);
    if (context.reopening.isValid() && date <= context.reopening)
        return RoundMtFormat(sums.Sum(positive, QDate(), std::max(monthEnd, context.reopening)), 0);
    return RoundMtFormat(sums.Sum(positive, date, monthEnd), 0);
}

} // namespace

QList<LedgerLine> LedgerLinesOf(const ReportAccount& account, const LedgerContext& context, bool* startsCarried)
{
    const bool journal = account.type == CptType::Journal;
    const bool centralised = account.type == CptType::Collectif || (journal && IsJlCentraliseImpr(account.jl.toInt()));
    QList<platform::Variant> values;
    QString sql = QStringLiteral("SELECT ECR.NOECR, ECR.DATE, ECR.REFSAISIE, ECR.PIECE, ECR.LIBELLE, ECR.MT, ECR.NUM, "
                                 "ECR.NUMCPT, ECR.NUMJRL, ECR.DEV, CPT.CLASSE, CPT.NCPT FROM ECR INNER JOIN CPT ON "
                                 "ECR.NUMCPT=CPT.NUM WHERE ")
                  + ledgerlinesPosted;
    if (journal && !centralised) {
        sql += QStringLiteral(" AND ECR.NUMJRL=? AND ECR.NOECR>0");
        values << account.jl.toInt();
        sql += context.period.Condition(values);
    } else if (centralised) {
        sql += QStringLiteral(" AND ECR.NUMCPT=? AND ECR.DATE>=? AND ECR.DATE<=?");
        const ReportPeriod& p = context.period;
        values << account.num
               << (p.HasFrom() ? QDate(p.from.year(), p.from.month(), 1) : QDate(1900, 1, 1))
               << (p.HasTo() ? QDate(p.to.year(), p.to.month(), 1).addMonths(1).addDays(-1) : QDate(2100, 12, 31));
    } else {
        sql += QStringLiteral(" AND ECR.NUMCPT=?");
        values << account.num;
        sql += context.period.Condition(values);
    }
    sql += QStringLiteral(" ORDER BY ECR.NOECR, ECR.NUM");
    // A journal holds a good share of the year's lines: they are read as the engine gives them,
    // not gathered into a recordset first. The text uses only the engine's own syntax.
    platform::db::NativeStatement rs(MainDb(), sql.toUtf8().constData());
    for (int i = 0; i < values.size(); ++i)
        rs.BindValue(i + 1, values.at(i));
    enum Column { NoEcr, Date, User, Piece, Label, Mt, Num, NumCpt, NumJrl, Dev, Classe, Ncpt };
    QList<LedgerLine> lines;
    std::optional<LedgerWindowSums> windowSums;
    bool leading = true;
    while (rs.Step()) {
        const int dev = int(rs.Number(Dev));
        if (leading && context.period.conversion && (dev == 2 || dev == 3))
            continue;
        leading = false;
        LedgerLine& line = lines.emplace_back();
        line.noecr = qint32(rs.Integer(NoEcr));
        line.date = ValueDate(rs.Value(Date, platform::db::DaoType::Date));
        line.user = rs.Text(User);
        line.piece = rs.Text(Piece);
        line.label = rs.Text(Label);
        line.num = qint32(rs.Integer(Num));
        line.accountNum = qint32(rs.Integer(NumCpt));
        line.journal = int(rs.Integer(NumJrl));
        const double mt = rs.Number(Mt);
        if (centralised) {
            if (!windowSums)
                windowSums.emplace(account, context);
            line.amount = ledgerlinesMonthAmount(*windowSums, journal, context, line.date, mt, line.label);
        } else if (journal) {
            line.amount = -mt;
            line.account = AccountCode(rs.Text(Classe), rs.Text(Ncpt));
        } else {
            line.amount = mt;
            line.account = context.journalNumbers.value(line.journal);
        }
    }
    if (startsCarried != nullptr)
        *startsCarried = !lines.isEmpty()
                         && (lines.constFirst().noecr == 1 || lines.constFirst().label.startsWith(QLatin1String("R*")));
    return GroupLedgerOpening(lines, context.reopening, account.type == CptType::Collectif);
}

QList<LedgerLine> GroupLedgerOpening(const QList<LedgerLine>& lines, const QDate& reopening, bool collective)
{
    if (!reopening.isValid())
        return lines;
    const auto carried = [&](const LedgerLine& line) {
        return (line.label == ledgerlinesReopening && line.date == reopening) || (!collective && line.date < reopening);
    };
    const auto first = std::find_if(lines.cbegin(), lines.cend(), carried);
    if (first == lines.cend())
        return lines; // nothing carried: the list as it is, uncopied
    const auto after = std::find_if_not(first, lines.cend(), carried);
    LedgerLine opening;
    opening.opening = true;
    opening.label = QStringLiteral("REPORT A NOUVEAU AU ") + reopening.toString(QStringLiteral("dd/MM/yyyy"));
    for (auto line = first; line != after; ++line) {
        if (line->amount < 0)
            opening.openingDebit = RoundMtFormat(opening.openingDebit - line->amount, 0);
        else
            opening.openingCredit = RoundMtFormat(opening.openingCredit + line->amount, 0);
    }
    QList<LedgerLine> result;
    result.reserve(lines.size() - (after - first) + 1);
    result.append(lines.cbegin(), first);
    result.append(opening);
    result.append(after, lines.cend());
    return result;
}

} // namespace kvb
