#include "entry/deposit/followup/vorelihistoquery.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "core/text/accounts/cptcode.h"
#include "entry/deposit/followup/vorelihisto.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/strings/strings.h"

#include <QHash>
#include <QStringList>

namespace kvb {

namespace {

QDate vorelihistoDay(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The conditions on the action and the reason, shared by both views.
void vorelihistoActionConditions(const VoreliHistoFilter& filter, QStringList& where, QList<platform::Variant>& parameters)
{
    if (filter.mode == vorelihistomode::OldToNew) {
        where << QStringLiteral("ACTION=%1").arg(voreliaction::MovedToNewDo);
    } else {
        where << QStringLiteral("ACTION<100");
        const std::pair<bool, int> hidden[] = {{filter.transferred, voreliaction::Transferred},
                                               {filter.nextDay, voreliaction::NextDay},
                                               {filter.later, voreliaction::Later}};
        for (const auto& [shown, action] : hidden)
            if (!shown)
                where << QStringLiteral("ACTION<>%1").arg(action);
    }
    if (!filter.reason.isEmpty()) {
        where << QStringLiteral("ACTION_MOTIF LIKE ?");
        parameters << u'*' + platform::LikeLiteral(filter.reason) + u'*';
    }
}

QString vorelihistoKinds(const VoreliHistoFilter& filter)
{
    if (filter.mode != vorelihistomode::Dormant || (filter.transferred && filter.nextDay && filter.later))
        return {};
    QStringList names;
    if (filter.transferred)
        names << QStringLiteral("Transféré au DO");
    if (filter.nextDay)
        names << QStringLiteral("Réporté au lendemain");
    if (filter.later)
        names << QStringLiteral("Réporté à plus tard");
    return names.join(QStringLiteral(" + "));
}

VoreliHistoQuery vorelihistoChronological(const VoreliHistoFilter& filter)
{
    VoreliHistoQuery query;
    QStringList where;
    vorelihistoActionConditions(filter, where, query.parameters);
    if (filter.oneDay) {
        const QDate day = vorelihistoDay(filter.day);
        if (day.isValid()) {
            where << QStringLiteral("DATECLOJ=?");
            query.parameters << day;
        }
        query.caption = QStringLiteral("Journée du ") + filter.day;
    } else {
        const QDate from = vorelihistoDay(filter.from);
        const QDate to = vorelihistoDay(filter.to);
        if (from.isValid()) {
            where << QStringLiteral("DATECLOJ>=?");
            query.parameters << from;
            query.caption = QStringLiteral("A partir du ") + filter.from.trimmed();
        }
        if (to.isValid()) {
            where << QStringLiteral("DATECLOJ<=?");
            query.parameters << to;
            query.caption += QStringLiteral(" Jusqu'au ") + filter.to.trimmed();
        }
        query.caption = query.caption.trimmed();
        if (!from.isValid() && !to.isValid())
            query.caption = QStringLiteral("Tout");
    }
    const QString kinds = vorelihistoKinds(filter);
    if (!kinds.isEmpty())
        query.caption += QStringLiteral(" - ") + kinds;
    query.sql = QStringLiteral("SELECT VORELIHISTO.NUMCPT AS ACCOUNT, VORELIHISTO.DATECLOJ, VORELIHISTO.NOECR, "
                               "VORELIHISTO.DERNMVT AS HDERNMVT, VORELIHISTO.DEBIT AS HDEBIT, VORELIHISTO.CREDIT AS HCREDIT, "
                               "VORELIHISTO.ACTION, VORELIHISTO.ACTION_DATE, VORELIHISTO.ACTION_MOTIF, CPT.CLASSE, CPT.NCPT, "
                               "CPT.LIB FROM VORELIHISTO INNER JOIN CPT ON VORELIHISTO.NUMCPT=CPT.NUM WHERE ") +
                where.join(QStringLiteral(" AND ")) +
                QStringLiteral(" ORDER BY VORELIHISTO.DATECLOJ, VORELIHISTO.NOECR, CPT.LIB, CPT.CLASSE, CPT.NCPT");
    return query;
}

VoreliHistoQuery vorelihistoByAccount(const VoreliHistoFilter& filter)
{
    VoreliHistoQuery query;
    QStringList where{QStringLiteral("NUM>0")};
    vorelihistoActionConditions(filter, where, query.parameters);
    query.sql = QStringLiteral("SELECT NUM AS ACCOUNT, CLASSE, NCPT, LIB, DEBIT AS HDEBIT, CREDIT AS HCREDIT FROM CPT "
                               "WHERE NUM IN (SELECT NUMCPT FROM VORELIHISTO WHERE ") +
                where.join(QStringLiteral(" AND ")) + QStringLiteral(") ORDER BY LIB, CLASSE, NCPT");
    return query;
}

struct VoreliHistoLast {
    QDate lastMovement, actionDate;
    double debit = 0, credit = 0;
    int action = 0;
    QString reason;
};

// Each account's last history row, read in one pass.
QHash<qint32, VoreliHistoLast> vorelihistoLastRows()
{
    QHash<qint32, VoreliHistoLast> last;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUMCPT, DERNMVT, DEBIT, CREDIT, ACTION, ACTION_DATE, ACTION_MOTIF FROM VORELIHISTO "
                       "ORDER BY NUMCPT, DATECLOJ, NOECR, NUM"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        last.insert(qint32(RowNumber(rs, "NUMCPT")),
                    {RowDate(rs, "DERNMVT"), RowDate(rs, "ACTION_DATE"), RowNumber(rs, "DEBIT"), RowNumber(rs, "CREDIT"),
                     int(RowNumber(rs, "ACTION")), RowText(rs, "ACTION_MOTIF").trimmed()});
    rs.Close();
    return last;
}

} // namespace

VoreliHistoQuery VoreliHistoSql(const VoreliHistoFilter& filter)
{
    return filter.byAccount ? vorelihistoByAccount(filter) : vorelihistoChronological(filter);
}

QString VoreliHistoCaption()
{
    return QStringLiteral("Historique des 'Clients non mouvementés à tranférer vers DO'...");
}

QList<VoreliHistoRow> ReadVoreliHistoRows(const VoreliHistoQuery& query, int mode, bool byAccount)
{
    const bool dormant = mode == vorelihistomode::Dormant;
    const QHash<qint32, VoreliHistoLast> last =
        byAccount || !dormant ? vorelihistoLastRows() : QHash<qint32, VoreliHistoLast>();
    QList<VoreliHistoRow> rows;
    platform::db::Recordset rs = MainDb().OpenRecordset(query.sql, platform::db::dbOpenSnapshot, query.parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        VoreliHistoRow row;
        row.num = qint32(RowNumber(rs, "ACCOUNT"));
        row.code = GetCptCode(rs);
        row.lib = RowText(rs, "LIB");
        row.debit = RowNumber(rs, "HDEBIT");
        row.credit = RowNumber(rs, "HCREDIT");
        if (!byAccount) {
            row.dateCloj = RowDate(rs, "DATECLOJ");
            row.noEcr = qint32(RowNumber(rs, "NOECR"));
            row.lastMovement = RowDate(rs, "HDERNMVT");
            row.action = int(RowNumber(rs, "ACTION"));
            row.actionDate = RowDate(rs, "ACTION_DATE");
            row.reason = RowText(rs, "ACTION_MOTIF").trimmed();
        }
        const VoreliHistoLast account = last.value(row.num);
        if (!dormant) {
            row.action = voreliaction::MovedToNewDo;
            row.lastMovement = account.lastMovement;
        } else if (byAccount) {
            row.action = account.action;
            row.actionDate = account.actionDate;
            row.reason = account.reason;
            row.debit = account.debit;
            row.credit = account.credit;
            row.lastMovement = account.lastMovement;
        }
        if (dormant && row.action == voreliaction::Later && row.reason.isEmpty())
            row.reason = QStringLiteral("Motif non précisé");
        rows.append(row);
    }
    rs.Close();
    return rows;
}

QString VoreliHistoActionText(int action)
{
    switch (action) {
    case voreliaction::Transferred:
        return QStringLiteral("Transféré au DO");
    case voreliaction::NextDay:
        return QStringLiteral("Reporté au lendemain");
    case voreliaction::Later:
        return QStringLiteral("Reporté à plus tard");
    case voreliaction::MovedToNewDo:
        return QStringLiteral("Transfert anc/nv DO");
    default:
        return {};
    }
}

QString VoreliHistoDateReason(const VoreliHistoRow& row)
{
    const QString date = row.actionDate.isValid() ? row.actionDate.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ")
                                                  : QString();
    return date + row.reason;
}

VoreliHistoSpan ReadVoreliHistoSpan()
{
    VoreliHistoSpan span;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT MIN(DATECLOJ) AS FIRSTDAY, MAX(DATECLOJ) AS LASTDAY, COUNT(*) AS ROWS_ FROM VORELIHISTO"),
        platform::db::dbOpenSnapshot);
    if (!rs.Eof() && RowNumber(rs, "ROWS_") > 0) {
        span.empty = false;
        span.first = RowDate(rs, "FIRSTDAY");
        span.last = RowDate(rs, "LASTDAY");
    }
    rs.Close();
    return span;
}

} // namespace kvb
