// The rent settings every rent computation reads: labels, rates, minimums, rounding modes,
// prorating method, call lead days, the general management-fee rates and the VAT rate of the
// working date. Loaded from the numbered parameters at each opening of a year and after the rent
// parameters are saved; read-only everywhere else.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace kvb {

struct RentSettings {
    int leadDays = 0;          // parameter 78: a call becomes current that many days before it
    QStringList rentLabels;    // parameter 187, its non-blank lines, chosen by BAIL.ILIBLOYER
    QString dutyLabel;         // parameter 102, the tax label of TYPEDB 0
    QString crlLabel;          // parameter 103
    double dutyRate = 0;       // parameter 74
    double crlRate = 0;        // parameter 75
    double crlRateShown = 0;   // parameter 75 as GetTauxTA gives it ("##0.00"), read back
    double dutyMinimum = 0;    // parameter 76, on the annual rent
    double crlMinimum = 0;     // parameter 101, on the annual rent
    double vatRate = 0;        // percent, at the working date
    int workYear = 0;          // the working date's year, the CRL's reference; 0 when not loaded
    int roundRent = 0;         // parameters 79 to 82: RoundMtFormat modes
    int roundTax = 0;
    int roundCrl = 0;
    int roundCharges = 0;
    int prorataMethod = 0;     // parameter 83: 1 months of 30 days, else exact days
    int landFeesToTenant = 0;  // parameter 115: not 0 charges the farm land-tax fees wholly to the tenant
    bool rentFirst = false;    // parameter 77 (ImputerLoyerDabord): a receipt pays rent before charges
    // General management-fee rates, as stored (parameters 338, 70, 71, 72, 73, 182, 183).
    QString feeAll;
    QString feeRent;
    QString feeTax;
    QString feeCrl;
    QString feeCharges;
    QString feeLandTax;
    QString feeWaste;
    QString feeAccount;        // parameter 69, the management fees on collection
    QString officeWord;        // "l'Agence" when the office name holds the office keyword, else "l'Etude"
    QStringList insuranceAccounts; // parameters 86, 87 and 92
    int reminderThreat = 0;    // parameter 88: 1 the second reminder carries a threat
    double reminderFee = 0;    // parameter 226, the net reminder fee
    QString reminderFeeLabel;  // parameter 227, in capitals
    bool noUnpaidOnInvoices = false; // parameter 113 is 0
    bool ownerOnReceipt = false;     // parameter 138 is 1: the owner printed on receipts
    QString farmFeeAccount;    // parameter 105
    QString farmFeeRent;       // parameters 106 to 109: farm-lease fee rates
    QString farmFeeDuty;
    QString farmFeeTaxes;
    QString farmFeeFees;
    bool rentChequePrinter = false; // the rent bank journal (parameter 84) prints cheques
    bool farmChequePrinter = false; // the farm-lease journal (parameter 110) prints cheques

    // The rent label at ILIBLOYER; "" past the list.
    QString RentLabel(int index) const;
    // The tax label of a TYPEDB: 0 the duty label, 1 "TVA", any other "Taxes".
    QString TaxLabel(int typeDb) const;
};

// The label of the charges provision line.
inline QString ChargesLabel()
{
    return QStringLiteral("Prov. ch.");
}

const RentSettings& RentParams();

// Reads the settings from the open year's parameters (all 0 or "" without a database).
void LoadParamLoyers();

// The due-code prefix of reminder fees.
inline QString ReminderFeeCode()
{
    return QStringLiteral("FR");
}

// The gross reminder fee: from the net fee up by 0,01 until what the CRPCEN contribution
// (contribution of an amount) leaves is the net fee, then its VAT (vat of an amount) added.
// A contribution taking the whole amount or more leaves no gross fee above the net one: the
// net fee is then the gross one.
double GrossReminderFee(double net, const std::function<double(double)>& contribution, const std::function<double(double)>& vat);

// GetFraisRelanceTTC: the reminder fee with VAT, through the tariff at the accounting date;
// 0 when there is no fee.
double GetFraisRelanceTTC();

// Installs settings as they are, for a run that has no parameters to read them from (tests alone, and benchmarks).
void SetRentParams(const RentSettings& settings);

} // namespace kvb
