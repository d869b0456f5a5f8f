// The facsimile of a land-registry e-invoice laid out in the current print job: logos, offices,
// references, formalities and extensions, totals, transfers and the data-protection notice on a
// grid of 17-unit lines, a page broken past line 56.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace kvb {

// A piece text cut for its column: up to 28 characters one line; up to 55 two (27 and the rest);
// longer three (27, 27 and all the rest).
QStringList InvoicePieceLines(const QString& piece);

// A transfer label: up to 31 characters one line; longer, its first 30 then the rest without its
// leading blanks.
QStringList InvoiceTransferLabelLines(const QString& label);

// "CONSERVATION DES HYPOTHEQUES" before 2013, "SERVICES DE LA PUBLICITE FONCIERE" from then on.
QString InvoiceOfficeTitle(const QDate& date);

// imprimeFacture: the invoice of that file laid out from the current page on (the job open and a
// page begun); the pages it adds are begun and ended here. False when the file cannot be read.
bool ImprimeFacture(const QString& path);

// The invoices in one job titled "Facture", each starting a page, after the print dialog: false
// when it was cancelled (nothing printed) or no invoice could be read.
bool PrintInvoices(const QStringList& paths);

} // namespace kvb
