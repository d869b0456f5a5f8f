#include "fees/lists/feelistrows.h"

#include "core/records/year/maindb.h"
#include "platform/db/jet/jetsql.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QSet>

namespace kvb {

QList<FeeListRow> LoadFeeList(const FeeListQuery& query, bool capping)
{
    // A whole year's notes under each sort: read straight from the engine's statement, by the
    // place of each column in the query's list, without a copy of the rows in a recordset first.
    enum { Num, NTaxe, Termine, DateActe, Classe, Ncpt, Lib, Objet, Desc, Canevas, Ref, Total, Inot2, Inot2Count, Iemolrem,
           IemolremCount, Assiette, Tarif, Prorata, Mt7062, Sum70611, Sum70612 };
    const QByteArray sql = platform::db::TranslateJetSql(query.sql).sql.toUtf8();
    platform::db::NativeStatement rs(MainDb(), sql.constData());
    for (int i = 0; i < query.parameters.size(); ++i)
        rs.BindValue(i + 1, query.parameters[i]);
    // The classes and templates repeat from note to note: each distinct text is held once.
    QSet<QString> held;
    const auto shared = [&held, &rs](int column) {
        const QString value = rs.Text(column);
        const auto found = held.constFind(value);
        return found != held.constEnd() ? *found : *held.insert(value);
    };
    QList<FeeListRow> rows;
    while (rs.Step()) {
        FeeListRow row;
        row.num = qint32(rs.Integer(Num));
        row.ntaxe = rs.Text(NTaxe);
        row.finished = rs.Number(Termine) == 1;
        if (!rs.IsNull(DateActe)) {
            const platform::Variant date = rs.Value(DateActe, platform::db::DaoType::Date);
            if (date.isDate())
                row.date = platform::DateOfSerial(date.dateSerial());
            else
                row.dateText = platform::CStr(date);
        }
        row.classe = shared(Classe);
        row.ncpt = rs.Text(Ncpt);
        row.lib = rs.Text(Lib);
        row.objet = rs.Text(Objet);
        row.desc = rs.Text(Desc);
        row.canevas = shared(Canevas);
        row.ref = rs.Text(Ref);
        row.total = rs.Number(Total);
        row.inot2 = int(rs.Number(Inot2));
        row.inot2Count = int(rs.Number(Inot2Count));
        row.iemolrem = int(rs.Number(Iemolrem));
        row.iemolremCount = int(rs.Number(IemolremCount));
        if (capping) {
            row.base = rs.Number(Assiette);
            row.tariff = shared(Tarif);
            row.prorata = rs.Number(Prorata);
            row.mt7062 = rs.Number(Mt7062);
            row.sum70611 = rs.Number(Sum70611);
            row.sum70612 = rs.Number(Sum70612);
        }
        rows.append(std::move(row));
    }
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
