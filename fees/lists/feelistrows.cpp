#include "fees/lists/feelistrows.h"

#include "core/records/maindb.h"
#include "platform/db/daoconstants.h"
#include "platform/vb/conversions.h"
#include "platform/vb/format.h"

namespace kvb {

namespace {

double feelistNumber(const platform::db::Recordset& rs, QAnyStringView field)
{
    const platform::Variant value = rs.Value(field);
    return value.isNull() || value.isEmpty() ? 0 : platform::CDbl(value);
}

QString feelistText(const platform::db::Recordset& rs, QAnyStringView field)
{
    const platform::Variant value = rs.Value(field);
    return value.isNull() ? QString() : platform::CStr(value);
}

} // namespace

QList<FeeListRow> LoadFeeList(const FeeListQuery& query, bool capping)
{
    QList<FeeListRow> rows;
    platform::db::Recordset rs = MainDb().OpenRecordset(query.sql, platform::db::dbOpenSnapshot, query.parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        FeeListRow row;
        row.num = qint32(feelistNumber(rs, u"TNUM"));
        row.ntaxe = feelistText(rs, u"NTAXE");
        row.finished = feelistNumber(rs, u"TERMINE") == 1;
        const platform::Variant date = rs.Value(u"DATEACTE");
        if (date.isDate())
            row.date = platform::DateOfSerial(date.dateSerial());
        else
            row.dateText = date.isNull() ? QString() : platform::CStr(date);
        row.classe = feelistText(rs, u"CLASSE");
        row.ncpt = feelistText(rs, u"NCPT");
        row.lib = feelistText(rs, u"LIB");
        row.objet = feelistText(rs, u"OBJET");
        row.desc = feelistText(rs, u"TDESC");
        row.canevas = feelistText(rs, u"CANEVAS");
        row.ref = feelistText(rs, u"TREF");
        row.total = feelistNumber(rs, u"TOTAL");
        row.inot2 = int(feelistNumber(rs, u"INOT2"));
        row.inot2Count = int(feelistNumber(rs, u"INOT2COUNT"));
        row.iemolrem = int(feelistNumber(rs, u"IEMOLREM"));
        row.iemolremCount = int(feelistNumber(rs, u"IEMOLREMCOUNT"));
        if (capping) {
            row.base = feelistNumber(rs, u"ASSIETTE");
            row.tariff = feelistText(rs, u"TARIF");
            row.prorata = feelistNumber(rs, u"PRORATA");
            row.mt7062 = feelistNumber(rs, u"MT7062");
            row.sum70611 = feelistNumber(rs, u"SUM70611");
            row.sum70612 = feelistNumber(rs, u"SUM70612");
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
