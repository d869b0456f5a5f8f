// What the remittance of collected rents charges an owner: the amounts remitted sorted into the
// families management fees are taken on, the fee groups (families of one rate share a group), the
// shares of co-owners. The processing of receipts with a delay and the collection posting share
// them.
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace kvb {

// The families, in the order their rates are asked: rent, charges, duty, additional tax (CRL),
// land tax, household-waste tax; a farm lease's rent, duty, taxes and fees take the first four.
enum FeeFamily { FamilyRent, FamilyCharges, FamilyDuty, FamilyAdditionalTax, FamilyLandTax, FamilyWaste, FamilyCount };

struct FeeBases {
    std::array<double, FamilyCount> bases{};
    double total = 0; // everything remitted, families or not
};

// A rent due code's family (MatchCodeDU), -1 for the others (fees, deposits...).
int RentFeeFamily(const QString& code);
// A farm-lease code's family: "F" rent, "TVA"/"DB" duty, another "T" taxes, "H" fees; -1 else.
int FarmFeeFamily(const QString& code);

struct FeeRate {
    QString text; // as stored ("8,5")
    double value = 0;
};

struct FeeGroup {
    FeeRate rate;
    double base = 0;
};

// The groups of families whose base and rate are at least 0.01, one a distinct rate, in the
// order of their first family; an overall rate of at least 0.01 replaces them with one group on
// the whole total.
std::vector<FeeGroup> GroupFeeBases(const FeeBases& bases, const std::array<FeeRate, FamilyCount>& rates, const FeeRate& overall);

// The rates of a rent lease's families (GetTauxHonoBail) and its overall rate.
std::array<FeeRate, FamilyCount> RentFeeRates(qint32 lease, FeeRate& overall);
// The rates of a farm lease's owner: its own (PROP_HONO above 0) or the farm parameters 106–109.
std::array<FeeRate, FamilyCount> FarmFeeRates(qint32 owner);

// An amount shared between co-owners: each but the last the rounded share, the last the rest.
// One share (or none) takes the whole amount.
std::vector<double> CoOwnerAmounts(double amount, const std::vector<double>& shares);

} // namespace kvb
