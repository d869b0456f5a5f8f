// The parties tab of an account without its window: which account's parties it shows and how its
// frame reads, the beneficiaries' share warning, and the links it adds or removes in CPTINTERV.
#pragma once

#include <QString>

#include <vector>

namespace kvb {

struct IntervRow;

// The account whose parties are shown (numCPTpourINTERV) and the frame's caption: the account
// itself, or in the levy mode, for a consignment account (4119), its twin client account (0
// none, -2 several).
struct IntervTarget {
    qint32 numCpt = 0;
    QString caption;
};
IntervTarget IntervTargetOf(qint32 numCpt, const QString& classe, bool benefMode);

// The warning of client accounts whose beneficiaries' shares do not add up to 100 %.
struct IfuSharesWarning {
    bool shown = false;
    bool any = false; // there is at least one beneficiary
    QString text;
};
// Read from the rows the tab shows (LoadIntervRows), not again from the database.
IfuSharesWarning IfuSharesWarningOf(const std::vector<IntervRow>& rows, const QString& classe, bool benefMode);

// The refusals of the tab (title "Saisie impossible").
QString IntervOn4119Message();
QString BenefWithoutTwinMessage(const QString& lib, const QString& aff);

// Links party numInterv to account numCpt; false, adding nothing, when they are linked already.
bool LinkIntervCpt(qint32 numCpt, qint32 numInterv);

// The refusals of "Supprimer" (title "Supression interdite"): empty when the row may go. A
// beneficiary goes from its party's record; a party goes once its beneficiaries went: in FCpt
// those linked to the same account, in FCptG any.
QString IntervRemovalRefusal(const IntervRow& row, qint32 numCpt, bool rentWindow);
// "supprimer " or, in FCpt for a party that has beneficiaries, "dissocier ".
QString IntervRemovalVerb(qint32 numInterv, bool rentWindow);
// "Voulez-vous vraiment supprimer l'intervenant 'DUPONT' ?"
QString IntervRemovalQuestion(const QString& verb, const QString& name);
// Removes the row: "supprimer " drops its link, then the party when nothing else links it and it
// has no levy; "dissocier " drops the party's links to numCpt and keeps the party.
void RemoveInterv(const IntervRow& row, qint32 numCpt, const QString& verb);

} // namespace kvb
