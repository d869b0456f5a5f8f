#include "rents/collection/allocation/farmadvances.h"

#include "accounts/records/rowvalues.h"
#include "core/leases/leaseperiods.h"
#include "core/records/year/maindb.h"

#include <QDate>

namespace kvb::rents {

std::vector<FarmAdvance> FarmAdvanceEntries(const QStringList& leaseNumbers, const QString& accountingDate,
                                            const QString& unallocated)
{
    std::vector<FarmAdvance> entries;
    const QDate accounting = QDate::fromString(accountingDate, QStringLiteral("dd/MM/yyyy"));
    for (const QString& noBail : leaseNumbers) {
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT BAILFERM.NOBAIL AS NOBAIL, BAILFERM.PERFACT AS PERFACT, BAILFERM.MOISFACT AS MOISFACT, "
                           "CPT.LIB AS LIB FROM BAILFERM, CPT WHERE BAILFERM.NOBAIL=? AND BAILFERM.NUMPROP=CPT.NUM"),
            platform::db::dbOpenSnapshot, {noBail});
        if (rs.Eof()) {
            rs.Close();
            continue;
        }
        const QStringList months = InvoicingMonths(int(RowNumber(rs, "PERFACT")), RowText(rs, "MOISFACT"));
        const QString lastMonth = months.isEmpty() ? QString() : months.last();
        const bool overYearEnd = !months.isEmpty() && lastMonth < months.first();
        const QString year = QString::number(accounting.year() + (overYearEnd ? 1 : 0));
        const QDate periodDate = lastMonth == accounting.toString(QStringLiteral("MM")) ? accounting.addMonths(-1) : accounting;
        const QString code = QLatin1Char('A') + periodDate.toString(QStringLiteral("MM/yyyy"));
        const QString lease = RowText(rs, "NOBAIL");
        const QString owner = RowText(rs, "LIB");
        rs.Close();
        bool first = true;
        for (const QString& label : {QStringLiteral("ACOMPTE FERMAGE "), QStringLiteral("ACOMPTE TAXES FONCIERES ")}) {
            const QString text = label + year;
            const QChar tab(u'\t');
            entries.push_back({text + QStringLiteral(" - Bail n°") + lease + QLatin1Char(' ') + owner,
                               lease + tab + code + tab + text + tab + unallocated, first});
            first = false;
        }
    }
    return entries;
}

AllocationLine FarmAdvanceLine(const QString& tag)
{
    const QStringList fields = tag.split(QLatin1Char('\t'));
    AllocationLine line;
    line.bail = fields.value(0);
    line.code = fields.value(1);
    line.lib = fields.value(2);
    line.ceRecu = fields.value(3);
    line.origine = QStringLiteral("3");
    return line;
}

} // namespace kvb::rents
