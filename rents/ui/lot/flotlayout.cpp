#include "rents/ui/lot/flotlayout.h"

#include "accounts/labels/expandlibauto.h"
#include "accounts/records/rowvalues.h"
#include "accounts/ui/labels/labelboxes.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/twips.h"
#include "rents/records/buildings.h"

#include <QHeaderView>
#include <QTableWidget>

namespace kvb {

const char* const FLotListQuery =
    "SELECT LOT.NUM, LOT.NOLOT, LOT.NUMIMM, LOT.NUMPROP, LOT.ENTREE, LOT.BATIMENT, LOT.NIVEAU, LOT.PORTE, IMMEUBLE.NUM AS IMMFOUND, IMMEUBLE.ADR AS IMMADR, IMMEUBLE.NO AS IMMNO, IMMEUBLE.LOC AS IMMLOC, "
    "CPT.CLASSE AS PROPCLASSE, CPT.NCPT AS PROPNCPT, CPT.LIB AS PROPLIB "
    "FROM (LOT LEFT JOIN IMMEUBLE ON IMMEUBLE.NUM=LOT.NUMIMM) LEFT JOIN CPT ON CPT.NUM=LOT.NUMPROP ORDER BY LOT.NOLOT";

namespace {

// Pair k's field and the option index of its "Oui".
struct flotlayoutPair {
    int first;
    const char* field;
    bool newYes;
};
const flotlayoutPair flotlayoutPairs[] = {
    {0, "LOYERASSU1", true},  {2, "DBASSU1", true},  {4, "CHASSU1", true},   {6, "LOYERASSU2", true}, {8, "DBASSU2", true},
    {10, "CHASSU2", true},    {12, "REGLECOPRO", true}, {14, "LOYERASSU3", true}, {16, "DBASSU3", false}, {18, "CHASSU3", false},
};

void flotlayoutColumns(QTableWidget& grid, const QStringList& headers, const QList<int>& widths)
{
    grid.setColumnCount(int(headers.size()));
    grid.setHorizontalHeaderLabels(headers);
    for (int col = 0; col < int(widths.size()); ++col) {
        platform::ui::SetColumnWidthToFit(grid, col, platform::ui::TwipsToPixelsX(widths[col]));
        grid.setColumnHidden(col, widths[col] == 0);
    }
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.verticalHeader()->hide();
}

} // namespace

int FLotOptionPairOf(int firstOption)
{
    return firstOption / 2;
}

const char* FLotOptionField(int pair)
{
    return flotlayoutPairs[pair].field;
}

bool FLotOptionNewYes(int pair)
{
    return flotlayoutPairs[pair].newYes;
}

void SetLeaseGridColumns(QTableWidget& grid)
{
    grid.setObjectName(QStringLiteral("SSDBGrid2"));
    flotlayoutColumns(grid, {QStringLiteral("N°bail"), QStringLiteral("Locataire"), QStringLiteral("Entrée"), QStringLiteral("Départ"), QString()},
                      {600, 5600, 1000, 1000, 0});
}

void SetChargeGridColumns(QTableWidget& grid)
{
    flotlayoutColumns(grid, QStringLiteral("*#Nature#Montant#Fraction#Quotité récupérable#").split(u'#', Qt::SkipEmptyParts),
                      {300, 2950, 1100, 1100, 1100});
}

QString FLotListBuilding(const platform::db::Recordset& rs)
{
    if (RowNumber(rs, "IMMFOUND") == 0)
        return {};
    QString text = RowText(rs, "IMMADR").trimmed() + u' ' + RowText(rs, "IMMNO").trimmed();
    const QString position = LotPosition(RowText(rs, "ENTREE"), RowText(rs, "BATIMENT"), RowText(rs, "NIVEAU"), RowText(rs, "PORTE"));
    if (!position.isEmpty())
        text += QStringLiteral(" - ") + position + QStringLiteral(" -");
    return (text + u' ' + RowText(rs, "IMMLOC")).trimmed();
}

QString FLotListOwner(const platform::db::Recordset& rs)
{
    return RentAccountText(RowText(rs, "PROPCLASSE"), RowText(rs, "PROPNCPT"), RowText(rs, "PROPLIB"));
}

void FLotPickLibAuto(QLineEdit& box)
{
    LineEditLabelBox label(box);
    PickLibAuto(label);
}

} // namespace kvb
