#include "reports/ledger/lastmovements.h"

#include "accounts/records/rowvalues.h"
#include "platform/db/daoconstants.h"

#include <algorithm>

namespace kvb {

namespace {

const QString lastmovementsInterest = QStringLiteral("414200");
const QString lastmovementsPosted = QStringLiteral("(ECR.AVANCE=0 OR ECR.AVANCE IS NULL)");
const QString lastmovementsNoSwitchOver = QStringLiteral(" AND (ECR.DEV IS NULL OR (ECR.DEV<>2 AND ECR.DEV<>3))");

bool lastmovementsInterestLine(const LastMovements::Line& line)
{
    return line.label.contains(lastmovementsInterest);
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
    QList<platform::Variant> values;
    QString sql = QStringLiteral("SELECT ECR.NUMCPT, ECR.DATE, ECR.LIBELLE FROM ECR WHERE ") + lastmovementsPosted
                  + QStringLiteral(" AND ECR.MT<>0");
    if (options.aged)
        sql += lastmovementsNoSwitchOver;
    if (!options.scopeWhere.isEmpty()) {
        sql += QStringLiteral(" AND ECR.NUMCPT IN (SELECT NUM FROM CPT WHERE ") + options.scopeWhere + u')';
        values = options.scopeValues;
    }
    sql += period.Condition(values) + QStringLiteral(" ORDER BY ECR.NUMCPT, ECR.NOECR DESC, ECR.NUM DESC");
    platform::db::Recordset rs = db.OpenRecordset(sql, platform::db::dbOpenSnapshot, values);
    for (; !rs.Eof(); rs.MoveNext()) {
        QList<Line>& lines = ordinary_[qint32(RowNumber(rs, "NUMCPT"))];
        // The last line, and before it only as far back as the interest lines lead.
        if (!lines.isEmpty() && !(options.ignoreInterest && lastmovementsInterestLine(lines.last())))
            continue;
        lines.append({RowDate(rs, "DATE"), RowText(rs, "LIBELLE")});
    }
    rs.Close();
}

QList<LastMovements::Line> LastMovements::Of(const ReportAccount& account, const ReportPeriod& period) const
{
    if (account.type == CptType::Normal)
        return ordinary_.value(account.num);
    QList<platform::Variant> values;
    QString sql = QStringLiteral("SELECT ECR.DATE, ECR.LIBELLE FROM ECR WHERE ") + lastmovementsPosted;
    if (options_.aged)
        sql += lastmovementsNoSwitchOver;
    if (account.type == CptType::Journal) {
        sql += QStringLiteral(" AND ECR.NUMJRL=? AND ECR.NOECR>0") + period.Condition(values);
        values.prepend(account.jl.toInt());
    } else {
        // A collective account's own lines sum a month: its period starts with the month.
        ReportPeriod months = period;
        if (months.HasFrom())
            months.from = QDate(months.from.year(), months.from.month(), 1);
        sql += QStringLiteral(" AND ECR.NUMCPT=?") + months.Condition(values);
        values.prepend(account.num);
    }
    sql += QStringLiteral(" ORDER BY ECR.NOECR DESC, ECR.NUM DESC");
    QList<Line> lines;
    platform::db::Recordset rs = db_.OpenRecordset(sql, platform::db::dbOpenSnapshot, values);
    for (; !rs.Eof(); rs.MoveNext()) {
        if (!lines.isEmpty() && !(options_.ignoreInterest && lastmovementsInterestLine(lines.last())))
            break;
        lines.append({RowDate(rs, "DATE"), RowText(rs, "LIBELLE")});
    }
    rs.Close();
    return lines;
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
