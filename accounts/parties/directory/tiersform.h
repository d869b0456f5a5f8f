// A third party of the directory (table TIERS) as its window edits it, without a screen: the texts
// of its 29 boxes by index, its lists, and the check of one box with its message.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace kvb {

constexpr int TiersBoxCount = 29;
// Boxes whose index the window and its callers name.
enum TiersBox {
    TiersRef = 0, TiersName = 1, TiersSiret = 9, TiersBankCode = 10, TiersBranchCode = 11, TiersAccount = 12,
    TiersKey = 13, TiersHolder = 14, TiersBank = 15, TiersMandate = 16, TiersIban = 19, TiersBic = 20,
    TiersAgency = 21, TiersCountry = 24, TiersStamp = 25, TiersNomPP = 27, TiersPrenomPP = 28
};
// Legal status and DAS2 breakdown, as the positions of their lists.
enum TiersStatut { TiersPhysique = 0, TiersMorale = 1 };
enum TiersVentil { TiersCommissions = 0, TiersHonoraires = 1 };

// The TIERS field of box, and the most characters it takes (0: no limit).
QString TiersBoxField(int box);
int TiersBoxLength(int box);

struct TiersForm {
    qint32 num = 0;          // TIERS.NUM, 0 for a new third party
    std::array<QString, TiersBoxCount> boxes;
    bool d2 = false;         // "Tiers DAS 2"
    bool codeEnabled = true; // a DAS2 code shared by a single third party cannot be retyped
    bool bankLocked = false; // without the bank-details right: the bank boxes are neither typed nor written
    bool mandateShown = false; // the category is "Agence immobilière"
    bool fromRequest = false;  // a payee created from a transfer request: bank and agency not required
    int bankFormat = 0;      // 0 RIB, 1 IBAN
    int statut = TiersMorale;
    int ventil = TiersHonoraires;
    qint32 numCat = 0;

    QString& operator[](int box) { return boxes[size_t(box)]; }
    const QString& value(int box) const { return boxes[size_t(box)]; }
};

// The answer of one box check: valid or not, the message to show ("" for none, or a warning
// when the box is valid).
struct TiersCheck {
    bool valid = true;
    QString message;
};

// Trims the box and checks it: code (required, unique as a prefix, no blank in a DAS2 one), SIRET,
// the RIB parts of an office subscribed to the EDI service, the RIB key, the holder, bank and
// agency, the IBAN and the BIC. A refused key is emptied. Other boxes are valid.
TiersCheck CheckTiersBox(TiersForm& form, int box);

// The bank boxes locked as a third party is shown, only in an office subscribed to the EDI service:
// while a transfer not yet executed uses the details, else without the bank-details right.
bool TiersBankLockedAtOpening(const TiersForm& form);

// The DAS2 data a DAS2 third party lacks, one line each, in the order of the notice.
QStringList MissingTiersDas2(const TiersForm& form);

} // namespace kvb
