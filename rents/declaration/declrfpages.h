// The pages of one owner's land-income aid, drawn into the print job the driver holds open: the
// form sheets with their works page and tenants annex, then the detail of operations.
#pragma once

#include "rents/declaration/calculdeclrf.h"
#include "rents/declaration/declrfformlines.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kvb {

// What a print run shares between its owners.
struct DeclRfPrintRun {
    int year = 0;
    bool farm = false;
    bool detailed = false;
    // The template's lines; empty without a readable template (no form pages then).
    std::vector<DeclRfFormLine> form;
    // The detail's section titles of rubrics 0 to 50.
    QStringList titles;
    // AnomaliesDeclRF: lines ended by CR LF.
    QString anomalies;
};

// The template of the data folder read for a run of that year.
DeclRfPrintRun PrepareDeclRfPrintRun(int year, bool farm, bool detailed);

// The owner's heading texts, read from its account row.
struct DeclRfOwnerTexts {
    QString anomaly; // account code + " " + LIB
    QString line;    // JFC_NOM, with " - TVA : " and the VAT number when it has one
    QString vat;
};
DeclRfOwnerTexts ReadDeclRfOwner(qint32 owner);

// The number of folios of an owner having that many columns, and the folio of a sheet's page.
int DeclRfFolioCount(int columns);

// PrintFormulaireDeclRF: the owner's sheets (when the template was read), then its detail when asked.
void PrintFormulaireDeclRF(const DeclRfOwnerRun& owner, DeclRfPrintRun& run);

// PrintDetailDeclRF: a page (or more) per column with detailed rows.
void PrintDetailDeclRF(const DeclRfOwnerRun& owner, DeclRfPrintRun& run);

// The code group of the detail an entry's amount joins: "L05" in "Lxx", "FB" split into
// "FB reçus" and "FB payés" by its direction.
QString DeclRfCodeGroup(const QString& code, double amount);

// The adjustment lines of a section print with the return's sign: those of lines 221 to 229 but
// the deduction (228) come negated.
bool DeclRfNegatesAdjustments(const QString& title);

// The expense rubrics whose negative amount is an anomaly, with the return line each fills; 0 for the others.
int DeclRfExpenseLine(int rubric);

} // namespace kvb
