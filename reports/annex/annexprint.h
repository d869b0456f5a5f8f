// An annex document computed and printed into the job its caller has opened: the dashboards
// ("1144", "TDB", "TDB_2011"), the working-capital analysis "2233", the balance sheet "6677", the
// income statement "RESULTAT" and the balance-sheet annex "8899", each page a layout file of the
// data folder's "Anx\", with their balance checks; and the forms: the CSN annual form "CSN", the
// CRPCEN declaration, the consignation form "CONSI", the Perval invoice "PERVALF" and credit note
// "PERVALA".
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// The document's title: a dashboard's is title when not empty, else "TABLEAU DE BORD" with its
// qualifier and " AU " + date.
QString AnnexTitle(const QString& code, const QString& date, const QString& title, platform::db::Database database);

// Computes the document at date (ComputeAnnexe) and, unless quiet or compute-only, prints its pages.
// database Nothing: the open database. False when the formula file is missing or the work was
// stopped; nothing is printed then. The CSN form is refused (False) when its balance sheet does
// not balance; mode -1 only computes and checks it. Mode 1 is the dashboards' export: computed,
// they write the exchange file TdbExchangeFile names (the complementary page's keys, then
// WriteCsnStatFile's) and print nothing.
bool CalcAnnexe(const QString& code, const QString& date, const QString& title, qint16 mode,
                platform::db::Database database = {});

// What the last "TDB_2011" dashboard printed leaves behind: the job's page number of its first page
// (the alert mail attaches it) and its line C (value 139) rounded to the cent, which the daily
// closing records.
qint16& TdbFirstPage();
double& TdbAlertLineC();

} // namespace kvb
