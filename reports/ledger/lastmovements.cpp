#include "reports/ledger/lastmovements.h"

#include "accounts/records/rowvalues.h"
#include "platform/db/values/daoconstants.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace kvb {

namespace {

const QString lastmovementsInterest = QStringLiteral("414200");
const QString lastmovementsPosted = QStringLiteral("(ECR.AVANCE=0 OR ECR.AVANCE IS NULL)");
const QString lastmovementsNoSwitchOver = QStringLiteral(" AND (ECR.DEV IS NULL OR (ECR.DEV<>2 AND ECR.DEV<>3))");

bool lastmovementsInterestLine(const LastMovements::Line& line)
{
    return line.label.contains(lastmovementsInterest);
}

// The walk from the last line wants one more: it has none yet, or only interest lines to pass over.
bool lastmovementsWants(const QList<LastMovements::Line>& lines, bool ignoreInterest)
{
    return lines.isEmpty() || (ignoreInterest && lastmovementsInterestLine(lines.last()));
}

// The lines meeting the condition, the last first, as far as the walk wants.
QList<LastMovements::Line> lastmovementsWalk(platform::db::Database& db, const QString& where,
                                             const QList<platform::Variant>& values, bool ignoreInterest)
{
    QList<LastMovements::Line> lines;
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT ECR.DATE, ECR.LIBELLE FROM ECR WHERE ") + where
                             + QStringLiteral(" ORDER BY ECR.NOECR DESC, ECR.NUM DESC"),
                         platform::db::dbOpenSnapshot, values);
    for (; !rs.Eof() && lastmovementsWants(lines, ignoreInterest); rs.MoveNext())
        lines.append({RowDate(rs, "DATE"), RowText(rs, "LIBELLE")});
    rs.Close();
    return lines;
}

} // namespace

QString LastMovementText(const QString& label, const QDate& date)
{
    if (!label.startsWith(QLatin1String("R*")))
        return date.toString(QStringLiteral("dd.MM.yyyy"));
    // A carried line names the date of the balance it carries in its label.
    QString text = label.mid(2, 10);
    if (text.size() > 5 && text.at(2) == u'-' && text.at(5) == u'-') {
        text[2] = u'/';
        text[5] = u'/';
    }
    const QString tail = text.right(2);
    bool ok = false;
    if (tail.toInt(&ok) == 0 && ok && tail != QLatin1String("00"))
        text.chop(2);
    const QDate carried = ValueDate(text);
    return (carried.isValid() ? carried : date).toString(QStringLiteral("dd.MM.yyyy"));
}

QDate AgedMovementDate(const QString& label, const QDate& date)
{
    if (!label.startsWith(QLatin1String("R*")))
        return date;
    // The DATE column reads the same label; it falls back on the line's date, which is how a
    // label that names no date shows there.
    const QString dateText = date.toString(QStringLiteral("dd.MM.yyyy"));
    for (int length : {10, 8}) {
        const QString shown = LastMovementText(label.left(2 + length), date);
        if (shown != dateText)
            return QDate::fromString(shown, QStringLiteral("dd.MM.yyyy"));
    }
    return date;
}

LastMovements::LastMovements(platform::db::Database db, const ReportPeriod& period, const Options& options)
    : db_(db), options_(options)
{
    QString lineCondition = lastmovementsPosted + QStringLiteral(" AND ECR.MT<>0");
    if (options.aged)
        lineCondition += lastmovementsNoSwitchOver;
    // The accounts in scope are read apart, so that the engine reads the lines by entry number and
    // groups them by account as it would over the whole table.
    std::optional<QSet<qint32>> scope;
    if (!options.scopeWhere.isEmpty()) {
        scope.emplace();
        platform::db::Recordset cpt = db.OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE ") + options.scopeWhere,
                                                       platform::db::dbOpenSnapshot, options.scopeValues);
        for (; !cpt.Eof(); cpt.MoveNext())
            scope->insert(qint32(RowNumber(cpt, "NUM")));
        cpt.Close();
    }
    QList<platform::Variant> once;
    const QString where = lineCondition + period.Condition(once);
    // Only the entries that hold some account's last line are read: an account's first line from
    // the last then belongs to its own last entry, whose lines are kept as far as the walk wants.
    const QString sql = QStringLiteral("SELECT ECR.NUMCPT, ECR.NOECR, ECR.DATE, ECR.LIBELLE FROM ECR WHERE ") + where
                        + QStringLiteral(" AND ECR.NOECR IN (SELECT MAX(ECR.NOECR) FROM ECR WHERE ") + where
                        + QStringLiteral(" GROUP BY ECR.NUMCPT) ORDER BY ECR.NUMCPT, ECR.NOECR DESC, ECR.NUM DESC");
    QList<qint32> unfinished;
    const auto checkWalk = [&](std::optional<qint32> num) {
        if (num && lastmovementsWants(ordinary_.value(*num), options.ignoreInterest))
            unfinished.append(*num);
    };
    std::optional<qint32> account;
    double lastEntry = 0;
    platform::db::Recordset rs = db.OpenRecordset(sql, platform::db::dbOpenSnapshot, once + once);
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 num = qint32(RowNumber(rs, "NUMCPT"));
        if (scope && !scope->contains(num))
            continue;
        const double entry = RowNumber(rs, "NOECR");
        if (num != account) {
            checkWalk(account);
            account = num;
            lastEntry = entry;
        }
        QList<Line>& lines = ordinary_[num];
        if (entry == lastEntry && lastmovementsWants(lines, options.ignoreInterest))
            lines.append({RowDate(rs, "DATE"), RowText(rs, "LIBELLE")});
    }
    rs.Close();
    checkWalk(account);
    // An account whose last entry holds only interest lines walks back over its earlier entries.
    for (const qint32 num : unfinished) {
        QList<platform::Variant> values{num};
        const QString own = QStringLiteral(" AND ECR.NUMCPT=?") + period.Condition(values);
        ordinary_[num] = lastmovementsWalk(db_, lineCondition + own, values, options.ignoreInterest);
    }
}

QList<LastMovements::Line> LastMovements::Of(const ReportAccount& account, const ReportPeriod& period) const
{
    if (account.type == CptType::Normal)
        return ordinary_.value(account.num);
    QList<platform::Variant> values;
    QString where = lastmovementsPosted;
    if (options_.aged)
        where += lastmovementsNoSwitchOver;
    if (account.type == CptType::Journal) {
        where += QStringLiteral(" AND ECR.NUMJRL=? AND ECR.NOECR>0") + period.Condition(values);
        values.prepend(account.jl.toInt());
    } else {
        // A collective account's own lines sum a month: its period starts with the month.
        ReportPeriod months = period;
        if (months.HasFrom())
            months.from = QDate(months.from.year(), months.from.month(), 1);
        where += QStringLiteral(" AND ECR.NUMCPT=?") + months.Condition(values);
        values.prepend(account.num);
    }
    return lastmovementsWalk(db_, where, values, options_.ignoreInterest);
}

QString LastMovements::TextOf(const QList<Line>& lastFirst, bool ignoreInterest)
{
    if (lastFirst.isEmpty())
        return QString();
    const Line& last = lastFirst.first();
    if (last.label.startsWith(QLatin1String("R*")))
        return LastMovementText(last.label, last.date);
    QString text = last.date.toString(QStringLiteral("dd.MM.yyyy"));
    if (ignoreInterest) {
        const auto other = std::find_if_not(lastFirst.cbegin(), lastFirst.cend(), lastmovementsInterestLine);
        if (other != lastFirst.cbegin() && other != lastFirst.cend())
            text = QStringLiteral("[ ") + other->date.toString(QStringLiteral("dd.MM.yy")) + QStringLiteral(" ]");
    }
    return text;
}

QDate LastMovements::AgedDateOf(const QList<Line>& lastFirst, bool ignoreInterest)
{
    if (lastFirst.isEmpty())
        return QDate();
    const Line& last = lastFirst.first();
    // An interest line ages the account from the last line before the interest run; an account
    // of interest lines only keeps its last line's date.
    if (ignoreInterest && lastmovementsInterestLine(last)) {
        const auto other = std::find_if_not(lastFirst.cbegin(), lastFirst.cend(), lastmovementsInterestLine);
        return other != lastFirst.cend() ? other->date : last.date;
    }
    return AgedMovementDate(last.label, last.date);
}

} // namespace kvb
