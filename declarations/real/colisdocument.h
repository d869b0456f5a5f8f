// One document of a REAL parcel and its files in the parcel's month folder: the data file
// ("TDB_" or "ETATSTAT_" + YYYYMM + ".TXT"), the copy of its print job (".PRJ"), the XML the EDI
// component makes from the data file (".XML") and the request file of its conversion and sending
// ("TDB_PLANETE.TXT", "ETATSTAT_PLANETE.TXT").
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

enum class ColisItemType { Dashboard = 1, Statistics = 2 };

struct ColisDocument {
    ColisItemType type = ColisItemType::Dashboard;
    QString folder;   // the month folder, a path text ending with "\"
    QDate reportDate; // the last closed day of the month

    QString periode() const;     // YYYYMM of the report date
    QString dataFile() const;    // fNameEtat
    QString xmlFile() const;     // fNameXML
    QString jobCopy() const;
    QString requestFile() const;
    QString title() const;       // sTitre1: "Tableau de bord au DD/MM/YYYY"
    QString sending() const;     // sEnvoi: "L'envoi du Tableau de bord au DD/MM/YYYY"
    QString flowId() const;      // "FICEN_TB_V2_REQ", "FICEN_ESTA_REQ"
    QString id() const;          // "tableau-bord", "etat-stat"
    QString toXmlVerb() const;   // "TDB_TXT2XML", "STAT_TXT2XML"
    QString sentLine() const;    // "- Tableau de bord mensuel : " of the flow identifiers told
};

// The office code a dashboard XML carries: the text after "code-csn=" up to "date-comptable=",
// trimmed; a value in double quotes loses them; anything else gives "".
QString ColisXmlCsnCode(const QString& xml);

// The XML names the office by the zero code, or (a dashboard) by a code not of 6 characters:
// the document cannot be sent.
bool ColisXmlCsnRefused(const QString& xml, ColisItemType type);

// The request's uniqueID: the CRPCEN code (parameter 16) on five digits followed by the period at
// generation; before a sending, "_" + period + "_" + the time as "YYYYMMDDhhmmss" instead.
QString ColisCrpcen();
QString ColisGenerationId(const QString& periode);
QString ColisSendingId(const QString& periode, const QDateTime& now);

} // namespace kvb
