// LettreBailFerm: one merged RTF letter about one farm lease: the invoice of a period (alone or with
// the detail of its land taxes), the land-tax letter, or a free letter of the office's templates to
// the owner, the tenant or a third party, merged under the office letterhead into the work file the
// caller appends to its multi-letter document (OpenRtfOutput, AppendRtfLetter, CloseRtfDoc).
#pragma once

#include <QString>
#include <QtGlobal>

namespace kvb {

enum FarmLetterMode : int {
    FarmLetterInvoice = 1,          // "Facture seule"
    FarmLetterInvoiceWithTax = 2,   // the invoice followed by the land-tax letter
    FarmLetterLandTax = 11,         // "Taxes foncières.rtf"
    FarmLetterOwner = 1000,         // "Modèles propriétaires\" + template
    FarmLetterTenant = 2000,        // "Modèles locataires\" + template
    FarmLetterThirdParty = 3000,    // "Modèles Tiers\" + template
};

// The group index of a letter of its own (not gathered into a tenant's recap letter).
constexpr int kFarmLetterSingle = -10;

struct FarmLeaseLetterRequest {
    qint32 lease = 0;          // BAILFERM.NUM
    QString outputPath;        // native path of the work file
    int mode = FarmLetterInvoice;
    QString templateName;      // modes 1000 to 3000, without ".rtf"
    qint32 tiers = 0;          // TIERS.NUM of a third-party addressee, 0 for none
    QString dueDate;           // "DD/MM/YYYY"; its last seven characters are the period "MM/YYYY"
    bool addTenantBalance = false;
    // Group mode: the tenant's leases come one after the other; groupIndex counts the tenant's
    // further leases (0 for a single one, then 1, 2, ... n - 1, and n - 1 again for the last), and
    // lastOfGroup marks the tenant's last lease, whose letter is the recap of the group.
    bool lastOfGroup = false;
    int groupIndex = kFarmLetterSingle;
};

struct FarmLeaseLetterResult {
    bool written = false;      // the work file holds the letter
    bool due = false;          // the balance of the letter is not zero
    // The tenant's total of the group (FAC-TOT-LOC), on the letter of the tenant's last lease.
    double tenantTotal = 0;
    // Set when no letter could be made (a template or letterhead missing or unreadable, a name
    // that would leave its folder): the French message naming the file, for the caller to show.
    QString fault;
};

FarmLeaseLetterResult LettreBailFerm(const FarmLeaseLetterRequest& request);

// The group state kept between the letters of one tenant (running total, accumulated detail)
// emptied; a run starts with it.
void ResetFarmLetterGroup();

} // namespace kvb
