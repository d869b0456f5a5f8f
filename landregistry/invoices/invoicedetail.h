// The detail of a land-registry e-invoice: one row per formality, then one per extension, with
// the labels and amounts present (neither empty nor "0.00"), the wage labels following the
// invoice's date (CSI from 1 January 2013).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace kvb {

struct InvoiceDetailRow {
    bool extension = false;
    QString piece;          // libelle-piece
    QString deedDate;       // date-redaction-acte as a short date, "" when not a date
    QString reference;      // ref-depot (a formality), the block's first annee/code/sequence (an extension)
    QString filing;         // a formality's ref-depot, an extension's ref-depot sub-block (the print's)
    QString bundle;         // a formality's ref-enliassement
    QString liquidationDate; // date-liquidation as a short date, "" when not a date
    QStringList labels;
    QStringList amounts; // the texts of the file (decimal point), each with its label
};

// The rows of a decoded invoice; labelDate chooses the wage or CSI labels.
std::vector<InvoiceDetailRow> ReadInvoiceDetail(const QString& text, const QDate& labelDate);

// The screen's detail cells of a row: Pièce, Référence, Date, Détail liquidation, Montant.
QStringList InvoiceDetailCells(const InvoiceDetailRow& row);

} // namespace kvb
