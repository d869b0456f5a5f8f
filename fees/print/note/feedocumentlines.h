// What one fee document shows, read from the note, its client account and its lines, before any
// drawing: the working values of the statement and invoice print.
#pragma once

#include "platform/db/recordset/recordset.h"
#include "print/job/hooks/feeinvoiceselector.h"

#include <QList>
#include <QString>
#include <optional>

namespace kvb {

// One fee line of the document: its definition row, completed by the invoiced rows of the
// document.
struct FeeDocumentEntry {
    QString account;
    QString label;
    QString base;
    QString series;
    QString stat;
    QString price;
    double amount = 0; // signed, rounded to the cent; 0 prints empty
    int uniqueId = 0;
    int category = 0; // 1 treasury, 2 disbursements, 3 emoluments, 4 honoraria, 5 VAT
    bool direct = false; // not a general account of eight digits, nor an X/Y account

    bool HasAmount() const { return amount >= 0.01 || amount <= -0.01; }
};

struct FeeDocumentData {
    platform::db::Recordset note;    // the TAXE row
    platform::db::Recordset account; // its CPT row
    FeeInvoiceSelector invoice;
    int sign = 1;             // -1 for a fellow office's proposal
    bool notaryAccount = false;
    bool collectiveAccount = false;
    int rowsPerPage = 28;
    bool newTariff = false;
    int millesime = 0;
    QString deedDate;       // DD/MM/YYYY, or "" when not a date
    QString deedDateDotted; // DD.MM.YYYY, or the field as stored
    QList<FeeDocumentEntry> entries; // definition rows in reading order
    QString invoiceList;
    QString creditNoteList;
    QString invoiceDate; // DD.MM.YYYY of the last invoiced row read

    bool IsStatement() const { return invoice.IsStatement(); }
    bool IsCreditNote() const { return invoice.number.startsWith(u'A'); }
    // Amounts shown on an invoice count the other way on a credit note.
    double Shown(double amount) const { return IsCreditNote() ? -amount : amount; }
};

// The document's data; none when the note or its account does not exist.
std::optional<FeeDocumentData> LoadFeeDocument(qint32 noteNum, const FeeInvoiceSelector& invoice);

// A base as a number, from its printed form ("1 234,56") or a sum written with a point; 0 for a
// "TOT" base or a text that is no number.
double FeeDocumentBaseValue(const QString& base);

// "TVA" of a price made the note's VAT variable: "TVAR" (ITYPETVA 1), "TVAI" (2), else "TVA".
QString FeeDocumentVatPrice(const QString& price, int vatType);

} // namespace kvb
