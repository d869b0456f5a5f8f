// The lines of the account reports on the page: the normal or the dense closing-archive mode
// (font, line height, left margin, table width), line tops, boxes of text and of amounts, rules,
// and the count text of their totals lines.
#pragma once

#include "print/job/format/printjobrecord.h"
#include "print/layout/reportheader.h"
#include "reports/selection/periodfigures.h"

#include <QString>
#include <functional>
#include <optional>

namespace kvb {

// A column's left and right edges.
struct ReportBox {
    int x1 = 0, x2 = 0;
};

struct ReportGrid {
    qint16 fontSize = 8;
    int lineHeight = 14;
    int left = 10;
    int width = 725;

    // The dense layout while the closing prints are archived.
    bool compact = false;

    // The page header's texts from the year, read on the report's first page.
    mutable std::optional<ReportHeaderTexts> headerTexts;

    int Right() const { return left + width; }
    int Top(int line) const { return 96 + line * lineHeight; }

    void Font(bool bold, bool underline = false) const;
    void Text(int x1, int x2, int line, const QString& text, qint32 align) const;
    // The amount written with the amount format, right-aligned; nothing when it is below 0.01.
    void Amount(int x1, int x2, int line, double amount) const;
    // A rule across x1..x2, offset units above the line's top.
    void Rule(int x1, int x2, int line, int offset) const;
};

// Debit, credit, debit balances and credit balances of a group of accounts, rounded as they add.
struct ReportFour {
    double debit = 0, credit = 0, debitBalances = 0, creditBalances = 0;

    void AddMoves(double debitAmount, double creditAmount);
    // A balance of -0.01 or less adds to the debit balances, of 0.01 or more to the credit ones.
    void AddBalance(double balance);
};

// The progress window of a run, when the program has one: "Préparation des données..." with the
// share of accounts done and the page, and its "Annuler".
class ReportProgress {
public:
    // separator: what stands between the label and the share; shareFormat: the format of the share
    // as a number of hundredths, which " %" follows (a format of its own with "%" would show it twice).
    ReportProgress(const QString& caption, const QString& separator, const QString& shareFormat);
    // Shows where the run is; false once the user asked to stop.
    bool Step(int done, int count, int page);
    // The user asked to stop, whatever run showed the window.
    static bool Stopped();
    // The window goes when the report is done.
    static void Unload();

private:
    QString separator_, format_;
};

// Walks the accounts of the query cpt from its first: the progress shown and polled (page: the
// run's page counter as it goes), the interface let breathe, and each account handed to visit with
// its outside sums and period balance; visit answers false to end the walk. False when the user stopped.
bool WalkReportAccounts(platform::db::Recordset& cpt, const PeriodSums& sums, ReportProgress& progress, const qint16& page,
                        const std::function<bool(const ReportAccount&, const OutsideSums&, double)>& visit);

// One run per chosen reference ("/"-joined; once without any), until a run answers false; then the
// progress window goes and the archive document ends. False when a run stopped.
bool RunPerReference(const QString& references, const std::function<bool(const QString&)>& run);

// Begins the next page of a run with its header: the job is opened through onFirstPage before the
// call's very first page (jobStarted tells), a run's first page (page 0) begins its archive document.
void BeginReportPage(const ReportGrid& grid, const QString& title, const QString& subtitle, qint16& page,
                     bool& jobStarted, const std::function<void(const QString&)>& onFirstPage);

// The grid of the current mode (ArchiveCaptureMode selects the dense one).
ReportGrid ReportGridFor(qint16 normalSize, int normalHeight, int compactHeight);

// " 3 CPTES (1 D. + 1 C. + 1 S.)": printed accounts, debit-balance, credit-balance, the others.
QString ReportCountText(int accounts, int debitAccounts, int creditAccounts);

} // namespace kvb
