#include "print/layout/reportheaderentryno.h"

namespace kvb {

namespace {

ReportLastEntryNoLookup& reportheaderentrynoLookup()
{
    static ReportLastEntryNoLookup lookup = nullptr;
    return lookup;
}

} // namespace

void InstallReportLastEntryNo(ReportLastEntryNoLookup lookup)
{
    reportheaderentrynoLookup() = lookup;
}

qint32 ReportLastEntryNo(const QString& dateBound, platform::db::Database db)
{
    const ReportLastEntryNoLookup lookup = reportheaderentrynoLookup();
    if (!lookup)
        qFatal("La numérotation des écritures n'a pas été installée pour les en-têtes d'états.");
    return lookup(dateBound, db);
}

} // namespace kvb
