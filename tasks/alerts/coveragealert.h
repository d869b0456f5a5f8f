// The client-funds coverage alert: at each end-of-day closing whose dashboard line C is negative,
// how many closed days in a row it has been so (TDBALERTE, written by the closing), and the mail
// that tells the office holders and the accountant, from the sixth day also the regional
// Chamber of notaries, whose address comes from the Chambers' directory.
#pragma once

#include "platform/db/files/database.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace kvb {

// The run of closed days with a negative line C, counted back from the accounting date; the
// first day whose line C is 0 or more ends it. Days are the closed days of TDBALERTE, not
// calendar days.
struct CoverageRun {
    int days = 0;
    double amount = 0; // line C of the newest day
    QString since;     // "DD/MM/YYYY", the oldest day of the run
};
CoverageRun ReadCoverageRun(const QDate& accountingDate, platform::db::Database db = {});

// 0 no alert, 1 the office holders and the accountant (1 to 5 days), 2 the Chamber as well
// (6 days or more).
int CoverageAlertState(int days);

// The closing asks for the alert: not for a chamber or regional council (parameter 365), nor for
// a partner office (parameter 175).
bool CoverageAlertActive();

// The directory's file name: KVB.INI [PARAM] TDBALERTE_TEST_FICHIER_TXT, by default
// "TDB_ALERTE_EMAIL_CH.TXT".
QString ChamberDirectoryName();

// The office's CRPCEN number (parameter 16) on five digits.
QString CrpcenOnFiveDigits();

// The Chamber's address in the directory's text: one Chamber a line, fields separated by TAB,
// field 1 a code (one digit read with a leading "0"), field 3 the address. The last line whose
// code begins the five-digit CRPCEN number counts; "" when none does.
QString ChamberAddressIn(const QByteArray& directory, const QString& crpcen5);

// Where the directory is looked for: copied from the data folder's "Anx\POSTE REGIO\" when it is
// there, else downloaded from the address KVB.INI [PARAM] TDBALERTE_ANNUAIRE_URL gives (none by
// default) into the work folder. The path of the file in the work folder, "" when there is none.
QString FetchChamberDirectory();

// What the alert window shows and sends.
struct CoverageAlert {
    int state = 0;
    CoverageRun run;
    QString label0, label1, label2;
    QString subject, body;
    // State 2: the Chamber's address or its placeholder; whether the directory was found and
    // holds the office's Chamber.
    QString chamberAddress;
    bool directoryFound = false;
    bool chamberFound = false;
};

// The texts of the alert for the run, at the accounting date (parameter 2). directoryPath: the
// Chambers' directory for state 2 ("" when it could not be had).
CoverageAlert PrepareCoverageAlert(const CoverageRun& run, const QString& directoryPath);

} // namespace kvb
