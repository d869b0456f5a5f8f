#include "fees/note/lines/feelinerecords.h"

#include "core/amounts/amounts.h"
#include "core/amounts/roundasshown.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/tariff/tariffmemo.h"
#include "core/settings/amountsettings.h"
#include "fees/note/lines/feelinecompute.h"
#include "fees/note/feetotals.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

#include <QHash>
#include <cmath>
#include <vector>

namespace kvb {

namespace {

FeeLineRecord feelinerecordsDescribe(const FeeNote& note, int row)
{
    FeeLineRecord record;
    record.account = note.Cell(row, FeeCol::Compte);
    record.label = note.Cell(row, FeeCol::Nature);
    record.tariff = note.Cell(row, FeeCol::Tarif);
    record.series = note.Cell(row, FeeCol::Serie);
    record.price = note.Cell(row, FeeCol::Prix);
    record.neuf = note.Cell(row, FeeCol::Neuf);
    record.nego = note.Cell(row, FeeCol::Nego);
    record.type = note.Cell(row, FeeCol::Type);
    record.uniqueId = static_cast<qint32>(platform::Val(note.Cell(row, FeeCol::Id)));
    record.minimum = note.Cell(row, FeeCol::Min);
    return record;
}

// The fields of LIGNES_TAXE the lines are rebuilt from, in the order feelinerecordsColumns lists them.
namespace feelinerecordsField {
enum { Cpt, Lib, QtBase, Stat, Serie, Prix, UniqueId, Min, Neuf, Nego, Type, Num, Mt };
}

FieldColumns feelinerecordsColumns(const platform::db::Recordset& rs)
{
    return FieldColumns(rs, {"CPT", "LIB", "QTBASE", "STAT", "SERIE", "PRIX", "UNIQUE_ID", "MIN", "NEUF", "NEGO", "TYPE", "NUM", "MT"});
}

void feelinerecordsOpen(FeeNote& note, const FieldColumns& rs)
{
    const int row = note.InsertRow(note.RowCount() + 1);
    const QString account = rs.Text(feelinerecordsField::Cpt);
    QString quantity = rs.Text(feelinerecordsField::QtBase);
    if (!quantity.startsWith(u"TOT") && !account.startsWith(u"4423"))
        quantity = FeeQuantityText(EvalTaxeFormula(quantity, nullptr, QString()));
    note.SetCell(row, FeeCol::Compte, account);
    note.SetCell(row, FeeCol::Nature, rs.Text(feelinerecordsField::Lib));
    note.SetCell(row, FeeCol::Qte, quantity);
    note.SetCell(row, FeeCol::Tarif, rs.Text(feelinerecordsField::Stat));
    note.SetCell(row, FeeCol::Serie, rs.Text(feelinerecordsField::Serie));
    note.SetCell(row, FeeCol::Prix, rs.Text(feelinerecordsField::Prix));
    note.SetCell(row, FeeCol::Id, rs.Text(feelinerecordsField::UniqueId));
    note.SetCell(row, FeeCol::Min, rs.Text(feelinerecordsField::Min));
    note.SetColourClass(row, note.GetNewPos(account, note.header.templateName + QStringLiteral(".CAN")).colourClass);
}

// The row of each line identity, the first one when two share it.
QHash<double, int> feelinerecordsRowsById(const FeeNote& note)
{
    QHash<double, int> rows;
    for (int row = note.RowCount(); row >= 1; --row)
        rows.insert(platform::Val(note.Cell(row, FeeCol::Id)), row);
    return rows;
}

// A line's quantity and total while its increments are added. Each step reads the cell as its
// text reads back, so the running values are kept as such (RoundAsShown) and the texts written
// once the last increment is in: the same texts, formatted once a line instead of once a step.
struct FeeLineRunning {
    bool touched = false;
    bool quantityPending = false; // the Qte cell is still to be written from quantityRaw
    double quantityRaw = 0;
    double quantityShown = 0; // what the Qte cell reads back as
    double totalRaw = 0;
    double totalShown = 0;
};

QString feelinerecordsQuantityFormat(double quantity)
{
    return std::floor(quantity) == quantity ? QStringLiteral("### ### ###") : QStringLiteral("### ### ##0.00");
}

// What FeeQuantityText's text of the quantity reads back as.
double feelinerecordsQuantityShown(double quantity)
{
    return quantity == 0 ? 0 : RoundAsShown(quantity, feelinerecordsQuantityFormat(quantity));
}

void feelinerecordsAdd(FeeNote& note, const FieldColumns& rs, bool oneInvoice, const QHash<double, int>& rowsById,
                       std::vector<FeeLineRunning>& running, const QString& totalFormat)
{
    const int row = rowsById.value(platform::Val(rs.Text(feelinerecordsField::UniqueId)), 0);
    if (row == 0)
        return; // an increment without its open line is skipped
    FeeLineRunning& line = running[size_t(row)];
    if (!line.touched) {
        line.touched = true;
        line.quantityShown = ParseMt(note.Cell(row, FeeCol::Qte));
        line.totalShown = ParseMt(note.Cell(row, FeeCol::Total));
    }
    if (oneInvoice)
        note.SetCell(row, FeeCol::Compte, rs.Text(feelinerecordsField::Cpt));
    const QString quantity = rs.Text(feelinerecordsField::QtBase);
    if (quantity.startsWith(u"TOT")) {
        note.SetCell(row, FeeCol::Qte, quantity);
        line.quantityPending = false;
        line.quantityShown = ParseMt(quantity);
    } else {
        line.quantityPending = true;
        line.quantityRaw = line.quantityShown + EvalTaxeFormula(quantity, nullptr, QString());
        line.quantityShown = feelinerecordsQuantityShown(line.quantityRaw);
    }
    note.SetCell(row, FeeCol::Tarif, rs.Text(feelinerecordsField::Stat));
    note.SetCell(row, FeeCol::Serie, rs.Text(feelinerecordsField::Serie));
    note.SetCell(row, FeeCol::Prix, rs.Text(feelinerecordsField::Prix));
    line.totalRaw = line.totalShown + platform::CDbl(rs.Raw(feelinerecordsField::Mt));
    line.totalShown = RoundAsShown(line.totalRaw, totalFormat);
    note.SetCell(row, FeeCol::Neuf, rs.Text(feelinerecordsField::Neuf));
    note.SetCell(row, FeeCol::Nego, rs.Text(feelinerecordsField::Nego));
    note.SetCell(row, FeeCol::Type, rs.Text(feelinerecordsField::Type));
    note.SetCell(row, FeeCol::PasMod, QStringLiteral("1"));
    note.SetCell(row, FeeCol::LigneNum, rs.Text(feelinerecordsField::Num));
}

// The quantities and totals the increments gave, with their copies as invoiced (Qt, Mt).
void feelinerecordsWriteRunning(FeeNote& note, const std::vector<FeeLineRunning>& running, const QString& totalFormat)
{
    for (int row = 1; row < int(running.size()); ++row) {
        const FeeLineRunning& line = running[size_t(row)];
        if (!line.touched)
            continue;
        if (line.quantityPending)
            note.SetCell(row, FeeCol::Qte, FeeQuantityText(line.quantityRaw));
        note.SetCell(row, FeeCol::Total, FormatNum(line.totalRaw, totalFormat));
        note.SetCell(row, FeeCol::Mt, note.Cell(row, FeeCol::Total));
        note.SetCell(row, FeeCol::Qt, note.Cell(row, FeeCol::Qte));
    }
}

} // namespace

FeeLineRecord FeeNoteOpenLine(const FeeNote& note, int row)
{
    FeeLineRecord record = feelinerecordsDescribe(note, row);
    const QString quantity = note.Cell(row, FeeCol::Qte);
    if (quantity.startsWith(u"TOT") || record.account.endsWith(u'N'))
        record.quantity = quantity;
    return record;
}

FeeLineRecord FeeNoteIncrementLine(const FeeNote& note, int row, const QString& invoice)
{
    FeeLineRecord record = feelinerecordsDescribe(note, row);
    record.invoice = invoice;
    const QString quantity = note.Cell(row, FeeCol::Qte);
    record.quantity = quantity.startsWith(u"TOT")
                          ? quantity
                          : FeeQuantityText(ParseMt(quantity) - ParseMt(note.Cell(row, FeeCol::Qt)));
    record.amount = RoundMtFormat(ParseMt(note.Cell(row, FeeCol::Total)) - ParseMt(note.Cell(row, FeeCol::Mt)), 0);
    return record;
}

FeeLineRecord FeeNoteSettleLine()
{
    FeeLineRecord record;
    record.account = QStringLiteral("00000000");
    record.label = QStringLiteral("IS");
    record.invoice = QStringLiteral("F00000");
    return record;
}

QString FeeQuantityText(double quantity)
{
    if (quantity == 0)
        return QString();
    return FormatNum(quantity, feelinerecordsQuantityFormat(quantity)).trimmed();
}

void LignesLoad(FeeNote& note, qint32 noteNum, const QString& shownInvoice)
{
    const TariffLookupScope lookups;
    note.Clear();
    platform::db::Recordset open = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM LIGNES_TAXE WHERE NUMJTX=? AND NUMFAC='' ORDER BY NUM,UNIQUE_ID"),
        platform::db::dbOpenSnapshot, {noteNum});
    const FieldColumns openColumns = feelinerecordsColumns(open);
    for (; !open.Eof(); open.MoveNext())
        feelinerecordsOpen(note, openColumns);
    note.RenumLignes(1);
    const bool oneInvoice = !shownInvoice.isEmpty();
    for (int row = 1; row <= note.RowCount() && !oneInvoice; ++row) {
        // A line never invoiced is recomputed from what the account holds.
        if (note.Cell(row, FeeCol::Compte).endsWith(u'N')) {
            note.SetCurrentRow(row);
            CalculLine(note, false);
        }
    }
    QString sql = QStringLiteral("SELECT * FROM LIGNES_TAXE WHERE NUMJTX=? AND NUMFAC<>'' ORDER BY NUMFAC,NUM");
    QList<platform::Variant> parameters = {noteNum};
    if (oneInvoice) {
        const QString number = shownInvoice.section(u' ', 0, 0);
        const QString date = shownInvoice.section(u' ', 1, 1).remove(u'(').remove(u')');
        sql = QStringLiteral("SELECT * FROM LIGNES_TAXE WHERE NUMJTX=? AND NUMFAC=?");
        parameters.append(number);
        if (platform::IsDate(date)) {
            sql += QStringLiteral(" AND DATEKVB=?");
            parameters.append(platform::CDate(date));
        }
        sql += QStringLiteral(" ORDER BY NUMFAC,NUM");
    }
    platform::db::Recordset increments = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    const QHash<double, int> rowsById = feelinerecordsRowsById(note);
    const FieldColumns incrementColumns = feelinerecordsColumns(increments);
    const QString totalFormat = AmountFormatBlankZero();
    std::vector<FeeLineRunning> running(size_t(note.RowCount() + 1));
    for (; !increments.Eof(); increments.MoveNext())
        feelinerecordsAdd(note, incrementColumns, oneInvoice, rowsById, running, totalFormat);
    feelinerecordsWriteRunning(note, running, totalFormat);
    note.SetCurrentRow(note.RowCount() > 0 ? 1 : 0);
    note.header.lignesChargees = true;
    TotalGrid(note);
    TotalGridGen(note);
}

} // namespace kvb
