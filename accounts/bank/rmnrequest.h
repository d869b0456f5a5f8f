// The IBAN request to the CDC's RMN service, which makes the IBANs of the offices' CDC accounts
// available: the search criteria and their checks, the request written into "RMN.TXT" of the EDI
// exchange folder, the run through the EDI component, and the offices and accounts of its answer.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kvb {

struct RmnCriteria {
    QString officeName; // "Nom étude"
    QString crpcen;     // "Code CRPCEN"
    QString city;       // "Ville"
    QString postcode;   // "Code Postal"
    QString address;    // "Adresse"
    int accountType = 0; // 0 blank, 1 "Compte CAV - 512 Office", 2 "Compte DCN - 5421"
};

// The entries of the account-type list, the blank one first.
QStringList RmnAccountTypes();

// The first criterion refused, with its message; "" when the criteria may be sent.
QString VerifRmnCriteria(const RmnCriteria& criteria);

// The key the RMN service knows this program by: KVB.INI [PARAM] RMN_MANUFACTURER, default the
// issued one. Never log it.
QString RmnManufacturer();

// The answer file of the open database's EDI exchange folder.
QString RmnAnswerFile();

// Deletes the old answer, writes the request and runs it through the EDI component: the
// component's result (0 when it ran as a separate program). The component's start errors go to the
// caller.
qint32 SendRmnRequest(const RmnCriteria& criteria, const QString& file);

// What went wrong, as the window shows it: "" when the answer may be listed.
QString RmnRequestFailure(const QString& file);

// A row of the offices list: CRPCEN on 6 digits, notaries, office, town, address, postcode, index.
QStringList RmnOfficeRow(const QString& file, int office);
int RmnOfficeCount(const QString& file);
int RmnAccountCount(const QString& file, int office);
// A row of the accounts list of office k: type, account, label, bank, desk, number, key, currency,
// IBAN, BIC.
QStringList RmnAccountRow(const QString& file, int office, int account);

} // namespace kvb
