// The print run of a fee note's prints tab ("Imprimer"): the save it needs first, then one job of
// the statements per copy, the chosen invoices and credit notes (duplicates once printed), the
// summary, the client's account statement or edition, the accompanying letter and the page of
// the costs' chart. The window passes in its save, its letter and the chart drawing.
#pragma once

#include "fees/note/feenote.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace kvb {

// The options of the prints tab.
struct FeeNotePrintOptions {
    bool accountEdition = false;   // "Edition du compte"
    bool letter = false;           // "Courrier d'accompagnement"
    bool provisional = false;      // "Décompte provisoire"
    bool definitive = false;       // "Décompte définitif"
    bool summary = false;          // "Décompte résumé"
    bool chart = false;            // "Ventilation graphique des frais"
    bool accountStatement = false; // "Relevé du compte client"
    int copies = 1;                // "Nombre d'exemplaire(s)"
    QStringList invoiceItems;      // List2: "F00012 (15/03/2022)", item 0 "Tous les duplicatas" when there
    QList<int> selectedInvoices;   // List2's selected rows
};

// The note as the print names it.
struct FeeNotePrintNote {
    qint32 num = 0;    // TAXE.NUM, 0 before the first save
    qint32 client = 0; // CPT.NUM
    QString number;    // NTAXE
    QString object;
    QString description;
};

// What the window lends the run.
struct FeeNotePrintWindow {
    std::function<bool()> save;                               // SaveCalculs with the window's fields
    std::function<void()> printLetter;                        // the letter window prints the note's letter
    std::function<QString(const QString& chartData)> drawPie; // the chart picture's path, "" when none
};

enum class FeePrintOutcome {
    Stopped,   // a question or the article alert stopped it: the window applies no state
    Cancelled, // the print dialog or the confirmation was cancelled
    Done,      // the job went out (or held nothing)
};

// settled: bTermine, set when the definitive statement settles the note; fromSave: run by
// "Enregistrer" with a statement ticked, the save question is not asked.
FeePrintOutcome ImprimeTaxe(FeeNote& note, FeeNotePrintNote& ids, bool& settled, bool fromSave, const FeeNotePrintOptions& options,
                            const FeeNotePrintWindow& window);

// The chart's data: each kind of cost with a positive total as "name=amount", joined by the
// character of code 1; "" when the note's total is not positive.
QString FeeCostChartData(const FeeNote& note);

} // namespace kvb
