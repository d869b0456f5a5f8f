// The reconciliation statement ("état de rapprochement") of the journal under reconciliation:
// the pieces pointed, then those left to point with the bank and accounting balances they lead
// to; or (type 3) the inspection snapshot completed with the pointing dates given since. The
// column edges and the subtitle "ECRITURES POINTEES" are read back from archived jobs: they are
// part of the archived format.
#pragma once

#include "reconciliation/pointing/pointingsession.h"

namespace kvb {

class ProgressWindow;

struct ReconciliationPrintInput {
    QString caption;     // the window's caption
    QString journalCode; // sJl
    QDate limitDate;     // lDateLim
    double accountingBalance = 0;
    double bankBalance = 0;
    PointingQuery lines;              // the list shown (Data1)
    QHash<QString, double> pieceTotals; // Data2
    QString sortSuffix;               // " - par PIECE" or " - par DATE"
    bool validating = false;          // the end of the reconciliation prints, without any dialog
};

// Edition types: 1 usual, 2 usual after saving the inspection snapshot, 3 the snapshot completed.
enum class ReconciliationEdition { Usual = 1, UsualWithSnapshot = 2, Snapshot = 3 };

// The "Imprimer" button and the end's print. Unless validating: the edition dialog, the print
// dialog, and for type 2 the snapshot saved (its replacement asked first); the job is then closed
// and sent out. When validating the usual statement goes into the job already open, left open.
// False when something was cancelled (nothing printed, nothing saved).
bool PrintReconciliationStatement(const ReconciliationPrintInput& input);

// The pages of one edition written into the current job (one open already or a new one). With a
// progress window, its "Annuler" ends the rows; false then (the pages are not whole).
bool WriteReconciliationPages(const ReconciliationPrintInput& input, ReconciliationEdition edition, const QString& title,
                              ProgressWindow* progress = nullptr);

// The franc-to-euro switch-over: the usual statement twice into the open job, subtitled "Dernier
// ajustement bancaire avant basculement en FRF", then "... EUR" with every amount divided by the
// euro rate and the conversion gap to post after the switch-over.
void WriteSwitchOverReconciliationPages(const ReconciliationPrintInput& input, const QString& title, double euroRate);

} // namespace kvb
