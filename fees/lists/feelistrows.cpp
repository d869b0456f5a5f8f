#include "fees/lists/feelistrows.h"

#include "core/records/fieldcolumns.h"
#include "core/records/maindb.h"
#include "platform/db/daoconstants.h"
#include "platform/vb/conversions.h"
#include "platform/vb/format.h"

namespace kvb {


QList<FeeListRow> LoadFeeList(const FeeListQuery& query, bool capping)
{
    QList<FeeListRow> rows;
    platform::db::Recordset rs = MainDb().OpenRecordset(query.sql, platform::db::dbOpenForwardOnly, query.parameters);
    enum { Num, NTaxe, Termine, DateActe, Classe, Ncpt, Lib, Objet, Desc, Canevas, Ref, Total, Inot2, Inot2Count, Iemolrem,
           IemolremCount, Assiette, Tarif, Prorata, Mt7062, Sum70611, Sum70612 };
    const FieldColumns columns(rs, {"TNUM", "NTAXE", "TERMINE", "DATEACTE", "CLASSE", "NCPT", "LIB", "OBJET", "TDESC",
                                    "CANEVAS", "TREF", "TOTAL", "INOT2", "INOT2COUNT", "IEMOLREM", "IEMOLREMCOUNT",
                                    "ASSIETTE", "TARIF", "PRORATA", "MT7062", "SUM70611", "SUM70612"});
    for (; !rs.Eof(); rs.MoveNext()) {
        FeeListRow row;
        row.num = qint32(columns.Number(Num));
        row.ntaxe = columns.RawText(NTaxe);
        row.finished = columns.Number(Termine) == 1;
        const platform::Variant date = columns.Raw(DateActe);
        if (date.isDate())
            row.date = platform::DateOfSerial(date.dateSerial());
        else
            row.dateText = date.isNull() ? QString() : platform::CStr(date);
        row.classe = columns.RawText(Classe);
        row.ncpt = columns.RawText(Ncpt);
        row.lib = columns.RawText(Lib);
        row.objet = columns.RawText(Objet);
        row.desc = columns.RawText(Desc);
        row.canevas = columns.RawText(Canevas);
        row.ref = columns.RawText(Ref);
        row.total = columns.Number(Total);
        row.inot2 = int(columns.Number(Inot2));
        row.inot2Count = int(columns.Number(Inot2Count));
        row.iemolrem = int(columns.Number(Iemolrem));
        row.iemolremCount = int(columns.Number(IemolremCount));
        if (capping) {
            row.base = columns.Number(Assiette);
            row.tariff = columns.RawText(Tarif);
            row.prorata = columns.Number(Prorata);
            row.mt7062 = columns.Number(Mt7062);
            row.sum70611 = columns.Number(Sum70611);
            row.sum70612 = columns.Number(Sum70612);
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
