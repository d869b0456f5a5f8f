// A building's lots as the building window lists them, the buildings found by their number, and
// the replacement of a duplicate building in all the lots that point to it.
#pragma once

#include "platform/db/files/database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {

// A lot's place in its building: the non-empty of entrance, building, level and door, trimmed and
// joined by single blanks.
QString LotPosition(const QString& entree, const QString& batiment, const QString& niveau, const QString& porte);

// The "Immeuble" text of a lot: its position, " - ", the street, a blank and the number, " - " and
// the locality, each separator written only after some text ("A 2 - rue des Lilas 12 - NANTES").
QString LotPlaceText(const QString& position, const QString& adr, const QString& no, const QString& loc);

// An account as the rent windows name it: class, "-", number, a blank and the name; "" when the
// account was not found (all empty).
QString RentAccountText(const QString& classe, const QString& ncpt, const QString& lib);

// One row of a building's "Lot(s)" tab.
struct BuildingLot {
    qint32 num = 0;
    QString noLot;
    QString place; // LotPlaceText
    QString owner; // RentAccountText of the lot's owner
    qint32 numProp = 0;
};

// The lots of building num ordered by their number, in one query.
QList<BuildingLot> ReadBuildingLots(platform::db::Database db, qint32 num);

// The NUM of every building whose NOIMM is number.
QList<qint32> FindBuildingsByNumber(platform::db::Database db, const QString& number);

// Points every lot of building from to building to, all or none; the lots moved.
int ReplaceBuildingInLots(platform::db::Database db, qint32 from, qint32 to);

} // namespace kvb
