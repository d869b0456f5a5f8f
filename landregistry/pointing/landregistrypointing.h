// The pointing of a land-registry account against the registry's statement, without its window:
// the account's entries still to point (the base filter leaves out those marked " *" by an
// earlier statement, the "R*" ones and those before DERNLC), the scratch row of each pointed
// entry (HYPOTMP: the statement's amount MT, the entry's own ORI and the regularisation REGUL),
// the totals, and the finishing of a statement, which marks and dates the pointed entries.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <vector>

namespace kvb {

struct PointingEntry {
    qint32 num = 0;
    QDate date;
    qint32 noEcr = 0;
    qint32 journal = 0; // NUMJRL
    QString piece;
    QString label;
    double amount = 0; // in the books' currency
    double statement = 0; // HYPOTMP.MT, 0 when none
    double regul = 0;      // HYPOTMP.REGUL, 0 when none
    bool pointed() const;
};

// One row of totals: Débit, Crédit and Solde (Crédit − Débit).
struct PointingTotalsRow {
    double debit = 0;
    double credit = 0;
    double balance() const { return credit - debit; }
};

struct PointingTotals {
    PointingTotalsRow compta; // "En comptabilité"
    PointingTotalsRow reel;   // (A) "Réel hypo au …"
    PointingTotalsRow regul;  // (B) "Régularisations à passer"
    PointingTotalsRow reste;  // (C) "Ecritures restant à pointer"
    double diff = 0;          // "Total (A - B + C)"
};

// The search level: 3 amount and label, 2 label only, 1 amount only, 0 neither.
struct PointingSearch {
    bool amountActive = false;
    double amount = 0;
    QString label;
    int level = 3;
};

class LandRegistryPointing {
public:
    // Loads the general account ncpt: false when none. Without a pointing in progress (NOMIMP
    // empty) its scratch rows are dropped. dateLimit, when valid, leaves out later entries.
    bool Load(const QString& ncpt, const QDate& dateLimit);

    // The entries of the account under the base filter, the search and the date limit, in the
    // order DATE, NOECR, NUM.
    std::vector<PointingEntry> Entries(const PointingSearch& search) const;

    // Writes the scratch row of entry num: statement amount; when unpointing, ORI and REGUL 0.
    void PointeLigne(qint32 num, double statement, double entryAmount, bool unpoint);

    // Closes the regularisation carried by entry num: MT = ORI, REGUL = 0.
    void CloseRegul(qint32 num);

    PointingTotals Totals() const;

    // The rows with a regularisation to pass: entry NUM and REGUL.
    std::vector<std::pair<qint32, double>> PendingReguls() const;

    // Candidates for a regularisation of amount: exact amount (converted for the other currency),
    // neither carrying a pending regularisation nor, when excludeFinished, pointed for its own
    // amount; the most recent first.
    std::vector<PointingEntry> ReguleCandidates(double amount, bool excludeFinished) const;

    // True when some scratch row has a statement amount.
    bool HasPointed() const;

    // Finishes the statement in one transaction: the pointed entries (and those of amount 0)
    // marked " - " + date + " *" and dated DTPT2, the scratch rows dropped, NOMIMP emptied. The
    // error's text, "" when done; on failure nothing is changed.
    QString Finish(const QString& statementDate);

    // Leaves the pointing in progress: NOMIMP keeps the statement date (empty: nothing to finish).
    void KeepInProgress(const QString& statementDate);

    qint32 num() const { return num_; }
    const QString& ncpt() const { return ncpt_; }
    const QString& caption() const { return caption_; }
    // The entry's amount in the books' currency: a line in the other currency (as the balance
    // service tells it, after the switch-over) is converted at the rate and rounded.
    static double BookAmount(double mt, bool otherCurrency);

private:
    QString baseFilter(QList<platform::Variant>& parameters) const;
    double sumEntries(const QString& condition, const QList<platform::Variant>& parameters) const;
    // The account's scratch rows by entry NUM: their MT and REGUL, read in one query.
    QHash<qint32, std::pair<double, double>> scratchRows() const;

    qint32 num_ = 0;
    QString ncpt_;
    QString caption_;
    QDate firstDate_; // DERNLC
    QDate dateLimit_;
    PointingTotalsRow compta_;
};

} // namespace kvb
