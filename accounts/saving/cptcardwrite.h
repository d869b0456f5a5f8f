// What an account window hands to the save: the texts of its boxes by index and tag, its check
// boxes, lists and grids, as plain values, so that the write-back runs without a screen.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kvb {

struct CptCardBox {
    int index = 0;
    QString tag;         // the CPT field the box shows, "" for none
    QString text;
    bool locked = false; // a locked box is never written
};

// One row of the oppositions grid: reason, amount, date, third party, settlement date.
struct CptOppositionRow {
    QString motif, amount, date, tiers, dateRegle;
};

// One row of the co-owners grid: the co-owner's account NUM and the share.
struct CptCoOwnerRow {
    QString numCpt, part;
};

// The rent window's lists (FCptG): list indexes of Combo3(0) to Combo3(3) and (5), texts of (4)
// and (6).
struct CptRentChoices {
    int mode = 0, period = 0, fees = 0, call = 0;
    int dueNoticeIndex = 0;
    QString dueNotice;
    QString sepaSequence;
    int tenantMode = -1; // -1: the tenant's payment mode list is not there
};

struct CptCardWrite {
    QString classe;           // "" for the general accounts
    bool rentWindow = false;  // FCptG
    bool titleGrey = false;   // a record loaded from the database (its title grey)
    std::vector<CptCardBox> boxes; // in index order
    std::vector<std::pair<QString, int>> checks; // Check1 tags and values
    int bankFormat = -1;      // OptionBq: 0 RIB, 1 IBAN; -1 the window has no format choice
    bool ibanTypeList = false;    // the CAV/DCN list exists (FCpt)
    bool ibanTypeShown = false;   // and is visible
    QString ibanType;             // its text ("indéfini", "CAV", "DCN")
    std::optional<int> category;  // NUMCAT of the chosen category
    int typeIndex = -1;           // general accounts: Normal 0, Collectif 1, Centralisateur 2
    std::optional<QString> printer;
    int reminder = -1;            // ComboRel
    qint32 numCptRev = 0;         // lNumCPTREV
    std::vector<CptOppositionRow> oppositions;
    std::optional<std::vector<CptCoOwnerRow>> coOwners; // FCptG only
    std::optional<CptRentChoices> rent;                 // FCptG only

    // The first box of that tag, nullptr when none.
    const CptCardBox* box(const QString& tag) const;
    CptCardBox* box(const QString& tag);
    QString text(const QString& tag) const;
};

} // namespace kvb
