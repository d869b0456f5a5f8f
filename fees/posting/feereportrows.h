// The entry rows of one "Report des taxes" run, kept in memory for that run alone (two runs on
// two workstations never mix their rows). On the client's side each invoice of a note gives a
// heading and one line per fee line; on the side of the fee accounts the lines are gathered by
// account and sign for the whole run (centralised), per note (detailed), or kept one by one
// (mortgage and supplier accounts paid by letter-cheque); then the CRPCEN contribution.
#pragma once

#include "fees/posting/feereportrun.h"

#include <QHash>
#include <QString>
#include <functional>
#include <tuple>
#include <vector>

namespace kvb {

struct FeeReportRow {
    qint32 num = 0;  // order of writing, ascending
    QString ncpt;    // account number as shown
    qint32 cptNum = 0;
    QString classe;  // "" for a general account
    // "F" + number as is; a credit note "A…" as "G…", so that it sorts after the invoices; "H…"
    // no voucher: "H00000" centralised, "H" + the note on five digits for an invoice "F00000",
    // "HZZZZZ" the CRPCEN rows.
    QString piece;
    QString label;   // LIBN
    double mt = 0;   // signed, credit positive
    qint32 note = 0;
    qint32 numLf = 0;
};

// The account of a row as it stands when the rows are printed or posted.
struct FeeRowAccount {
    QString code;  // GetCptCode
    QString title; // LIB
    QString classe;
    qint16 relance = 0;
};

// The accounts the rows name that still exist, by CPT.NUM.
QHash<qint32, FeeRowAccount> FeeRowAccounts(const std::vector<FeeReportRow>& rows);

// The voucher as posted and printed: "G" back to "A", nothing for "H…".
QString FeeReportVoucher(const QString& piece);

// What the client side posts: invoice, client (CPT.NUM) and note of the lines to post of classes
// 1 to 9 and of the settle markers, whose note has a client, in ascending invoice. None: nothing
// to post.
using FeeReportGroup = std::tuple<QString, qint32, qint32>;
std::vector<FeeReportGroup> FeeReportGroups(const FeeReportRun& run);

// The client pass over the groups and the revenue pass, in their order (parameter 22: 1
// detailed, else centralised); reportNumber names the centralised rows ("REPORT N° n DU …").
// progress(pass, done, total) answers false to stop: the answer is then false, the rows left
// incomplete.
bool BuildFeeReportRows(const FeeReportRun& run, const std::vector<FeeReportGroup>& groups, bool detailed,
                        qint32 reportNumber, std::vector<FeeReportRow>& rows,
                        const std::function<bool(int pass, int done, int total)>& progress);

// Sorts the rows as they are printed and posted.
void SortFeeReportRows(std::vector<FeeReportRow>& rows, bool detailed);

// The CRPCEN contribution on the rows (base over the general accounts of the CRPCEN roots, rate
// "CRP" at the accounting date): two rows on the accounts of parameters 29 and 30, appended.
// When a levy is due and no general account answers to one of those parameters, nothing is
// appended and the account is given back, as the refusal names it ("" otherwise): the run must
// not post without its levy.
QString PostCrpcenContribution(std::vector<FeeReportRow>& rows, const QString& accountingDate);

} // namespace kvb
