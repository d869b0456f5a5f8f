// The page grid shared by the daily closing prints: the standard and the dense (closing-archive)
// layout sets, line tops, columns and total lines, and the run context every document of one
// closing print writes through (title, job opened on the first line, page headers).
#pragma once

#include "platform/db/files/database.h"
#include "print/layout/reportheader.h"

#include <QString>
#include <memory>
#include <vector>

namespace kvb {

class ReportProgress;

// A field of the current row as text ("" for Null).
QString ClosingField(const platform::db::Recordset& rs, const QString& field);

struct ClosingLayout {
    qint16 fontSize = 8;
    int lineHeight = 14;
    int pageLimit = 56;
    int left = 10;
    int topOffset = 10;
    int entryWidth = 37;
    int dateWidth = 55;
    int codeWidth = 65;
    int pieceWidth = 55;
    int labelWidth = 238;
    int amountWidth = 85;
    int sideNameWidth = 200;
    int ruleWidth = 725;

    int Top(int line) const { return topOffset + line * lineHeight + 100; }
    int RuleRight() const { return left + ruleWidth; }
    void Font(bool bold) const;
    // Left-aligned unless align says otherwise; nothing for an empty text.
    void Text(int x1, int x2, int line, const QString& text, qint32 align) const;
    // The amount with the amount format, right-aligned; zero included.
    void Amount(int x1, int x2, int line, double amount) const;
    // The amount only when it is 0.01 or more away from 0.
    void AmountIfAny(int x1, int x2, int line, double amount) const;
    // The two rules of a total line over x1..x2, 5 and 7 units above the line's top.
    void TotalRules(int x1, int x2, int line) const;
    void Rule(int x1, int x2, int y) const;
};

// Dense when the closing prints are archived (archive capture mode).
ClosingLayout ClosingLayoutFor(bool dense);

// A journal: a CPT row of TYPE 2.
struct ClosingJournal {
    qint32 num = 0;
    QString jl, ncpt, lib;
    int Numjrl() const { return jl.toInt(); }
};

// The journals in JL order.
std::vector<ClosingJournal> ReadClosingJournals(platform::db::Database db);
// The journal whose JL is numjrl written with two digits, nullptr when none.
const ClosingJournal* FindClosingJournal(const std::vector<ClosingJournal>& journals, int numjrl);

// One run of the closing prints: what its documents share.
class ClosingRun {
public:
    // journals: those of the database, as ReadClosingJournals gives them.
    ClosingRun(platform::db::Database db, const QString& title, bool callerJob, bool foreignDb,
               std::vector<ClosingJournal> journals);

    platform::db::Database Db() const { return db_; }
    const ClosingLayout& Layout() const { return layout_; }
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }
    const std::vector<ClosingJournal>& Journals() const { return journals_; }
    // Opens the job with the title before the first line of any document (not when the caller
    // opened it).
    void EnsureJob();
    bool JobOpened() const { return jobOpened_; }
    // New page of a document: page moves on by one, then the page header with the subtitle.
    void BeginPage(const QString& subtitle, qint16& page);
    // The user asked to stop in the progress window.
    bool Stopped() const;
    // Shows where a document is (rows done of count, its page); false once the user asked to stop.
    bool Step(int done, int count, qint16 page) const;
    // The same with a text of its own followed by the share done.
    bool StepText(const QString& text, int done, int count) const;

private:
    platform::db::Database db_;
    QString title_;
    bool callerJob_;
    bool jobOpened_ = false;
    ClosingLayout layout_;
    std::vector<ClosingJournal> journals_;
    ReportHeaderTexts header_;
    std::shared_ptr<ReportProgress> progress_;
};

// Sum of the signed amounts rounded after each addition.
double ClosingAdd(double total, double amount);

} // namespace kvb
