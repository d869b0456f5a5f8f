// What one "Report des taxes" run works on: the invoiced fee lines above the high-water mark
// (parameter 32) up to the bound fixed when the run starts, their notes with their clients, and
// the accounts the lines name. Read once, so that the passes and the prints see the same lines.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

namespace kvb {

struct FeeReportLine {
    qint32 num = 0;
    qint32 note = 0; // NUMJTX
    QString invoice; // NUMFAC
    QString account; // CPT
    QString label;   // LIB
    double amount = 0;
    QString tariff;  // STAT
    int pasReport = 0;
};

struct FeeReportNote {
    QString number; // NTAXE
    platform::Variant date;
    QString object;
    bool settled = false;
    qint32 numLf = 0;
    qint32 client = 0; // CPT.NUM of the client account, 0 when the account is gone
    QString clientNcpt;
    QString clientClass;
    QString clientTitle;
};

struct FeeReportAccount {
    qint32 num = 0;
    QString classe;
    bool letterCheque = false; // IMPRLC
};

struct FeeReportRun {
    qint32 mark = 0;  // parameter 32 when the run started
    qint32 bound = 0; // the last invoiced line when the run started, 0 when none
    std::vector<FeeReportLine> lines;          // every invoiced line of the interval, in NUM order
    QHash<qint32, FeeReportNote> notes;        // by TAXE.NUM
    QHash<QString, FeeReportAccount> general;  // general accounts named by the lines, by NCPT
    QHash<QString, QString> titles;            // every NCPT named by the lines that exists, in any class: its LIB
    QString accountingDate;                    // parameter 2, "DD/MM/YYYY"
};

// The account of a line read as a number lies in classes 1 to maxClass ("1" and zeros up to
// maxClass and nines, over the account's length).
bool FeeAccountInClasses(const QString& account, int maxClass);

// A line the run carries into the accounts: PASREPORT 0.
bool FeeLineToPost(const FeeReportLine& line);

// The bound, read under lock record 5 (waited for); false when the lock was not taken.
bool FeeReportBound(FeeReportRun& run);

// Reads the lines of the interval, their notes and the accounts they name.
void LoadFeeReportRun(FeeReportRun& run);

// The account check over the lines to post of classes 1 to 7: the first account that exists in
// no class. progress(done, total) answers false to stop the check.
struct FeeAccountCheck {
    bool stopped = false;
    QString missing; // "" when every account exists
};
FeeAccountCheck CheckFeeAccounts(const FeeReportRun& run, const std::function<bool(int done, int total)>& progress);

// The note's date as the labels write it: "DD.MM.YYYY", or the field as it stands.
QString FeeNoteDateText(const platform::Variant& date);

} // namespace kvb
