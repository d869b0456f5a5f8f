// The list of the land-registry e-invoices: the files of the invoices folder (or of the archive
// folder) named for the interop version, one row each, the archive search, and the archiving of
// an invoice (a complete copy into the archive folder before the original is removed).
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace kvb {

// One row of the list: the mark column, then the columns 1 to 10, then the file's path.
struct InvoiceRow {
    QString mark = QStringLiteral(" ");
    QString date;        // short date, "" when not a date
    QString codeSages;   // code-sages
    QString office;      // libelle-ch
    QString title;       // libelle-facture
    QString caseNumber;  // numero-dossier
    QString reference;   // reference-dossier
    QString caseTitle;   // intitule-dossier
    QString liquidation; // montant-total-liquidation, as shown
    QString provisions;  // montant-total-provisions, as shown
    QString balance;     // solde, as shown
    QString path;
};

// The invoice's date ("date-facture"), null when it is not a date.
QDate InvoiceDate(const QString& text);

// The invoice's date for the labels and the print: its date, else today (print) or 1 January
// 2013 (screen).
bool InvoiceAfter2013(const QDate& date);

// An amount text of the file (decimal point) in the format given; "" for a text that is not a
// number (an empty one too).
QString InvoiceAmountText(const QString& amount, const QString& format);

// The same where "0.00" counts as no amount: "" for it as well.
QString InvoiceAmountCell(const QString& amount, const QString& format);
// An amount text of the file that reads as a number (decimal point).
bool InvoiceAmountIsNumber(const QString& amount);

// The header of a decoded invoice as a list row (path left empty).
InvoiceRow ReadInvoiceRow(const QString& text);

// The archive search: a date keeps the invoices of that date and those without one; another text
// keeps those whose reference begins with it (same case) or whose title contains it (any case).
// A blank search keeps every invoice.
bool InvoicePassesSearch(const InvoiceRow& row, const QString& search);

// "TELEACTES_FACTURE_" + version + "_*.xml".
QString InvoiceFilePattern(const QString& version);

// The folder listed: in archive mode the archive folder, else the manual folder when one was
// chosen, else parameter 339 through ResolveInteropPath; "" when none is set.
QString InvoiceFolder(bool archive, const QString& manualFolder);

// The archive folder: the data folder's "ARCH" through ResolveInteropPath, ending with "\".
QString InvoiceArchiveFolder();

// "Le dossier des factures dématérialisées n'est pas renseigné dans les paramètres."
QString InvoiceFolderNotSetMessage();

// The invoices of folder named for the interop version (names compared without regard to case),
// in the order the folder gives them, kept by the search in archive mode. A file that cannot be
// read, or is empty once decoded, is not listed.
std::vector<InvoiceRow> ListInvoices(const QString& folder, const QString& version, bool archive,
                                     const QString& search);

// Copies the invoice into the archive folder under its own name (replacing an archived copy),
// then removes it. The message naming the invoice when it could not be archived, "" when done;
// the original stays in place unless the copy is complete.
QString ArchiveInvoice(const QString& path, const QString& archiveFolder);

} // namespace kvb
