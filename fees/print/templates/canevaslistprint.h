// The list of the templates of one tariff, or of the projects grouped by reference: each file
// by name; for a project its reference, date and object with its client, or, to those who may
// see them, its amounts split into treasury, emoluments, disbursements and VAT, its total and
// its CRPCEN base, summed by reference ("TOTAUX - REF : ...") and overall ("TOTAUX GENERAUX").
// Each reference starts a new page; more than 60 rows continue on a new page.
#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QString>

namespace kvb {

// What the list prints of one file, read once.
struct CanevasListEntry {
    QString name; // without its extension
    QDateTime modified; // read only when the list shows it (without amounts)
    QString ref, date, objet, taxeren;
    qint32 numcli = 0;
    // treasury, emoluments, disbursements, VAT, total, CRPCEN base
    double amounts[6] = {};
};

struct CanevasListRequest {
    bool projects = false;
    QString folder;   // the projects folder, or the templates folder of the tariff chosen
    QString subtitle; // the templates' "Tarif ..."; the projects' come from their reference
    QString month;    // the projects' "A taxer en" filter, "MM/YYYY" or ""
    bool amounts = false;
};

// Amounts are shown on the main post, to a user with the reconciliation right, or of profile 4.
bool ProjectListShowsAmounts();

// The files of the request's folder, in name order.
QStringList CanevasListNames(const CanevasListRequest& request);
// Those files as the list prints them (a template by its name alone), each read once: a
// project's header keys, its line totals by account and its CRPCEN base.
QList<CanevasListEntry> ReadCanevasList(const CanevasListRequest& request, const QStringList& names);

// Draws the list into the open job; true when a page was printed.
bool DrawCanevasList(const CanevasListRequest& request, const QList<CanevasListEntry>& entries);

// The list after the print dialog: nothing (not even the dialog) when the folder holds no file of
// its kind. False when nothing was printed.
bool PrintCanevasList(const CanevasListRequest& request);

} // namespace kvb
