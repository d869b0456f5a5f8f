#include "reports/aged/transferalerts.h"

#include "accounts/records/classtable.h"
#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "core/workstation/posts/workstation.h"
#include "platform/db/values/daoconstants.h"
#include "reports/aged/agedbalance.h"
#include "reports/aged/agedcriterion.h"

namespace kvb {

namespace {

QString transferAlertCode(int level)
{
    return QStringLiteral("ALERTE_VORELI") + QString::number(level);
}

} // namespace

int TransferLevelDays(int level)
{
    return AlertHorizonDays.at(std::size_t(level - 1));
}

bool RunTransferClasses(int level)
{
    bool answer = false;
    bool first = true;
    for (int i = 1; i <= ClassCount(); ++i) {
        const QString code = ClassAt(i).Code();
        if (!code.startsWith(QLatin1String("41")) || code == QLatin1String("4119"))
            continue;
        if (level == 0)
            answer = SelectTransferAlerts(first ? u'*' + code : code);
        else
            answer = PrintTransferList(code, TransferLevelDays(level));
        first = false;
        if (!answer)
            break;
    }
    return answer;
}

std::array<int, 3> CountTransferAlerts()
{
    std::array<int, 3> counts{};
    for (int level = 1; level <= 3; ++level) {
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT COUNT(*) AS [COUNT] FROM CPT,SELTMP WHERE CPT.NUM=SELTMP.NUMIN AND USER=? AND TRI=?"),
            platform::db::dbOpenSnapshot, {Workstation().WorkstationNo, transferAlertCode(level)});
        counts.at(std::size_t(level - 1)) = rs.Eof() ? 0 : int(RowNumber(rs, "COUNT"));
        rs.Close();
    }
    return counts;
}

int MostUrgentTransferLevel(const std::array<int, 3>& counts)
{
    for (int level = 3; level > 1; --level) {
        if (counts.at(std::size_t(level - 1)) > 0)
            return level;
    }
    return 1;
}

QString TransferOptionCaption(int days, int count, const QDate& accountingDate)
{
    const QString day = QStringLiteral("dd/MM/yyyy");
    QString caption = days == 1 ? QStringLiteral("dans 1 jour") : QStringLiteral("dans les %1 jours").arg(days);
    caption += QStringLiteral(" (d'ici le ") + accountingDate.addDays(days).toString(day) + u')';
    if (count >= 0)
        caption += u'\n' + QString::number(count) + QStringLiteral(" compte") + (count > 1 ? QStringLiteral("s") : QString()) +
                   QStringLiteral(" à virer au DO");
    return caption + QStringLiteral(" - (dern. mvt <= ") + TransferThreshold(accountingDate, days).toString(day) + u')';
}

QString TransferListTitle(int level)
{
    const int days = TransferLevelDays(level);
    return QStringLiteral("Liste des comptes à virer au DO dans ") + QString::number(days) + QStringLiteral(" jour") +
           (days > 1 ? QStringLiteral("s") : QString());
}

QList<TransferAlertRow> TransferAlertRows(int level)
{
    QList<TransferAlertRow> rows;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT CPT.NUM AS CPTNUM, CLASSE, NCPT, LIB, REF, DERNMVT, DEBIT, CREDIT FROM CPT,SELTMP "
                       "WHERE CPT.NUM=SELTMP.NUMIN AND USER=? AND TRI=? ORDER BY LIB, NCPT"),
        platform::db::dbOpenSnapshot, {Workstation().WorkstationNo, transferAlertCode(level)});
    for (; !rs.Eof(); rs.MoveNext())
        rows.append({qint32(RowNumber(rs, "CPTNUM")), RowText(rs, "CLASSE"), RowText(rs, "NCPT"), RowText(rs, "LIB"),
                     RowText(rs, "REF"), RowDate(rs, "DERNMVT"), RowNumber(rs, "DEBIT"), RowNumber(rs, "CREDIT")});
    rs.Close();
    return rows;
}

} // namespace kvb
