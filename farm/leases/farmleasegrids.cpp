#include "farm/leases/farmleasegrids.h"

#include <QHash>

namespace kvb::farm {

QString LandTaxValueRefusal(LandTaxColumn column, double value)
{
    if (value < 0)
        return QStringLiteral("Cette valeur ne peut pas être négative !");
    if (column == LandTaxColumn::Revenu && value > 999999.99)
        return QStringLiteral("Le montant ne peut pas dépasser 999,999.99 !");
    if ((column == LandTaxColumn::Rememb || column == LandTaxColumn::Assain) && value > 99999.99)
        return QStringLiteral("Le nombre d'hectares ne peut pas dépasser 99,999.99 !");
    if (column >= LandTaxColumn::PartCom && value > 100)
        return QStringLiteral("Le pourcentage ne peut pas dépasser 100 % !");
    return QString();
}

QString ParcelCellText(const QString& typed, const QString& above)
{
    return typed.trimmed() == QLatin1String("*") ? above : typed;
}

ParcelTotals SumParcels(const std::vector<Parcel>& parcels)
{
    ParcelTotals totals;
    for (const Parcel& parcel : parcels) {
        totals.surface += parcel.surface;
        totals.revenu += parcel.revenu;
        totals.rememb += parcel.rememb;
        totals.assain += parcel.assain;
    }
    return totals;
}

std::vector<LandTaxRow> SynchronisedLandTax(const std::vector<LandTaxRow>& rows, const std::vector<Parcel>& parcels)
{
    std::vector<LandTaxRow> kept;
    QHash<qint32, std::size_t> position;
    for (const LandTaxRow& row : rows) {
        if (row.numCom <= 0 || position.contains(row.numCom))
            continue;
        position.insert(row.numCom, kept.size());
        LandTaxRow shares = row;
        shares.revenu = 0;
        shares.rememb = 0;
        shares.assain = 0;
        kept.push_back(shares);
    }
    for (const Parcel& parcel : parcels) {
        const auto found = position.constFind(parcel.numCom);
        if (found == position.cend())
            continue;
        LandTaxRow& row = kept[*found];
        row.revenu += parcel.revenu;
        row.rememb += parcel.rememb;
        row.assain += parcel.assain;
    }
    return kept;
}

} // namespace kvb::farm
