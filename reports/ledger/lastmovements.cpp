#include "reports/ledger/lastmovements.h"

#include "accounts/records/rowvalues.h"
#include "platform/db/daoconstants.h"

namespace kvb {

namespace {

const QString lastmovementsInterest = QStringLiteral("414200");
const QString lastmovementsPosted = QStringLiteral("(ECR.AVANCE=0 OR ECR.AVANCE IS NULL)");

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

LastMovements::LastMovements(platform::db::Database db, const ReportPeriod& period, bool ignoreInterest)
    : db_(db), ignoreInterest_(ignoreInterest)
{
    QList<platform::Variant> values;
    const QString sql = QStringLiteral("SELECT ECR.NUMCPT, ECR.DATE, ECR.LIBELLE FROM ECR WHERE ") + lastmovementsPosted
                        + QStringLiteral(" AND ECR.MT<>0") + period.Condition(values)
                        + QStringLiteral(" ORDER BY ECR.NUMCPT, ECR.NOECR DESC, ECR.NUM DESC");
    platform::db::Recordset rs = db.OpenRecordset(sql, platform::db::dbOpenSnapshot, values);
    for (; !rs.Eof(); rs.MoveNext()) {
        QList<Line>& lines = ordinary_[qint32(RowNumber(rs, "NUMCPT"))];
        // The last line, and before it only as far back as the interest lines lead.
        if (!lines.isEmpty() && !(ignoreInterest && lines.last().label.contains(lastmovementsInterest)))
            continue;
        lines.append({RowDate(rs, "DATE"), RowText(rs, "LIBELLE")});
    }
    rs.Close();
}

QList<LastMovements::Line> LastMovements::linesOf(const ReportAccount& account, const ReportPeriod& period) const
{
    if (account.type == CptType::Normal)
        return ordinary_.value(account.num);
    QList<platform::Variant> values;
    QString sql = QStringLiteral("SELECT ECR.DATE, ECR.LIBELLE FROM ECR WHERE ") + lastmovementsPosted;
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
        if (!lines.isEmpty() && !(ignoreInterest_ && lines.last().label.contains(lastmovementsInterest)))
            break;
        lines.append({RowDate(rs, "DATE"), RowText(rs, "LIBELLE")});
    }
    rs.Close();
    return lines;
}

std::optional<QString> LastMovements::Text(const ReportAccount& account, const ReportPeriod& period) const
{
    const QList<Line> lines = linesOf(account, period);
    if (lines.isEmpty())
        return std::nullopt;
    return TextOf(lines, ignoreInterest_);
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
        qsizetype i = 0;
        while (i < lastFirst.size() && lastFirst.at(i).label.contains(lastmovementsInterest))
            ++i;
        if (i > 0 && i < lastFirst.size())
            text = QStringLiteral("[ ") + lastFirst.at(i).date.toString(QStringLiteral("dd.MM.yy")) + QStringLiteral(" ]");
    }
    return text;
}

} // namespace kvb
