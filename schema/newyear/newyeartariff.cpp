#include "schema/newyear/newyeartariff.h"

#include "core/records/tariff/tariffeurodefaults.h"
#include "platform/vb/variant/error.h"
#include "schema/tariffbuild/tariffbuild.h"

#include <QDebug>

namespace kvb {

namespace {

struct ShippedTariff {
    int millesime;
    const char* articles;
    const char* values;
};

constexpr ShippedTariff kShippedTariffs[] = {
    {1, ":/tarif/2016/D2016_ARTICLES.csv", ":/tarif/2016/D2016_TARIF.csv"},
    {2, ":/tarif/2020/TAXENOT.csv", ":/tarif/2020/TRANCHES.csv"},
};

} // namespace

void WriteNewYearTariffs(platform::db::Database& db)
{
    AddMissingEuroScales(db);
    for (const ShippedTariff& tariff : kShippedTariffs) {
        // The sources live in the program: no reject file can be written beside them.
        const TariffBuildResult built =
            BuildTarifTables(db, tariff.millesime, {QLatin1String(tariff.articles), QLatin1String(tariff.values), false});
        if (!built.built)
            throw platform::Error(5, built.error);
        for (const QString& message : built.messages)
            qWarning().noquote() << message;
    }
}

} // namespace kvb
