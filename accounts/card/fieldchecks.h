// ValidChampCpt's rules on the fields of an account card, named by the CPT field their box shows.
// A rule answers valid or not with the French message to show (an empty message when the field
// was reworked and the user should look at it again), and writes back the normalised value.
#pragma once

#include <QString>
#include <functional>
#include <map>

namespace kvb {

// The card as the checks see it: the texts of its boxes by tag, and the state they read.
struct CptCard {
    QString classe;                     // "" for the general accounts
    bool rentWindow = false;            // FCptG
    bool isNew = false;                 // New = "*"
    qint32 num = 0;                     // NUM of the account shown
    std::map<QString, QString> fields;  // box texts by tag ("LIB", "JFC_CODPOST", "NOCPT", …)
    std::map<QString, bool> visible;    // boxes hidden by the layout (absent: visible)
    QString lastCp, lastLoc;            // sLastCP, sLastLOC
    bool modifRef = false;              // bModifRef
    int tab = 0;                        // the current tab, set to 1 by the bank-name rule
    qint32 numCptRev = 0;               // lNumCPTREV: the owner's remittance account
    int typeIndex = 0;                  // the general account's type list (1 "Collectif")
    qint32 numCptForce = 0;             // a record number the new account must take

    QString& operator[](const QString& tag) { return fields[tag]; }
    QString value(const QString& tag) const;
    bool isVisible(const QString& tag) const;
};

// What the checks ask outside the card. Pickers answer True with postcode and locality filled.
struct CptCheckServices {
    std::function<bool(const QString& kind, QString& text, QString& postcode, QString& locality)> pickCodePostal;
    std::function<bool(QString& postcode, QString& locality)> pickCpCommune;
    // Another account of the card's list already has this journal code.
    std::function<bool(const QString& jl, const QString& ncpt)> journalCodeTaken;
    // The account search (FindCpt): the NUM found, below 1 when none was; and the code and title an
    // account is shown with.
    std::function<qint32(const QString& text)> findCpt;
    std::function<QString(qint32 num)> accountCaption;
    // The title fits its box (its width in the box's font, less the box's right margin); without
    // it every title fits.
    std::function<bool(const QString& title)> titleFits;
    // A title ending with "*": the account is made from an existing one; the check's answer. The
    // card is given back as the window then shows it.
    std::function<bool(CptCard& card, QString& message)> fromExisting;
};

// The rule of the field whose box carries tag; fields without a rule are valid unchanged.
bool ValidCptField(CptCard& card, const QString& tag, QString& message, const CptCheckServices& services);

} // namespace kvb
