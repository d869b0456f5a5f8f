// The transfer requests of interop version 2005: plain XML files of the requests folder, one per
// transfer to a land-registry office, listed when their name begins with a type prefix of
// parameter 251.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace kvb {

// One row of the request list, by column.
struct OlderRequest {
    QString reference;  // 0 "Réf.": tag "responsable"
    QString fileTime;   // 1 "DD/MM/YYYY - hh:mm:ss"
    QString name;       // 2 "Demande": the file name in upper case
    QString date;       // 3 tag "date" as DD/MM/YYYY, "" when not a date
    QString landOffice; // 4 "Hypo.": tag "cd_sages"
    QString caseName;   // 5 tag "nom_affaire"
    QString label;      // 6 tag "libelle" in upper case
    QString amount;     // 7 tag "montant", formatted
    QString account;    // 8 "4110-" and six digits, "" for none
    QString amountFault; // the refusal, in French, of a tag "montant" that is not an amount
};

// The request of one file, read tag by tag (a tag that is missing reads as "").
OlderRequest ReadOlderRequest(const QString& path, const QDateTime& fileTime);

// The file's name begins (in upper case) with a type prefix.
bool IsOlderRequestName(const QString& fileName);

// The requests of the folder, in the order of their names; false when the folder cannot be listed.
// A request whose amount is not one is left out of the list (and in the folder), its refusal added
// to refusals.
bool ListOlderRequests(const QString& folder, std::vector<OlderRequest>& requests, QStringList& refusals);

} // namespace kvb
