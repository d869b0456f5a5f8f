// The office-wide parameters of "Paramètres généraux": which control of which page shows which
// parameter, in the order "Ok" writes them; which pages a workstation may open and unlock; the
// ceiling of the simplified validation; the normalisation of the notary and clerk references.
#pragma once

#include "core/records/prefs/prefnames.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {

// The pages of the window.
namespace parampage {
constexpr int Signaletique = 0;
constexpr int Comptabilite = 1;
constexpr int Saisie = 2;
constexpr int Taxe = 3;
constexpr int BasDePage = 4;
constexpr int Incompat = 5;
constexpr int Utilisateurs = 6;
constexpr int CdcNetEdi = 7;
constexpr int Count = 8;
} // namespace parampage

// The page captions by number.
QString GeneralParamPageCaption(int page);

// A text box or check box of a page and its parameter: a text box stores what is typed, a check
// box "0" or "1".
struct GeneralParamField {
    int page;
    // The frame it stands in ("" for the page itself).
    const char* frame;
    // The control array's name ("Text1", "Check1", ...) and the element's index; -1 for a single
    // control.
    const char* array;
    int index;
    const char* caption;
    Pref pref;
    // Enabled only once the page is unlocked ("Modifier...").
    bool locked;
    // What a ticked check box stores (and is ticked for); unticked stores "0".
    const char* ticked = "1";
    // A text box of a count of days: "jours" after it, and it stores the number the text reads as.
    bool days = false;

    bool isCheck() const;
    // "Text1(11)", or the bare name of a single control.
    QString controlName() const;
};

// What a text box stores for the text typed: the text itself, or for a count of days the number
// it reads as.
QString ParamTextStored(const GeneralParamField& field, const QString& typed);

// Whether a check box shows ticked for its stored text, and the text it stores.
bool ParamTicked(const GeneralParamField& field, const QString& stored);
QString ParamTickStored(const GeneralParamField& field, bool ticked);

// The choice of a two-way setting stored "0" / "1" whose readers take any number but 0 as the
// second: "Deux colonnes montant" (PREF 41), "Non" to the preparatory documents (PREF 255).
int TwoWayChoice(const QString& stored);

// The fields in the order "Ok" writes them, page by page.
const QList<GeneralParamField>& GeneralParamFields();

// A list of account roots of "Incompat.": boxes Text5(first) to Text5(first + count - 1), stored
// in one parameter as every box followed by "/".
struct GeneralParamRootList {
    const char* frame;
    int first;
    int count;
    // The boxes go by pairs "N°1" ... joined by "et"; otherwise one root a number.
    bool pairs;
    Pref pref;
    bool locked;
};

// The four lists in the order "Ok" writes them.
const QList<GeneralParamRootList>& GeneralParamRootLists();

// A stored list cut at "/" into at most count boxes; boxes left over are empty.
QStringList SplitRootList(const QString& stored, int count);
// The boxes stored back, each followed by "/".
QString JoinRootList(const QStringList& boxes);

// The project footers per decree, shown on the pages of the inner tab strip of "Bas de page".
bool IsDecreeFooterFrame(const QString& frame);

// The caption of the deposit-office journal (Text6(3)): the former one while a new-DO period is
// set (PREF 364 not 0).
QString DepositJournalCaption(const QString& newDoPeriod);
// The new-DO journal (Text6(14)) shows from EDI version 9 on while a new-DO period is set.
bool NewDepositJournalShown(const QString& ediVersion, const QString& newDoPeriod);

// Pages 1 to 7 open only on the main accounting post.
bool GeneralParamPageOpens(int page, bool mainPost);

// "Modifier..." shows on the pages holding locked settings.
bool GeneralParamPageUnlocks(int page);

// The most a transfer may amount to under simplified validation.
constexpr double MaxSimplifiedValidation = 90;

// Brings a typed maximum above the ceiling down to "90"; True when it did.
bool CapSimplifiedValidation(QString& amountText);

// The message shown when the maximum was brought down (currency: the books' currency code).
QString SimplifiedValidationCapMessage(const QString& currency);

// The message shown as simplified validation is allowed: the maximum in force, and whether it
// was just brought down to the ceiling.
QString SimplifiedValidationAllowedMessage(const QString& amountText, bool capped, const QString& currency);

// A typed list of notary or clerk references: groups of at most three letters or digits,
// separated by one "/" (further characters of a group dropped).
QString NormaliseReferences(const QString& typed);

} // namespace kvb
