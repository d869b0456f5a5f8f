// The choices of the add-line dialog: which kinds of line a tariff offers, the accounts of a kind,
// the marker letter a treasury or disbursement account takes from the office's reference
// templates, the account an article suggests, and the lines the caller builds from the answer.
#pragma once

#include "fees/tariff/addlinesources.h"

#include <QString>
#include <vector>

namespace kvb {

// Kind 2 only under the 1978 decree, kinds 3 and 4 only under it, kind 7 only under a later one.
bool AddLineKindShown(AddLineKind kind, int millesime);
// The caption of a kind; the article kind names the decree of the tariff.
QString AddLineKindCaption(AddLineKind kind, int millesime);

// One general account open for entry: its number and label.
struct AddLineAccount {
    QString ncpt;
    QString lib;
};
// The accounts of the kind (of the article's category in the article kind), in number order;
// outside the article kind, those whose label holds the text.
std::vector<AddLineAccount> SearchAddLineAccounts(AddLineKind kind, int articleCategory, const QString& text);

// The account a checked list item gives, its last character turned into the marker ("N", "X")
// the root's reference template carries; a land-registry account whose template ends with "Y"
// stays as listed and sets the nature "HYPOTHEQUES".
QString AddLineMarkedAccount(AddLineKind kind, const QString& account, QString& nature);
// An account of the office's length beginning with "4" and ending with "N": taken without lookup.
bool IsAddLineMarkerAccount(const QString& account);
// "4422…" not ending with "N" while the "4422" template does not end with "N": the hint that
// "4422000Y" stands for the land registry of the fee note is worth showing.
bool AddLineShowsLandRegistryHint(const QString& account);

// The answer of the add-line dialog as its callers build lines from it: each marked formality or
// former line, or else one line from the fields (in the article kind, the article's reference and
// number). The account and nature boxes as left decide the "20 UV" minimum of an emolument line.
struct AddLineAnswer {
    std::vector<AddLineRow> lines;
    bool article = false;
    qint32 numTaxeNot = 0;
    bool fromBoxes = false; // the one line comes from the fields, not from a marked grid row
    QString boxAccount;
    QString boxNature;
};

// The answer of the dialog that carries an account movement into a fee note: the label typed and
// whether it is a payment to the treasury (account root "44220") rather than a disbursement
// ("40112").
struct AddToFeeAnswer {
    QString label;
    bool treasury = false;
};

// The account prefix the article suggests: its NOCPT without trailing zeros ("" without article).
QString AddLineArticleAccountPrefix(int millesime, qint32 numTaxeNot);

} // namespace kvb
