// The adjustment lists of the land-income declaration aid kept in DECLRF (LISTEAJUST, TOTAJUST):
// their total of the year, their lines copied for the detail print, the generated list of the flat
// deduction (rubric 28) and of the base of the additional tax (rubric 45), and a lot's deductible share.
#pragma once

#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/variant.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kvb {

// The total of a list's items of the accounting year, rounded as TOTAJUST holds it.
double DeclRfYearTotal(const QString& list, int year);

// A line the print of the aid reads beside the columns: a lot's deduction (code "DED") or an
// adjustment item (code the rubric, "RFL31"). Kept in memory by the run that made it.
struct DeclRfReportLine {
    qint32 building = 0;
    QString code;
    double amount = 0;
    QString lib, libn;
};

// AjoutAjustReportRF: one line per item of list (outdated ones included), appended to lines.
void AjoutAjustReportRF(qint32 building, const QString& rubric, const QString& list, std::vector<DeclRfReportLine>& lines);

// MajAjustPartRF: the list of rubric 28 becomes the share of the items of rubrics 7, 9, 11 and 14
// (emptied for a share of -1); the row is created when missing. A caller that writes the row's
// TOTAJUST itself right after says so with totalFollows: a row whose list already stands as it
// would be written is then left alone, whatever its total.
void MajAjustPartRF(double share, qint32 owner, qint32 building, bool totalFollows = false);

// The owner's items of rubrics 7, 9 and 14 of one building, in that order: read at the first lot
// that needs them and kept for the building's other lots.
class DeclRfTaItems {
public:
    DeclRfTaItems(qint32 owner, qint32 building) : owner_(owner), building_(building) {}

    const QStringList& Items();

    // GetAjustTALotRF: the adjustments of the year of rubrics 7, 9 and 14 naming the lot, when the
    // lot owes the additional tax; the lot of the building given by its NOLOT and its DTACHEVE as
    // "DD/MM/YYYY".
    double LotAdjustments(const QString& noLot, const QString& completion);

private:
    qint32 owner_;
    qint32 building_;
    std::optional<QStringList> items_;
};

// GetTotLoyersImmRF: the items of rubrics 7, 9 and 14 naming the building's lots that owe the
// additional tax and whose rents of the year with those items exceed the rent parameter
// "Base Minimum T.A.".
QString GetTotLoyersImmRF(qint32 building, qint32 owner);

// The sum of a rubric's amounts over the owner's entries on a lot from the given date: the
// current currency's plus the former currency's at the conversion rate, rounded to cents.
// condition: the date condition with its bound values.
double DeclRfLotRents(qint32 owner, qint32 lot, const QString& dateCondition, const QList<platform::Variant>& dates);

} // namespace kvb
