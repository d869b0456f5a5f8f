// A transfer request of the deed-drafting software as the EDI component converts it into an INI
// text ("DDV_TXT\" of the run's exchange folder): the request's values, its beneficiaries as the
// request window lists them, the client account it names and the label code it proposes.
#pragma once

#include "core/amounts/importamounts.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kvb {

// Section DEMANDE_VIREMENT and the transaction of DESTINATAIRE1. A missing key reads as ""
// (NDESTINATAIRE as "1"). Nothing in the file makes the reading fail: what cannot be read is said
// in fault.
struct ConvertedRequest {
    int beneficiaries = 1;
    QString responsable;
    QString date;
    QString cdSages;
    QString caseName;
    QString label;
    QString amount;
    QString accountNumber;
    QString memo;
    QString transaction;
    QString structure;
    QString identifier;
    // The refusal of the request, in French, naming the file and the line: a count of beneficiaries
    // that is not one, or that their sections DESTINATAIRE1 to DESTINATAIRE<count> do not match,
    // or an amount (the request's or a beneficiary's) that is not one.
    QString fault;
};

ConvertedRequest ReadConvertedRequest(const QString& path);

// How the deed software writes a request's amounts: "1200.00", "1 000,00", "1250,5".
ImportAmountFormat RequestAmountFormat();
// A request's amount as the lists show it, 0 when none is written; "" when the text is not an amount.
QString RequestAmountText(const QString& text);

// The converted file of a request: folder + the request's name in upper case, ".XML" turned ".TXT".
QString ConvertedRequestPath(const QString& folder, const QString& requestName);

// The client account a request names as the list shows it: "4110-" and the number in six digits
// (the part after "-", or the whole value), "" when that part is not a number of one to six
// digits or is 0; eight characters without "-" are kept as they are.
QString ListedClientAccount(const QString& accountNumber);

// The salary transfers of the payroll software.
bool IsSalaryTransaction(const QString& transaction);

// The transaction box: transaction type, "/" and receiving body, then " - " and its identifier;
// an empty field leaves out its separator.
QString RequestTransactionText(const QString& transaction, const QString& structure, const QString& identifier);

// One row of the beneficiary list, by column.
struct RequestBeneficiary {
    QString table;    // 0 "TABLE": where the bank details were found
    QString key;      // 1 "CLE": NUM of that row
    QString name;     // 2 "Bénéficiaire"
    QString shown;    // 3 the bank details as shown
    QString amount;   // 4 "Montant", formatted
    QString bankName; // 5 "Banque"
    QString agency;   // 6 "Agence"
    QString iban;     // 7 "IBAN bénéficiaire"
    QString country;  // 8 "Pays bénéficiaire"
    int rank = 0;     // 9 "NB", from 0
    QString bic;      // 10 "BIC"
    QString bban;     // 11 "BBAN"
    QString needModif;// 12 "NEEDMODIF"
};

// Beneficiary section i (1-based) of a converted file: the IBAN form from CDCNet-EDI version 9.2
// on, the French RIB form below.
RequestBeneficiary ReadBeneficiaryRow(const QString& path, int i, const QString& ediVersion);

// The rows of beneficiaries 1 to count.
std::vector<RequestBeneficiary> ReadBeneficiaryRows(const QString& path, int count, const QString& ediVersion);

// The label code a request proposes: a "_PUB_" request whose label speaks of a capital gain
// "IP", else "HY"; the older requests give "DM" to the other "_PUB_" ones.
QString ProposedLabelCode(const QString& requestName, const QString& label, bool olderRequest);

// The label-code list of the request windows: "<néant>" then "code - text" of the analytic label
// codes except "D2", "DC", "DH" and "OM".
QStringList RequestLabelCodeItems();

// CDANA of an item of that list: its code, "" for "<néant>".
QString LabelCodeOfItem(const QString& item);

} // namespace kvb
