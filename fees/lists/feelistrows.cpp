#include "fees/lists/feelistrows.h"

#include "accounts/records/rowvalues.h"
#include "core/records/maindb.h"
#include "platform/db/daoconstants.h"
#include "platform/vb/conversions.h"
#include "platform/vb/format.h"

namespace kvb {


QList<FeeListRow> LoadFeeList(const FeeListQuery& query, bool capping)
{
    QList<FeeListRow> rows;
    platform::db::Recordset rs = MainDb().OpenRecordset(query.sql, platform::db::dbOpenForwardOnly, query.parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        FeeListRow row;
        row.num = qint32(RowNumber(rs, "TNUM"));
        row.ntaxe = RowText(rs, "NTAXE");
        row.finished = RowNumber(rs, "TERMINE") == 1;
        const platform::Variant date = rs.Value(u"DATEACTE");
        if (date.isDate())
            row.date = platform::DateOfSerial(date.dateSerial());
        else
            row.dateText = date.isNull() ? QString() : platform::CStr(date);
        row.classe = RowText(rs, "CLASSE");
        row.ncpt = RowText(rs, "NCPT");
        row.lib = RowText(rs, "LIB");
        row.objet = RowText(rs, "OBJET");
        row.desc = RowText(rs, "TDESC");
        row.canevas = RowText(rs, "CANEVAS");
        row.ref = RowText(rs, "TREF");
        row.total = RowNumber(rs, "TOTAL");
        row.inot2 = int(RowNumber(rs, "INOT2"));
        row.inot2Count = int(RowNumber(rs, "INOT2COUNT"));
        row.iemolrem = int(RowNumber(rs, "IEMOLREM"));
        row.iemolremCount = int(RowNumber(rs, "IEMOLREMCOUNT"));
        if (capping) {
            row.base = RowNumber(rs, "ASSIETTE");
            row.tariff = RowText(rs, "TARIF");
            row.prorata = RowNumber(rs, "PRORATA");
            row.mt7062 = RowNumber(rs, "MT7062");
            row.sum70611 = RowNumber(rs, "SUM70611");
            row.sum70612 = RowNumber(rs, "SUM70612");
        }
        rows.append(std::move(row));
    }
    rs.Close();
    return rows;
}

QString FeeListObjectText(const FeeListRow& row, bool byTemplate)
{
    if (!row.date.isValid())
        return row.objet;
    const QString date = row.date.toString(QStringLiteral("dd/MM/yyyy"));
    if (row.objet.startsWith(date))
        return row.objet;
    return (byTemplate ? row.canevas + u'-' : QString()) + date + u' ' + row.objet;
}

QString FeeListAccountText(const FeeListRow& row)
{
    return row.classe + u'-' + row.lib;
}

QString FeeListAnnexText(int expected, int count, QChar letter)
{
    if (expected != 1)
        return {};
    return count > 0 ? QString(letter) + QStringLiteral(" (") + QString::number(count) + u')' : QStringLiteral("manquant");
}

QString FeeListProrataText(double prorata)
{
    if (prorata == 0 || prorata == 1)
        return {};
    return platform::Format(prorata * 100, QStringLiteral("##0.00")) + u'%';
}

QString FeeListClientText(const FeeListRow& row)
{
    const QString number = QString::number(1000000 + qint64(platform::Val(row.ncpt))).right(6);
    return row.classe + u'-' + number + u' ' + row.lib;
}

} // namespace kvb
