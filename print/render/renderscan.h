// The two reading modes that walk a job without printing it, for the bank reconciliation report
// whose pages carry a table "ECRITURES POINTEES": the scan adds up the pointed entries by
// reference, the extraction pulls the table's lines out as text.
#pragma once

#include "print/job/format/printjobrecord.h"

#include <QString>

namespace kvb {

struct PointedEntriesState {
    bool ScanMode = false;
    bool ExtractMode = false;
    // "/<reference>=<amount>" CR LF "/" for each reference met; the caller empties both first.
    QString ScanRefList;
    double ScanTotal = 0;
};

PointedEntriesState& PointedEntries();

// The rules of one page: created per page, fed every record in order.
class PointedEntriesPage {
public:
    void feed(const PrintJobRecord& record);
    // The lines extracted from the page, each ended by CR LF.
    const QString& extracted() const { return extracted_; }

private:
    void extract(const PrintJobRecord& record);
    void scan(const PrintJobRecord& record);

    bool extractStarted_ = false;
    bool scanStarted_ = false;
    QString cells_[7];
    QString extracted_;
    double amount_ = 0;
};

// Every page of the job in scan mode: fills ScanRefList and ScanTotal.
void ScanPrintJobPointedEntries(); // tests alone: road missing: the scan of pointed entries in a job

// Every page of the job in extraction mode; the lines of all pages in page order.
QString ExtractPrintJobPointedLines();

} // namespace kvb
