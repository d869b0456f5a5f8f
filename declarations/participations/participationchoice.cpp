#include "declarations/participations/participationchoice.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/variant.h"

namespace kvb {

namespace {

QString participationchoiceText(const platform::Variant& value)
{
    return value.isNull() ? QString() : value.text().trimmed();
}

double participationchoiceNumber(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0 : value.number();
}

QString participationchoiceDate(const platform::Variant& value)
{
    if (!platform::IsDate(value))
        return QString();
    return platform::DateOfSerial(platform::CDate(value).number()).toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

ParticipationChoiceList ChoosableParticipations(qint32 account, const QString& kind)
{
    const bool due = kind == u"AP";
    const QString table = due ? QStringLiteral("PARTAP") : QStringLiteral("PARTAR");
    const QString sql = QStringLiteral("SELECT ") + table + QStringLiteral(".NUM, TAXE.NUM AS NOTE, TAXE.NTAXE, TAXE.[DATE], TAXE.TERMINE, "
                                                                          "CPT.CLASSE, CPT.NCPT, CPT.LIB, TAXE.REF, TAXE.OBJET, TAXE.TOTAL, ")
                        + table + QStringLiteral(".DTACCEPT, ") + table + QStringLiteral(".DTREGLE1, ") + table
                        + QStringLiteral(".DTREGLE2") + (due ? QString() : QStringLiteral(", PARTAR.AFFAIRE"))
                        + QStringLiteral(" FROM ") + table + QStringLiteral(",CPT,TAXE WHERE ") + table
                        + QStringLiteral(".NUMJTX=TAXE.NUM AND TAXE.NUMKVB=CPT.NUM AND TAXE.NUMKVB=? AND ") + table
                        + QStringLiteral(".DTREGLE2 IS NULL ORDER BY TAXE.[DATE] DESC,") + table + QStringLiteral(".DTACCEPT DESC,")
                        + table + QStringLiteral(".DTREGLE1 DESC");
    ParticipationChoiceList list;
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, {account});
    for (; !rs.Eof(); rs.MoveNext()) {
        ParticipationRow row;
        row.num = qint32(participationchoiceNumber(rs.Value(0)));
        row.numJtx = qint32(participationchoiceNumber(rs.Value(1)));
        row.numCpt = account;
        row.ntaxe = participationchoiceText(rs.Value(2));
        row.date = participationchoiceDate(rs.Value(3));
        row.finished = participationchoiceNumber(rs.Value(4)) == 1;
        row.accountClass = participationchoiceText(rs.Value(5));
        row.accountCode = AccountCode(row.accountClass, participationchoiceText(rs.Value(6)));
        row.accountLib = participationchoiceText(rs.Value(7));
        row.ref = participationchoiceText(rs.Value(8));
        row.text = participationchoiceText(rs.Value(9));
        const double total = participationchoiceNumber(rs.Value(10));
        row.total = due ? ParseMt(FormatNum(-total, AmountFormat())) : total;
        row.accepted = participationchoiceDate(rs.Value(11));
        row.planned = participationchoiceDate(rs.Value(12));
        row.settled = participationchoiceDate(rs.Value(13));
        if (list.rows.isEmpty())
            list.caption = (due ? QStringLiteral("Particaptions non-réglées dues à ")
                                : QStringLiteral("Particaptions non-réglées à recevoir de "))
                           + row.accountCode + QLatin1Char(' ') + row.accountLib;
        list.rows.append(row);
        list.noteTotals.append(total);
        list.cases.append(due ? QString() : participationchoiceText(rs.Value(14)));
    }
    rs.Close();
    return list;
}

QString ParticipationDueLabel(const ParticipationRow& row)
{
    return QStringLiteral("PP*") + row.ntaxe + QStringLiteral(" - RGLT H2 ?BENEF - ") + row.text;
}

ParticipationLineText ParticipationLine(const QString& kind, const ParticipationChoiceList& list, int index)
{
    const ParticipationRow& row = list.rows.at(index);
    ParticipationLineText line;
    line.amount = FormatNum(list.noteTotals.at(index), AmountFormat());
    if (kind == u"AP")
        line.label = ParticipationDueLabel(row);
    else
        line.label = QStringLiteral("PR*") + row.ntaxe + QStringLiteral(" - ") + QStringLiteral("RECU H2 - ") + list.cases.at(index);
    return line;
}

} // namespace kvb
