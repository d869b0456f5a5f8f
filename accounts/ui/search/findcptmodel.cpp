/*
 * Feeds the grid from a result recordset in two stages. readRow turns the current record into a
 * row holding the worked-out cells and the raw field values, and data() then formats that stored
 * row for each role without going back to the recordset. One static table gives captions, widths
 * and field names by column number. Bind must supply the viewer as well as the result, because the
 * worked-out cells depend on it.
 */
#include "accounts/ui/search/findcptmodel.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"

#include <QColor>

namespace kvb {

namespace {

struct FindcptmodelColumn {
    const char* caption;
    const char* field; // "" when the column is worked out per row
    int twips;
};

// One entry per value of the Column enum, in the same order, since captions, widths and fields are
// looked up by column number. The array size catches an entry too many but not one too few: the
// last would be zero-filled, with a null field pointer that readRow dereferences.
const FindcptmodelColumn findcptmodelColumns[FindCptModel::ColumnCount] = {
    {"Numéro", "", 1100},   {"Intitulé", "LIB", 3495},    {"Réf.", "REF", 855},       {"Débit", "DEBIT", 1200},
    {"Crédit", "CREDIT", 1200}, {"Affaire/Localité", "", 3180}, {"Opposition", "", 1200}, {"Mouvement", "DERNMVT", 1200},
    {"Solde", "", 1200},    {"Classe", "CLASSE", 1200},   {"ncpt", "NCPT", 1200},     {"", "JFC_CODPOST", 0},
    {"", "JFC_VILLE", 0},   {"", "AFF", 0},               {"", "JL", 0},              {"", "CONFIDENTIEL", 0},
    {"", "CLOSAISIE", 0},   {"", "NUM", 0},
};

QColor findcptmodelColour(FindCptStyle style)
{
    switch (style) {
    case FindCptStyle::Negatif:
        return QColor(255, 0, 0);
    case FindCptStyle::Consi:
        return QColor(253, 134, 62);
    case FindCptStyle::Bleu:
        return QColor(0, 0, 128);
    case FindCptStyle::Clo:
        return QColor(128, 128, 128);
    case FindCptStyle::Positif:
        break;
    }
    return QColor(0, 0, 0);
}

// Null and Empty both show as a blank cell and are never passed to CStr.
QString findcptmodelText(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? QString() : platform::CStr(value);
}

} // namespace

FindCptModel::FindCptModel(QObject* parent) : RecordsetRowsModel<FindCptModelRow>(parent) {}

void FindCptModel::Bind(platform::db::Recordset rs, const FindCptViewer& viewer)
{
    // The viewer is stored first, so that a row read from the new result is worked out with it.
    viewer_ = viewer;
    bindResult(std::move(rs));
}

QString FindCptModel::ColumnCaption(int col)
{
    return QString::fromUtf8(findcptmodelColumns[col].caption);
}

int FindCptModel::ColumnTwips(int col, int extraWidth)
{
    // Only Affaire takes the extra width: with 500 more it gets 3180 + 500 = 3680 twips.
    return findcptmodelColumns[col].twips + (col == Affaire ? extraWidth : 0);
}

int FindCptModel::columnCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : ColumnCount;
}

FindCptModelRow FindCptModel::readRow(const platform::db::Recordset& rs) const
{
    FindCptModelRow row;
    row.cells = FillFindCptRow(rs, viewer_);
    row.fields.resize(ColumnCount);
    for (int col = 0; col < ColumnCount; ++col) {
        // Columns without a field name keep the default value made by resize, so an index in
        // fields is still a column number, as data() expects.
        if (*findcptmodelColumns[col].field)
            row.fields[std::size_t(col)] = rs.Value(findcptmodelColumns[col].field);
    }
    return row;
}

QVariant FindCptModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const FindCptModelRow& row = RowAt(index.row());
    const int col = index.column();
    if (role == Qt::ForegroundRole) {
        // A row style colours the whole line and wins over the balance's own colour, which
        // otherwise touches the Solde cell alone.
        if (row.cells.rowStyled)
            return findcptmodelColour(row.cells.rowStyle);
        return col == Solde ? QVariant(findcptmodelColour(row.cells.soldeStyle)) : QVariant();
    }
    if (role == Qt::TextAlignmentRole) {
        if (col == Numero || col == Mouvement)
            return int(Qt::AlignCenter);
        if (col == Debit || col == Credit || col == Solde)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (col) {
    case Numero:
        return row.cells.numero;
    case Affaire:
        return row.cells.affaire;
    case Opposition:
        return row.cells.opposition;
    case Solde:
        return row.cells.soldeBlank ? QString() : FormatNum(row.cells.solde, AmountFormat());
    case Debit:
    case Credit:
        return FormatNum(row.fields[std::size_t(col)], AmountFormatSigned(), true);
    case Mouvement: {
        const platform::Variant& date = row.fields[std::size_t(col)];
        // A value that is not a date gives a blank cell; testing first keeps CDate from being
        // given one.
        return platform::IsDate(date)
                   ? platform::DateOfSerial(platform::CDate(date).dateSerial()).toString(QStringLiteral("dd/MM/yyyy"))
                   : QString();
    }
    default:
        return findcptmodelText(row.fields[std::size_t(col)]);
    }
}

QVariant FindCptModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return ColumnCaption(section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

} // namespace kvb
