// What the account window shows for its class: captions, frames, lists, buttons and tabs. The
// window applies it on "INIT"; everything here is decided from the class code and the kind of
// window alone, so it is tested without a screen.
#pragma once

#include <QString>

#include <array>

namespace kvb {

struct CptClassLayout {
    QString listOrder;        // the account list's order: NCPT or LIB
    QString caption;          // "Comptes généraux" / "Comptes clients" until the creator sets its own
    QString cardFrameCaption; // "Compte général" / "Compte client"
    bool typeFrame = false;   // PictType: type list, journal code, last numbers
    bool oppoFrame = false;   // PictOppo: category, e-mail, title, remarks
    bool titleList = false;   // Combo5
    bool categoryList = false;  // Combo4 with its caption
    bool reminderList = false;  // ComboRel
    bool confidentialBox = false; // Check1(3)
    bool matter = false;        // "Affaire" with its box, and the automatic-label button
    bool printerList = false;   // Combo2 filled with the system's printers
    bool mailButton = false;    // "Courrier" (toolbar 6 of FCpt)
    bool dashboardButton = false; // "Rubrique TDB..." (Command4)
    QString keepCaption;        // Check1(1)
    bool cdcTypeList = false;   // Combo3 "indéfini"/"CAV"/"DCN" with its caption "CAV/DCN"
    bool ibanRequestButton = false; // Command7 (its enabling follows the bank-details right)
    bool consignmentReason = false; // Label2(19) "Motif consign." and MOTIF4119; the address 300 lower
    int countryMaxLength = 20;      // JFC_PAYS (the CDC reference of class 4119 takes 14)
    bool collectionFrame = false;   // FCptG Frame6
    bool collectionNotices = false; // due-notice letter, individual notice, SEPA sequence and mandate
    bool ownerFrames = false;       // FCptG remittance (Frame2), fees (Frame3), cheque address (Frame4)
    bool passGrl = false;           // "N° Passeport PASS-GRL"
    bool allCollectionsRate = false; // "Sur Tout Encaissement"
    bool farmRateCaptions = false;  // "Sur fermage", ... in place of the rent captions; no land-tax/waste rates
    bool deleteButton = false;      // "Supprimer" (FCptG tenants show "Imprimer" in its place)
    std::array<bool, 10> tabVisible{}; // SSTab1's tabs in the window's own numbering
};

// LayoutCptClasse's decisions for class classe (empty: the general accounts) in FCpt or, when
// rentWindow, FCptG.
CptClassLayout LayoutForClass(const QString& classe, bool rentWindow);

// The rate captions of FCptG in the order PROP_HONOLOYER, PROP_HONODB, PROP_HONOTA, PROP_HONOCH.
std::array<QString, 4> RentRateCaptions(bool farmOwners);

// The item lists of the window's fixed combos.
QStringList CdcAccountTypes();          // Combo3 of FCpt (BQ_TYPEIBAN)
QStringList DueNoticeLetters();         // FCptG Combo3(4) (NOMAPPEL)
QStringList ManagementFeeChoices();     // FCptG Combo3(2) (PROP_HONO)
QStringList YesNoChoices();             // FCptG Combo3(3) (LOC_APPEL)
QStringList RemittanceModes();          // FCptG Combo3(0) (PROP_MODE of owners)
QStringList RemittancePeriods();        // FCptG Combo3(1) (PROP_PER)
QStringList TenantPaymentModes();       // FCptG Combo3(5) (PROP_MODE of tenants)
QStringList SepaSequenceTypes();        // FCptG Combo3(6) (LOC_SEPA_SEQTP)
QStringList ReminderLevels();           // ComboRel (RELANCE 0 to 3), also in the entry window and the account list

} // namespace kvb
