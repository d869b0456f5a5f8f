// A fee note held without widgets: the state of its computation and its lines, each a row of 17
// text columns as the fee grid shows them. Rows are numbered from 1, as in the grid whose row 0 is
// the header. The formulas of its lines read their sums over the other lines through it.
#pragma once

#include "core/records/feenotes/feeformula.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace kvb {

// The columns of a fee line, in the grid's order.
enum class FeeCol : int {
    Num = 0,   // "*": the line number, two digits
    Compte,    // fee account; a final "N" marks a line never invoiced
    Nature,    // label
    Qte,       // "Qté/Assiette": quantity or base, a number or a formula
    Tarif,     // tariff reference: article code, statistics code or formality variable
    Serie,     // series (1978 decree) or article number (2016, 2020)
    Prix,      // "Coeff./Prix": coefficient or unit price
    Total,     // the line's amount
    Neuf,      // statistics of property sales
    Nego,
    Type,
    Mt,        // amount already invoiced
    Id,        // identity of the line across the note's invoices
    Qt,        // quantity or base already invoiced
    PasMod,    // "1" when the line is already (partly) invoiced
    Min,       // minimum formula
    LigneNum,  // NUM of the LIGNES_TAXE record behind the row
};
constexpr int kFeeColCount = 17;

// The grid's header texts, "*" to "LIGNES_TAXE.NUM".
QStringList FeeColumnHeaders();

// The note's VAT rate, as its combo offers it.
enum class FeeVatType { Normal = 0, Reduced = 1, Zero = 2 };

// The computation state of the note window.
struct FeeNoteHeader {
    int decreeOption = 0; // 0 automatic, 1 2016, 2 1978, 3 2020
    QString deedDate;     // "DD/MM/YYYY" or empty
    int millesime = 0;    // the tariff, from the two above (SetMillesimeTarif)
    FeeVatType vatType = FeeVatType::Normal;
    QString templateName;                    // "NOT2", "ACCNOT2", ...
    QString exitCanevas = QStringLiteral("GOTO445"); // "GOTO" + the root of the dependent lines
    int ecretStade = 0;                      // capping stage 0 to 3
    int ecretStadeInitial = 0;               // the stage the note was loaded at
    double ecretBase706 = 0;                 // the emoluments the capping weighs
    double ecretMtAjust = 0;                 // the capping's adjustment, negative when it reduces them
    QString ecretText;                       // the capping's explanation, shown under the grid
    bool ecretFait = false;                  // the capping was posted since the note was opened
    bool modif = false;                      // the note has changes to save
    bool lignesChargees = false;             // dependent lines are recomputed only when set
    bool contrePassation = false;            // the note reverses a settled one
    bool cptNotaire = false;                 // the client is a fellow office
    bool remObli = false;                    // a line's emolument falls under a reduction rule
    int numKVB = 0;                          // the client account (CPT.NUM)
    double provision = 0;                    // "Provision :"
    double soldeActuel = 0;                  // the client account's balance
    double advanceTotal = 0;                 // entries held for a later date on that account
    bool sansAlerteSolde = false;            // no debtor warning while lines are generated
    double nouveauSoldePrec = 0;             // the new balance as the last balance check saw it
};

// What the totals show (TotalGrid, TotalGridGen).
struct FeeNoteTotals {
    double total = 0;
    double proportional = 0; // 7062
    double fees = 0;         // 7064
    double formalities = 0;  // any other 7 account
    QString totalText;       // lTot
    QString tooltip;         // its breakdown
    QString generalText;     // LTotGen: |total - provision|
    QString balanceText;     // lSoldeKVB
    QString newBalanceText;  // lNSoldeKVB
    QString nextDayText;     // Label4: the balance at J+1
};

// The capping panel under the grid (MaintainPictECRET), and what the computation keeps in memory
// only: the adjustment split between the proportional and the formality emoluments, and the label
// of the line a posting adds.
struct FeeCappingPanel {
    bool visible = false;
    QString caption;
    QString tooltip;
    bool postEnabled = false; // "Ecrêter"
    bool postShown = false;
    bool postedNotice = false; // "Calcul de l'écrêtement comptabilisé !"
    double proportionalPart = 0;
    double formalityPart = 0;
    QString lineLabel;
};

// The panel that says a reduction is required (MaintainRemEmol), under the capping panel.
struct FeeReductionPanel {
    bool visible = false;
    QString message;
};

class FeeNote : public TaxeFormulaLines {
public:
    FeeNoteHeader header;
    FeeNoteTotals totals;
    FeeCappingPanel capping;
    FeeReductionPanel reduction;

    // Sets the note's tariff from its decree option and deed date.
    void SetMillesimeTarif();
    // "Calculs", or "Calculs (suivant décret du …)" once the deed date is known.
    QString ComputationTabCaption() const;

    int RowCount() const { return static_cast<int>(rows_.size()); }
    QString Cell(int row, FeeCol col) const;
    void SetCell(int row, FeeCol col, const QString& text);
    // The cell is greyed (a frozen line), as TotalGrid last set it.
    bool Greyed(int row, FeeCol col) const;
    void SetGreyed(int row, FeeCol col, bool greyed);
    // The colour class of the line's group (GetNewPos), 0 before it is placed.
    int ColourClass(int row) const;
    void SetColourClass(int row, int colourClass);

    // The row the computation works on (the grid's current row); 0 when none.
    int CurrentRow() const { return current_; }
    void SetCurrentRow(int row) { current_ = row; }

    // A blank line inserted before row (RowCount() + 1 appends); its row.
    int InsertRow(int row);
    void RemoveRow(int row);
    // No line, every group back to its first row.
    void Clear();

    // The line groups: where a line of the account goes and its colour class (1 to 5). The
    // template file name ("REMCLI.CAN") is remembered, upper-cased, for later placements.
    struct Placement {
        int row;
        int colourClass;
    };
    Placement GetNewPos(const QString& account, const QString& templateFile);
    // The template file name the last placement was given.
    const QString& TemplateFile() const { return templateFile_; }
    // The group counters replayed over the accounts of the lines, top to bottom.
    void recalculeNEXT();
    // A line removed at row: every group counter below it moves up by one.
    void LowerGroupCounters(int row);
    // Column "*" of firstRow and every row below it.
    void RenumLignes(int firstRow);
    // The identity of a new line: the highest "ID" of the lines plus 1.
    int GetUniqueID() const;

    double SumLines(Sum kind, const QString& root) const override;

private:
    struct Row {
        std::array<QString, kFeeColCount> cells;
        unsigned greyed = 0; // one bit per column
        int colourClass = 0;
    };
    Row& row(int row);
    const Row& row(int row) const;

    std::vector<Row> rows_;
    int current_ = 0;
    std::array<int, 6> groupNext_ = {1, 1, 1, 1, 1, 1};
    bool vatPlaced_ = false;
    QString templateFile_;
};

} // namespace kvb
