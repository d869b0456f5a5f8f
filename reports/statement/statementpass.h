// One pass of an account statement: the lines read for the run laid out on pages of the current
// job, first the posted lines (up to entry 800000), then the transfers still held for validation,
// with the summaries of earlier, unselected and later movements, the page subtotals carried to the
// next page, the totals and, on the statement, the balance sentence.
#pragma once

#include "reports/statement/statementamounts.h"
#include "reports/statement/statementselection.h"

namespace kvb {

class StatementPass {
public:
    // secondPass: the print after the dry run, which knows the matched cancellations.
    StatementPass(StatementData& data, bool secondPass);

    // Renders the pass into the current job and ends its last page; returns the pages begun (0:
    // nothing was written).
    int Run();

    // The page of a statement with nothing to show: the header, the column titles, the account and
    // "Aucune opération sur la période demandée.", ended.
    void EmptyPage();

private:
    struct Columns {
        int entryLeft, entryRight; // 0 width: not shown
        int dateLeft, dateRight;
        int accountLeft, accountRight;
        int pieceLeft, pieceRight;
        int labelLeft, labelRight;
        int debitLeft, debitRight;
        int creditLeft, creditRight;
        int balanceLeft, balanceRight;
    };

    void innerPass(bool pending);
    void line(StatementSource& source, const StatementLine& line, bool pending);
    void feeGroup(StatementSource& source, const StatementLine& header);
    void printLine(StatementSource& source, const StatementLine& line, double amount, bool plain, bool struck);
    void separator(const StatementLine& line);
    void remittance(const StatementLine& line);
    void remittanceTotal();

    void pageHead(bool firstPending);
    void editionHead(bool fresh, bool firstPending);
    void statementHead(bool fresh, bool firstPending);
    void columnTitles(int y) const;
    void accountBlock();
    void earlierMovements();
    void unselectedMovements(const QString& caption);
    void carryOver();
    void subtotal();
    void endInnerPass(bool pending);
    void laterMovements();
    void totals(bool pending);
    void otherCurrency();
    void columnFrames() const;
    void amountBoxes(int top, int bottom) const;

    void font(bool bold = false) const;
    void amounts(int y, double debit, bool showDebit, double credit, bool showCredit, double balance,
                 bool showBalance) const;
    void caption(int y, int left, const QString& text) const;
    void ruleAbove(int y) const;
    QString currencySuffix() const;
    // An amount in the amount format; a label wrapped to its column, made once a run.
    QString amountText(double amount) const;
    QPair<int, QString> wrappedLabel(const QString& label) const;
    QString rentReference(const StatementLine& line);
    int y() const { return 96 + 14 * lineNo_; }

    StatementData& data_;
    const bool secondPass_;
    const Columns cols_;
    const bool edition_;
    const bool showMatter_; // parameter 61: the matter under the account on the edition's pages
    const StatementAmounts amounts_;

    int page_ = 0;
    int sectionFirstPage_ = 1;
    int lineNo_ = 0;
    bool pageOpen_ = false;
    bool fresh_ = true;
    int o_ = 472;
    int tableTop_ = 0;
    double debitTotal_ = 0;
    double creditTotal_ = 0;
    double balance_ = 0;
    double periodDebit_ = 0;
    double periodCredit_ = 0;
    double pendDebit_ = 0;
    double pendCredit_ = 0;
    double beforeDebit_ = 0;
    double beforeCredit_ = 0;
    int pendingCount_ = 0;
    bool pendingSection_ = false;
    QSet<qint32> processed_;
    bool anyLine_ = false;
    int printedLines_ = 0;
    int prevYear_ = 0;
    qint32 prevNoecr_ = 0;
    QString remitPiece_;
    int remitCount_ = 0;
    double remitTotal_ = 0;
    bool remitOn_ = false;
    bool devBlank_ = false;
    QDate lastDate_;
};

} // namespace kvb
