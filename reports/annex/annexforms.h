// The pages of the annex forms that are not account statements: the CRPCEN declaration over its
// scanned pictures, the Perval invoice's rows spread over its pages, and the balance check that
// can refuse the CSN annual form.
#pragma once

#include "platform/db/files/database.h"

#include <QList>
#include <QString>

#include <functional>

namespace kvb {

// One page of a document: a picture drawn across the page (the scanned form), then a layout file
// of "Anx\" over it; either may be empty. prepare, when set, fills the page's values first.
struct AnnexPage {
    QString picture;
    QString layout;
    std::function<void()> prepare;
};

// The CRPCEN declaration's pages, the Alsace-Moselle form or the general one.
QList<AnnexPage> CrpcenPages(bool alsaceMoselle);

struct PervalRow {
    QString repertory;
    QString date;
    QString description;
};

// The rows of the invoice numbered invoiceNo, by repertory number and date.
QList<PervalRow> PervalRowsOf(const QString& invoiceNo, platform::db::Database database);

// The rows by page: 8 on the first, 14 on each middle page while more than 2 are left, the rest
// (at most 2, possibly none) on the last. No row: no page.
QList<QList<PervalRow>> PervalPagesOf(const QList<PervalRow>& rows);

// The Perval invoice's pages, each filling the folio and the rows of the page before it is drawn.
QList<AnnexPage> PervalInvoicePages(const QList<PervalRow>& rows);

// The CSN form is refused when its assets and liabilities (values 900 and 220) differ by a cent
// or more: the refusal is said and true is returned.
bool CsnBalanceRefused();

} // namespace kvb
