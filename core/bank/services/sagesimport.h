// The list of the land-registry and tax services ("Services DGI") with their dematerialised bank
// details, kept in table SAGES of the reference database: the upgrade of that database's own
// tables, and the imports of the list published as XML and delivered as a database file.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace kvb {

// Adds table PARAM (rows 1 and 2, empty) and field SAGES.TYPE_SERVICE when missing. Answers "".
QString UpgradeSagesDb();

// Imports the XML list of path, dated importDate ("DD/MM/YYYY"). A complete list (closing tag
// reached, every service with an IBAN of good check digits and a BIC of 8 or 11 characters)
// removes the services it does not hold and records both dates in PARAM; it answers the list's
// validity date "YYYY/MM/DD" ("" when it has none). An incomplete list keeps its readable services,
// removes nothing, keeps the dates and answers "***".
QString ImportSagesXml(const QString& importDate, const QString& path);

// One row of table SERVICE of "fichierServices.mdb".
struct SagesServiceRow {
    QString code;  // CODE_SAGES
    QString iban;  // IBAN_DEMAT
    QString bic;   // CODE_BIC_DEMAT
    QString label; // LIBELLE_SERVICE
};

// Imports the rows as the whole list: each written by its code, every other service removed,
// TYPE_SERVICE and the dates of PARAM left alone.
void ImportSagesServiceRows(const QList<SagesServiceRow>& rows);

// The rows of table SERVICE of the database file path, read through the Jet reader; false with
// the reader's French message when the file cannot be read.
bool ReadSagesMdb(const QString& path, QList<SagesServiceRow>& rows, QString& error);

// Reads "fichierServices.mdb" at path (through the installed reader) and imports its rows; false
// with the reader's French message, and nothing changed, when the file cannot be read.
bool ImportSagesMdb(const QString& path, QString& error);

// The reader ImportSagesMdb goes through: ReadSagesMdb, unless another is given (a test's
// stand-in, since no Jet file can be written here); an empty one puts ReadSagesMdb back.
using SagesMdbReader = std::function<bool(const QString& path, QList<SagesServiceRow>& rows, QString& error)>;
void SetSagesMdbReader(SagesMdbReader reader); // tests alone: no Jet file can be written here, so tests hand their rows

// The IBAN's check digits are right (ISO 7064 mod 97-10).
bool IbanCheckDigitsValid(const QString& iban);

} // namespace kvb
