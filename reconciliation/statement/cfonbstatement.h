// The bank's statement files in the CFONB 120 form of the French banks, as the bank-transmission
// program leaves them: one 120-character record a line, "01" old balance, "04" operation, "05" its
// complement (not kept), "07" new balance. The whole file is checked before RELEVE is touched, so a
// damaged file leaves the previous statement in place.
#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

// The signed amount of a 14-character amount field: 13 digits, then a character giving the last
// digit and the sign ("{" and "A" to "I" positive, "}" and "J" to "R" negative), two implied
// decimals, rounded through the amount format. Another last character is read as the bank's old
// reader read it: below "J" a positive digit (its code less 16), from "J" on a negative one (its
// code less 25); the file reader refuses such a field before this is reached.
double GetMtETEBAC(const QString& field);
// One of the 20 characters above.
bool IsCfonbSignCharacter(QChar last);
// A DDMMYY field: century 20 when YY is below 95, 19 otherwise; invalid when it is not a date.
QDate CfonbDate(QStringView ddmmyy);

struct CfonbRecord {
    int line = 0;          // in the file, from 1
    QString code;          // ENREG: "01", "04" or "07"
    QString account;       // COMPTE: bank code, branch code and account number run together
    QString accountNumber; // columns 22 to 32 as written
    QDate date;
    QDate valueDate;       // "04" only; invalid when the field is not a date
    QString codop;         // "04" only
    QString label;         // "04": the label and the reference
    QString piece;         // "04": the bank's entry number
    double amount = 0;
    QDate statementDate;   // DTRELEVE: the date of the "01" record it follows
};

struct CfonbReading {
    QList<CfonbRecord> records; // the kept records from the first "01" on, in file order
    int skippedBeforeFirst = 0; // "04" and "07" records met before any "01"
    QString error;              // empty when the file can be imported
};

// Reads and checks a whole file: a record of another code than the four, a record shorter than 120
// characters, with a date or an amount that is not digits, or whose amount ends with a character
// outside the 20 sign characters refuses the file (error names the line); so does a statement
// out of order (an operation or a new balance outside an "01" ... "07", an "01" before the previous
// statement's "07", a record of another account inside it) or one whose old balance and operations
// do not make its new balance. Blank lines are passed over. Lines end with CR LF or LF.
CfonbReading ReadCfonbStatement(QByteArrayView bytes);

// The rows RELEVE keeps for the account number: the other accounts' records dropped, and a
// statement met again (same account and "01" date) replacing the one stored before it.
QList<CfonbRecord> CfonbStatementRows(const QList<CfonbRecord>& records, const QString& accountNumber);

enum class CfonbImport { Imported, Missing, Refused };

// AjoutReleve: fills RELEVE from the file for the account number, all or nothing. A missing file
// ("Aucun nouveau relevé depuis le dernier pointage !") or a refused one leaves RELEVE as it was;
// records met before the first "01" are skipped and counted in a warning.
CfonbImport AjoutReleve(const QString& fileName, const QString& accountNumber);

} // namespace kvb
