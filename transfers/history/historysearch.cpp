#include "transfers/history/historysearch.h"

#include "platform/vb/strings/strings.h"

#include <algorithm>

namespace kvb {

namespace {

const HistoryStateFilter historyStates[HistoryStateCount] = {
    {"Préparé", "VIREMENTS", "DATECREA", " AND (ETAT=0 OR ETAT IS NULL OR ETAT=98)"},
    {"Validé et OK", "VRTVALID", "DATE", " AND ETAT=1 AND ISUPPOSEOK=0"},
    {"Validé et KO", "VRTVALID", "DATE", " AND ETAT=2"},
    {"Validé et BA", "VIREMENTS", "DATECREA", " AND ETAT=3"},
    {"Validé et AT", "VIREMENTS", "DATECREA", " AND ETAT=4"},
    {"Validé et ERR", "VRTVALID", "DATE", " AND ETAT=99"},
    {"Supprimé", "VRTVALID", "DATECREA", " AND ETAT=-1"},
    {"Validé et supposé OK (AO indisponible)", "VRTVALID", "DATE", " AND ETAT=1 AND ISUPPOSEOK=1"},
};

} // namespace

const HistoryStateFilter& HistoryStateOf(int index)
{
    return historyStates[std::clamp(index, 0, HistoryStateCount - 1)];
}

HistoryQuery BuildHistoryQuery(const HistoryCriteria& c)
{
    const HistoryStateFilter& state = HistoryStateOf(c.state);
    HistoryQuery query;
    query.table = QLatin1String(state.table);
    query.dateField = QLatin1String(state.dateField);
    query.lowerBound = c.lowerBound;
    const QString dateField = u'[' + query.dateField + u']';
    QString conditions;
    if (!c.beneficiary.trimmed().isEmpty()) {
        conditions += QStringLiteral(" AND BENEF LIKE ?");
        query.parameters << platform::Variant(u'*' + platform::LikeLiteral(c.beneficiary.trimmed()) + u'*');
    }
    if (c.account > 0) {
        conditions += QStringLiteral(" AND NUMCPT=?");
        query.parameters << platform::Variant::Long(c.account);
    }
    if (c.byAmount) {
        double low = c.amount - c.tolerance;
        double high = c.amount + c.tolerance;
        if (low > high)
            std::swap(low, high);
        conditions += QStringLiteral(" AND ((MT>=? AND MT<=?) OR (TOT>=? AND TOT<=?))");
        query.parameters << platform::Variant::Double(low) << platform::Variant::Double(high) << platform::Variant::Double(low)
                         << platform::Variant::Double(high);
    }
    if (c.date.isValid()) {
        QDate low = c.date.addDays(-c.days);
        QDate high = c.date.addDays(c.days);
        if (low > high)
            std::swap(low, high);
        if (query.lowerBound.isValid() && low < query.lowerBound)
            query.lowerBound = low;
        conditions += QStringLiteral(" AND %1>=? AND %1<=?").arg(dateField);
        // The upper bound takes in the whole of its day.
        query.parameters << platform::Variant(low) << platform::Variant(QDateTime(high, QTime(23, 59, 59)));
    }
    if (c.journal > 0) {
        conditions += QStringLiteral(" AND NUMJL=?");
        query.parameters << platform::Variant::Long(c.journal);
    }
    conditions += QStringLiteral(" AND (PIECE LIKE 'E*' OR PIECE LIKE 'M*')");
    conditions += QLatin1String(state.condition);
    const QString payroll = c.seesPayroll ? QString() : QStringLiteral(" AND (NOMAO NOT LIKE 'SALAIRE*' OR NOMAO IS NULL) ");
    const QString from = QStringLiteral(" FROM ") + query.table + QStringLiteral(" WHERE NUM>0 ") + payroll + conditions;
    QString bound;
    if (query.lowerBound.isValid()) {
        bound = QStringLiteral(" AND %1>=?").arg(dateField);
        query.parameters << platform::Variant(query.lowerBound);
    }
    query.countSql = QStringLiteral("SELECT COUNT(*) AS N") + from + bound + QStringLiteral(" AND (INDICE=1 OR MULTI>0)");
    query.gridSql = QStringLiteral("SELECT *") + from + bound + QStringLiteral(" ORDER BY NUM");
    return query;
}

QString HistoryCountCaption(qint64 count)
{
    return count == 0 ? QStringLiteral("Aucun virement trouvé") : QString::number(count) + QStringLiteral(" virement(s) trouvé(s)");
}

} // namespace kvb
