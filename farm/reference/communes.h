// The communes and their land-tax rates (COMMUNE): the rules of the record dialog's boxes, the
// next free number, the search by number or name, the text a lease shows for a commune, and what
// keeps one from being deleted.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb::farm {

struct CommuneCheck {
    bool passed = true;
    QString message;
    QString text; // the box's text as it should read afterwards
};

// The check of one box of the commune record, by its field (the tag before ";"): the number
// ("" or "*" takes the next one; written "000"; 1 to 999; unique but for the commune numCom
// itself), the name, the update date, the rates (0 to 100) and the prices per hectare (0 or
// more). Any other field passes unchanged.
CommuneCheck CheckCommuneField(platform::db::Database db, const QString& field, const QString& text, qint32 numCom);

// The highest commune number plus one (1 on an empty table), unbounded: the check refuses past 999.
int NextCommuneNumber(platform::db::Database db);

// The communes a typed text finds, ordered by number, name and kind: those of that number when
// its leading digits make a number above 0, else those whose name begins with the text as typed
// (wildcards are characters here).
platform::db::Recordset FindCommunes(platform::db::Database db, const QString& text);

// LIB, " - ", NOCOM, then " (B)" for built land (BATI 0) or " (N)".
QString CommuneText(const QString& lib, const QString& nocom, int bati);
// The commune's text, "" when there is none.
QString CommuneTextOf(platform::db::Database db, qint32 num);

// A land-tax row of a lease names the commune.
bool CommuneInLandTax(platform::db::Database db, qint32 num);
void DeleteCommune(platform::db::Database db, qint32 num);

} // namespace kvb::farm
