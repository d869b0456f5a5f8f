// The party record ("intervenant") as its window edits it, without a screen: the texts of its
// boxes and the state of its lists by INTERV field, the field checks with their messages, the
// two anomaly lists of a beneficiary, and the rules tying the statut, résident and birth-country
// lists together. The window, the directory and the account's bank tab bind their controls to it.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <set>

namespace kvb {

// The lists of a beneficiary: statut, résident, genre (positions).
enum PartyStatut { StatutNone = -1, StatutPhysique = 0, StatutMorale = 1 };
enum PartyResident { ResidentBlank = 0, ResidentOui = 1, ResidentNon = 2 };

struct PartyForm {
    qint32 num = 0;           // INTERV.NUM, below 1 for a new record
    bool beneficiary = false; // IFU_BENEF
    int statut = StatutPhysique;
    int resident = ResidentBlank;
    int genre = 0;            // 0 blank, 1 Monsieur, 2 Madame, 3 Mademoiselle
    bool exempt = false;      // IFU_DISPENSEPL
    bool correspondence = false; // IFU_CORRESPINTERV
    bool caution = false, deposit = false, keep = false; // tenant boxes, "Garder en fin d'exercice…"
    int bankFormat = 0;       // 0 RIB, 1 IBAN
    bool bankLocked = false;  // the bank boxes cannot be edited, and are not written
    QString ibanType;         // "", "CAV", "DCN"
    // The texts of the boxes by field (ADR1, IFU_NOM, BQ_IBAN…). The two country lists hold the
    // country name (IFU_PAYS, IFU_NAISS_PAYS), "" when their first item is chosen.
    std::map<QString, QString> fields;
    std::set<QString> disabled; // boxes and lists the statut and résident rules disabled
    std::set<QString> hidden;   // boxes the layout hides (the share without a link, the RIB or IBAN boxes)
    QString inseeCommune;       // IFU_NAISS_INSEE
    bool onScreen = false;      // the window is shown: the birth commune may be looked up

    QString value(const QString& field) const;
    QString& operator[](const QString& field) { return fields[field]; }
    bool enabled(const QString& field) const { return !disabled.count(field); }
    bool shown(const QString& field) const { return !hidden.count(field); }
    bool naturalPerson() const { return statut != StatutMorale; }
    bool bornInFrance() const;
};

// The anomalies of a beneficiary: the declaration list (the annual return is impossible; never
// blocks a save) and the closing list (blocks the save). Lines "- text", without complements.
struct PartyAnomalies {
    QStringList declaration;
    QStringList closing;
    // The lists as the window shows them and as IFU_ERRTXT keeps the declaration list.
    static QString Text(const QStringList& lines);
};

// The answer of one field check: valid or not, the message to show ("" for none).
struct PartyCheck {
    bool valid = true;
    QString message;
};

// The items of the street letter and street type lists, the blank item first.
const QStringList& PartyStreetLetters();
const QStringList& PartyStreetTypes();

// The boxes and lists of the window, in its control order.
const QStringList& PartyFormFields();

// The rule of field; normalises the text in form (trimmed, share as "50%", date as DD/MM/YYYY…).
// When validatingAll, an anomaly is also added to its list in anomalies (when given).
PartyCheck CheckPartyField(PartyForm& form, const QString& field, bool validatingAll = false,
                           PartyAnomalies* anomalies = nullptr);

// Rebuilds both lists: every field of a beneficiary checked with the validating-all flag, then the
// missing address.
PartyAnomalies ValidAllParty(PartyForm& form);

// The composed "ADR1" (name), "ADR2" (street line) or "ADR3" (complement) of a beneficiary; "" for
// any other name.
QString ConcatPartyField(const PartyForm& form, const QString& field);

// The statut rules: which person or firm boxes apply, the name moving between surname and firm
// name, and the exemption box allowed only to a resident natural person.
void ApplyStatutRules(PartyForm& form);
// The résident rules: the non-resident's "ZERO" rate, France as residence and birth country.
void ApplyResidentRules(PartyForm& form, bool windowShown);
// The warning of a new beneficiary whose name, first names (and birth date when given) or firm name
// an existing beneficiary already has; "" when none has.
QString DuplicateBeneficiaryWarning(const PartyForm& form);

// The two rate displays: the compulsory levy and the social levies, each "<rate>%".
struct PartyRateTexts {
    QString compulsory, social;
};
PartyRateTexts MaintainTaux(const PartyForm& form);
// The warning of a just ticked exemption of the compulsory levy.
QString ExemptionWarning();

// The birth-country rules: the department of a person born abroad.
void ApplyBirthCountryRules(PartyForm& form);

} // namespace kvb
