/*
 * Converts the adjustment detail between its TAB-separated text and the rows a dialog edits, and
 * builds the list of lots the dialog offers. Reading and writing are counterparts: what
 * WriteAdjustmentRows joins with carriage returns, ReadAdjustmentRows splits again. The lot list
 * comes from the main database, with one further query per lot for its tenant.
 */
#include "accounts/landincome/adjustmentrows.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <QDate>
#include <QStringList>
#include <cmath>

namespace kvb {

namespace {

QString adjustmentText(const platform::Variant& value)
{
    return value.isNull() ? QString() : platform::CStr(value);
}

// The tenant of the lot's lease entered last, "" when none.
QString adjustmentTenant(qint32 lot)
{
    QString tenant;
    // A lease must have been entered after this date to be chosen. The comparison below is strict,
    // so of two leases entered on the same day the first one read is kept.
    QDate latest(1900, 1, 1);
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT CPT.LIB, BAIL.DTENTREE FROM BAIL_LOT, BAIL, CPT WHERE BAIL_LOT.NUMLOT=? AND "
                       "BAIL.NUM=BAIL_LOT.NUMBAIL AND CPT.NUM=BAIL.NUMLOC"),
        0, {lot});
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant entered = rs.Value(u"DTENTREE");
        if (!platform::IsDate(entered))
            continue;
        const QDate date = platform::DateOfSerial(platform::CDate(entered).dateSerial());
        if (date > latest) {
            latest = date;
            tenant = adjustmentText(rs.Value(u"LIB"));
        }
    }
    rs.Close();
    return tenant;
}

} // namespace

std::vector<AdjustmentRow> ReadAdjustmentRows(const QString& detail)
{
    std::vector<AdjustmentRow> rows;
    for (const QString& line : detail.split(QLatin1Char('\r'))) {
        // Three TABs guarantee at least four fields after the split, which makes the fixed indexes
        // 0 to 2 below valid.
        if (line.isEmpty() || line.count(QLatin1Char('\t')) < 3)
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        AdjustmentRow row;
        // Date and lot share the first field without a separator, so the date must fill exactly
        // ten characters: "15/03/20237" gives the date "15/03/2023" and the lot "7".
        row.date = fields[0].left(10);
        row.lot = fields[0].mid(10);
        row.label = fields[1];
        if (row.label.startsWith(QChar(1))) {
            row.label.remove(0, 1);
            row.computedLabel = true;
        }
        row.amount = FormatNum(ParseMt(fields[2]), AmountFormat());
        // The address starts at the fourth field. The second bound stops at the array's five
        // entries, so the empty fields that the closing TABs produce cannot run past it.
        for (qsizetype i = 3; i < fields.size() && i - 3 < qsizetype(row.address.size()); ++i)
            row.address[std::size_t(i - 3)] = fields[i];
        rows.push_back(row);
    }
    return rows;
}

QString WriteAdjustmentRows(const std::vector<AdjustmentRow>& rows, bool withAddress)
{
    QStringList lines;
    for (const AdjustmentRow& row : rows) {
        // Setting an amount to 0 is thus enough to remove the adjustment from the text.
        if (ParseMt(row.amount) == 0)
            continue;
        QString line = row.date + row.lot + QLatin1Char('\t') + row.label + QLatin1Char('\t') + row.amount + QLatin1Char('\t');
        if (withAddress) {
            for (const QString& address : row.address)
                line += address + QLatin1Char('\t');
        }
        // Even without an address the line holds four TABs, after the first field, the label, the
        // amount and at the end, so it meets the three-TAB minimum when it is read back.
        lines.append(line + QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\r'));
}

bool AdjustmentAmountAccepted(double amount)
{
    return std::abs(amount) <= 99999.99;
}

std::vector<AdjustmentLot> AdjustmentLotsOfBuilding(qint32 building)
{
    std::vector<AdjustmentLot> lots;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT LOT.NUM AS LOTNUM, NOLOT, ENTREE, BATIMENT, NIVEAU, PORTE, IMMEUBLE.NO AS IMMNO, ADR, LOC "
                       "FROM LOT, IMMEUBLE WHERE LOT.NUMIMM=? AND IMMEUBLE.NUM=LOT.NUMIMM ORDER BY NOLOT"),
        0, {building});
    for (; !rs.Eof(); rs.MoveNext()) {
        AdjustmentLot lot;
        lot.num = qint32(platform::CLng(rs.Value(u"LOTNUM")));
        lot.noLot = adjustmentText(rs.Value(u"NOLOT"));
        QString place = adjustmentText(rs.Value(u"ENTREE")).trimmed();
        // Each part is added behind a blank and the result trimmed, so an empty part leaves no
        // double blank: ENTREE "A", no BATIMENT, NIVEAU "2" and PORTE "5" give "A 2 5".
        if (!place.isEmpty())
            place = (place + QLatin1Char(' ') + adjustmentText(rs.Value(u"BATIMENT"))).trimmed();
        if (!place.isEmpty()) {
            place = (place + QLatin1Char(' ') + adjustmentText(rs.Value(u"NIVEAU"))).trimmed();
            place = (place + QLatin1Char(' ') + adjustmentText(rs.Value(u"PORTE"))).trimmed();
        }
        if (!place.isEmpty())
            place = QStringLiteral(" - ") + place;
        const QString tenant = adjustmentTenant(lot.num);
        lot.description = (tenant.isEmpty() ? QString() : tenant + QStringLiteral(" - ")) + adjustmentText(rs.Value(u"IMMNO"))
                          + QLatin1Char(' ') + adjustmentText(rs.Value(u"ADR")) + place + QStringLiteral(" - ")
                          + adjustmentText(rs.Value(u"LOC"));
        lots.push_back(lot);
    }
    rs.Close();
    return lots;
}

} // namespace kvb
