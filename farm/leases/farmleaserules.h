// The rules a farm lease's typed fields follow as the user leaves them: each answers whether the
// text is accepted, the text the box then shows and the refusal's message ("" for a refusal the
// window shows no box for). The lease window and its tests go through them alike.
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <QStringList>

namespace kvb::farm {

struct FieldCheck {
    bool valid = true;
    QString text;
    QString message;
};

// The number after the highest lease number, on five digits ("00001" when there is no lease).
QString NextFarmLeaseNumber(platform::db::Database db);

// A typed lease number on five digits with leading zeros, a trailing letter "A" to "Z" kept:
// "345" gives "00345", "345B" "00345B", "123456" "23456". "" and "*" ask for the next number.
// Refused when another lease than num (or any lease, for a new one) carries it.
FieldCheck CheckFarmLeaseNumber(platform::db::Database db, const QString& typed, qint32 num, bool isNew);

// A full date (DTDEB, DTFIN, DTINDEX, DTINDEXHAB, DTSIGN) completed from the accounting date and
// shown "DD/MM/YYYY"; a month date (DTDEBDB, DTFINJA) shown "MM/YYYY". Empty is valid.
FieldCheck CheckFarmDate(const QString& typed);
FieldCheck CheckFarmMonthDate(const QString& typed);

// One due-date box: "MM", or "DD/MM" of a day that exists in 2001.
FieldCheck CheckDueDate(const QString& typed);

// MOISFACT and JOURSFACT from the visible due-date boxes, first to last: "15/03" and "09" give
// "03/09" and "15/ ".
struct InvoicingDays {
    QString moisFact;
    QString joursFact;
};
InvoicingDays BuildInvoicingDays(const QStringList& dueDates);

// PERCONV: "" or "MM/YYYY" from 1999 on.
FieldCheck CheckConversionPeriod(const QString& typed);

// FRACTION for the periodicity PERFACT: emptied unless the split is particular; otherwise laid
// out as one "d/d" per period joined by " - " and summing to 1.
FieldCheck CheckFraction(const QString& typed, int perfact, bool particular);

// MTAJUSTF, MTAJUSTT: an amount of which the absolute value is above 0,01, in the amount format.
FieldCheck CheckAdjustmentAmount(const QString& typed);

// LOYERHAB, LOYERANT (amount format) and QTDEN1 to QTDEN6 (quantity format): above 0,01.
FieldCheck CheckRentAmount(const QString& typed, bool quantity);

// HONOLOC, PRCJA: above 0 and at most 100, shown "##0.00".
FieldCheck CheckPercentage(const QString& typed);

// INDICE: "" or a quarter 1 to 4, "/", a year from 1900 to 2100.
FieldCheck CheckRentIndex(const QString& typed);

// MOISIMPOT: emptied when the land taxes go with every due date; otherwise a two-digit month that
// is one of the lease's invoicing months.
FieldCheck CheckLandTaxMonth(const QString& typed, bool yearly, int perfact, const QString& moisFact);

} // namespace kvb::farm
