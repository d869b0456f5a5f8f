// The yearly interest-levy teledeclaration file: "TD-RCM" (the electronic forms 2561, an identity
// and an amounts record per beneficiary) or "TD-DE" (the savings-directive return, one record per
// natural person living in a directive country), written from the layouts of "ANX\IFU\" into
// "<IFU folder>TELETD\" with its "-KVB" companion, and the control rows read back from the file.
#pragma once

#include <QList>
#include <QString>

namespace kvb {

// One row of the control grid, per line of the file.
struct TdFileRow {
    int index = 0; // from 1
    QString article; // "<record code> - <record label>"
    QString name;
    QString line; // as written
    qint32 numInterv = 0;
    qint32 numCpt = 0;
    QString client; // "<account code> <account label>"
    QString control; // "OK" or the anomaly text, empty until checked
};

struct TdFile {
    QString path;
    QList<TdFileRow> rows;
};

// "<IFU folder>TELETD\<kind> - <year> - INITIALE.txt" ("RECTIFICATIVE" when nature is not "1").
QString TdFilePath(const QString& kind, const QString& year, const QString& nature);
// The companion beside it: the kind followed by "-KVB".
QString TdCompanionPath(const QString& kind, const QString& year, const QString& nature);

// The beneficiary list of a year as the declaration reads it: "/<NUMINTERV>=<NUMCPT41>/" per
// beneficiary, once each with its first account, in the order of the beneficiaries' names; count
// receives their number.
QString IfuTdBeneficiaries(const QString& year, int& count);

// Writes both files and answers them with the grid rows. kind "TD-RCM" or "TD-DE"; nature "1" for
// an initial return; beneficiaries as IfuTdBeneficiaries gives them (count only drives the
// progress). A defect of a layout or of the data raises TdLayoutError before any file is touched;
// a file that cannot be written raises as the file routines do, leaving no half pair behind.
TdFile WriteTdRcmFile(const QString& kind, const QString& year, const QString& nature, const QString& beneficiaries, int count);

} // namespace kvb
