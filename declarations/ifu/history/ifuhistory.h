// The levy lines of a period (IFU_IMPOT joined to the beneficiary's INTERV row), the summary of
// one row per beneficiary with its sums, the period totals, and the texts of the three grids of
// the IFU history window. Each computed figure is written with the amount format and read back,
// so totals add amounts rounded to cents, as they are shown.
#pragma once

#include "declarations/ifu/history/ifuperiods.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace kvb {

class ProgressWindow;

struct IfuLevyLine {
    qint32 num = 0, numInterv = 0, numCpt = 0, ecrNoEcr = 0, contrepasse = 0;
    QDate date, ecrDate;
    QString ecrPiece, ecrLibelle, partTxt, nonResidentPays, cptClasse, cptNcpt, cptLib, intervTxt;
    double ecrMt = 0, interet = 0, assiette = 0, taux1 = 0, prel1 = 0, taux2 = 0, prel2 = 0;
    std::array<double, 5> socialComponents{};
    QString name; // the beneficiary's current name
};

// A beneficiary of the period: the row of the beneficiary grid.
struct IfuBeneficiary {
    int index = 0;           // 1-based, in the order of the first line
    qint32 numInterv = 0;
    qint32 firstLine = 0;    // IFU_IMPOT.NUM of the first line
    QString name;
    QString accounts;        // "/num/" of each account, once
    double prel1 = 0, prel2 = 0, assiette = 0;
    std::array<double, 5> socialComponents{}; // added, or subtracted on a negative base
};

// The name a beneficiary is shown under: IFU_NOM and IFU_PREN for a natural person (IFU_STATUT 0
// or empty), else IFU_RAISON.
QString IfuBeneficiaryName(const QString& statut, const QString& nom, const QString& prenom, const QString& raison);

// The lines of the period, or of one beneficiary of it (numInterv not 0): by name first in a year,
// then by entry date, entry number and line.
QList<IfuLevyLine> LoadIfuLevyLines(const IfuPeriod& period, qint32 numInterv = 0);

// The beneficiaries of the lines, in the order of their first line; the progress window, when
// given, shows the share of lines done.
QList<IfuBeneficiary> SummariseIfuBeneficiaries(const QList<IfuLevyLine>& lines, ProgressWindow* progress = nullptr);

// The 14 cells of a beneficiary row: index, "/num/", name, the accounts twice, the compulsory,
// social and total levies, the base and the five social components (amount format).
QStringList IfuBeneficiaryCells(const IfuBeneficiary& beneficiary);

// The period totals from the beneficiary rows as written: all levies, social levies, compulsory.
struct IfuPeriodTotals {
    QString all, social, compulsory;
};
IfuPeriodTotals IfuTotalsOfRows(const QList<QStringList>& rows);

// A rate as a grid shows a number: "12,8", "17,2", "0".
QString IfuRateText(double rate);

// The 23 cells of a line in the levy grid of tab 0 (detail = false) or in the beneficiary's grid
// of tab 1 (detail = true); the column captions are IfuLineCaptions.
QStringList IfuLineCells(const IfuLevyLine& line, bool detail);
QStringList IfuLineCaptions(bool detail);
// The hidden columns of those grids.
bool IfuLineColumnShown(int column, bool detail);
QStringList IfuBeneficiaryCaptions();
bool IfuBeneficiaryColumnShown(int column);

// Columns the search and the prints address.
namespace ifucol {
constexpr int NumCpt = 3;      // of the line grids
constexpr int NumInterv = 19;  // of the levy grid of tab 0
constexpr int Contrepasse = 18;
constexpr int BenefNum = 1;    // of the beneficiary grid
constexpr int BenefAccounts = 3;
} // namespace ifucol

// The six totals of a beneficiary's lines: gross interest, base, compulsory, social, both, net.
struct IfuBeneficiaryTotals {
    QString brut, base, oblig, soc, prel, net;
};
IfuBeneficiaryTotals IfuTotalsOfLines(const QList<IfuLevyLine>& lines);

// What the window shows for a period: the lines, the beneficiary rows and totals, the chosen
// beneficiary with its lines and totals.
class IfuHistory {
public:
    // FHistoIFU.init: everything rebuilt for the period, the first beneficiary chosen.
    void Load(const IfuPeriod& period, const QString& progressCaption = QString());
    // The beneficiary selection: row 0-based of the beneficiary grid; out of range chooses none.
    void SelectBeneficiary(int row);

    const IfuPeriod& Period() const { return period_; }
    const QList<IfuLevyLine>& Lines() const { return lines_; }
    const QList<IfuBeneficiary>& Beneficiaries() const { return beneficiaries_; }
    const QList<QStringList>& BeneficiaryRows() const { return rows_; }
    const IfuPeriodTotals& Totals() const { return totals_; }
    int SelectedRow() const { return selected_; }
    const QList<IfuLevyLine>& SelectedLines() const { return selectedLines_; }
    const IfuBeneficiaryTotals& SelectedTotals() const { return selectedTotals_; }

private:
    IfuPeriod period_;
    QList<IfuLevyLine> lines_;
    QList<IfuBeneficiary> beneficiaries_;
    QList<QStringList> rows_;
    IfuPeriodTotals totals_;
    int selected_ = -1;
    QList<IfuLevyLine> selectedLines_;
    IfuBeneficiaryTotals selectedTotals_;
};

} // namespace kvb
