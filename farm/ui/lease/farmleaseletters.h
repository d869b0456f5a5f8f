// The letters of a farm lease ("Courrier"): the standard documents and the office's templates are
// merged by the farm letter routine, installed here once the program has it; the reminder is the
// farm tenant's reminder letter. FarmLeaseLetters runs the choice of the letter dialog for one
// lease or for every lease of its tenant, into one document shown at the end.
#pragma once

#include "rents/letters/lease/rentletter.h"

#include <QString>
#include <functional>

namespace kvb::farm {

struct FarmLeaseLetterRequest {
    qint32 lease = 0;
    // 1, 2, 11, 21: the standard documents; 1000, 2000, 3000: a template for the owner, the
    // tenant or the third party tiers.
    int mode = 0;
    QString templateName;
    qint32 tiers = 0;
    QString date; // the invoicing date of the period chosen, "DD/MM/YYYY"
    bool addTenantBalance = false;
    bool lastOfGroup = false;
    int groupIndex = -10; // -10 for a lease alone, else its rank among its tenant's leases
    QString outputPath;
};

using FarmLeaseLetterRoutine = std::function<RentLetterResult(const FarmLeaseLetterRequest&)>;

// The program's routine: the farm lease letters (LettreBailFerm), each group run started afresh.
void InstallFarmLeaseLetters();

// An empty routine uninstalls it; answers the one it replaces.
FarmLeaseLetterRoutine InstallFarmLeaseLetterRoutine(FarmLeaseLetterRoutine routine);
bool FarmLeaseLetterRoutineInstalled();

// The reminder letter's mode.
constexpr int FarmReminderMode = 101;

// The letter mode of a dialog answer: 1000/2000/3000 kept, 1 → 1, 2 → 11, 3 → 21 for every lease
// of the tenant else 2, 4 → the reminder; 0 for none.
int FarmLetterMode(int answer, bool allLeases);

// The letters of request.lease (group: of every lease of tenant not ended) into one document,
// shown when it holds a letter. False when nothing could be produced.
bool FarmLeaseLetters(FarmLeaseLetterRequest request, qint32 tenant, bool group);

} // namespace kvb::farm
