// The invoice book: every invoice and credit note issued from the fee notes, newest first,
// optionally between two invoicing dates, and their duplicates printed through the fee
// statement and invoice print.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kvb {

// One listed invoice: one number, invoicing date and note.
struct InvoiceBookRow {
    QString number;
    QDate date; // null when the rows carry no date
    qint32 note = 0;
};

// The invoicing dates the list is limited to; a bound not given limits nothing.
struct InvoiceBookLimits {
    std::optional<QDate> from;
    std::optional<QDate> to;
};

// The list, without the "F00000" rows, nor, once the office works in euros, the invoices of the
// franc period.
QList<InvoiceBookRow> LoadInvoiceBook(const InvoiceBookLimits& limits);

// The "Compte" and "Taxe" columns of a row: the client's code and title, the note's number and
// object; both empty when the note or its account is gone.
struct InvoiceBookNote {
    QString account;
    QString feeNote;
};
InvoiceBookNote InvoiceBookNoteOf(qint32 note);

// "15 facture(s) et/ou note(s) de crédit" preceded by a blank; empty for an empty list.
QString InvoiceBookCaption(qsizetype rows);

// The duplicate of one row, its rows of that date only, after the print dialog. False when the
// dialog was cancelled.
bool PrintInvoiceBookDuplicate(const InvoiceBookRow& row);

// The duplicate of one row, its rows of that date only, shown at once in the preview (the document
// a posted entry line offers). Nothing goes out when the progress window was stopped.
void PreviewInvoiceBookDuplicate(const InvoiceBookRow& row);

// The duplicates of every row, each with all the rows of its number, one document per page,
// after the print dialog; the progress window may stop them, and nothing goes out then. False
// when the list is empty, the dialog was cancelled or the run stopped.
bool PrintInvoiceBookDuplicates(const QList<InvoiceBookRow>& rows);

} // namespace kvb
