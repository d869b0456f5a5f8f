// A statistics file sent to the profession's service through the maker's EDI component: the text
// file converted to XML, a sending request written beside it ([DEM]), the send, its answer
// ([EXE] EXERESULT, EXEERR) told to the user, and the XML and request kept in the data folder's
// "ARCH".
#pragma once

#include <QString>

namespace kvb {

struct PlaneteSending {
    QString flowId;    // "FICEN_ESTA_REQ", "FICEN_TB_REQ"
    QString id;        // "etat-stat", "tableau-bord"
    QString toXmlVerb; // "STAT_TXT2XML", "TDB_TXT2XML"
    QString title;     // of the messages
    QString sent;      // the service took it
    QString refused;   // the service refused it: followed by its error text
};

// The request's uniqueID: the CRPCEN number (parameter 16) on five digits, then the stamp.
QString PlaneteUniqueId(const QString& stamp);

// Nothing is sent, and nothing said, when the conversion fails; "Le tableau de bord n'a pas pu
// être envoyé." when the send itself fails. True when the service answered "OK".
bool SendToPlanete(const PlaneteSending& how, const QString& textFile, const QString& xmlFile, const QString& requestFile,
                   const QString& stamp);

} // namespace kvb
