#include "closing/daily/journalpass.h"

#include "closing/daily/closinglayout.h"
#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/text/accounts/cptcode.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"

#include <cmath>

namespace kvb {

namespace {

struct JournalColumns {
    int entryX1, entryX2, dateX1, dateX2, pointX1 = 0, pointX2 = 0, accountX1, accountX2, pieceX1, pieceX2, labelX1,
        labelX2, debitX1, debitX2, creditX1, creditX2;
};

JournalColumns journalpassColumns(const ClosingLayout& l, bool pointColumn)
{
    JournalColumns c{};
    int x = l.left;
    const auto next = [&x](int& x1, int& x2, int width) {
        x1 = x;
        x2 = x + width;
        x = x2 + 3;
    };
    next(c.entryX1, c.entryX2, l.entryWidth);
    next(c.dateX1, c.dateX2, l.dateWidth);
    if (pointColumn)
        next(c.pointX1, c.pointX2, l.dateWidth);
    next(c.accountX1, c.accountX2, l.codeWidth + 3 + 80);
    next(c.pieceX1, c.pieceX2, l.pieceWidth);
    next(c.labelX1, c.labelX2, l.labelWidth - (pointColumn ? l.dateWidth : 0));
    next(c.debitX1, c.debitX2, l.amountWidth);
    next(c.creditX1, c.creditX2, l.amountWidth);
    return c;
}

QString journalpassDots(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QDate journalpassDate(const platform::Variant& value)
{
    return value.isDate() ? platform::DateOfSerial(value.dateSerial()) : QDate();
}

class JournalPass {
public:
    JournalPass(ClosingRun& run, const ClosingRange& range, const ClosingJournal* journal, const QString& subtitle,
                ClosingYearTotals::Sides cumulative)
        : run_(run), l_(run.Layout()), range_(range), journal_(journal), subtitle_(subtitle), cumulative_(cumulative),
          c_(journalpassColumns(run.Layout(), range.withPointColumn)),
          sign_(journal != nullptr && journal->ncpt.startsWith(u'5') ? -1 : 1)
    {
        reopening_ = platform::IsDate(platform::Variant(ReadPref(Pref::DateReouvertureExercice, run.Db())));
        accountingDate_ = ReadPref(Pref::DateComptable, run.Db());
    }

    bool Run();

private:
    QString select(const QString& extra, QList<platform::Variant>& parameters, bool accountFirst) const
    {
        const QString where = ClosingRangeWhere(range_, journal_ != nullptr ? journal_->Numjrl() : -1, journal_ != nullptr,
                                                parameters);
        return QStringLiteral("SELECT ECR.NUM AS ENUM, NOECR, ECR.DATE AS EDATE, NUMJRL, NUMCPT, PIECE, LIBELLE, MT, AVANCE, "
                              "DTPT1, NCPT, CLASSE, LIB, CPT.TYPE AS CTYPE, CPT.DEBIT AS CDEBIT, CPT.CREDIT AS CCREDIT "
                              "FROM CPT, ECR WHERE ")
               + extra + where
               + (accountFirst ? QStringLiteral(" ORDER BY NUMCPT,NOECR,ECR.DATE,ECR.NUM")
                               : QStringLiteral(" ORDER BY NOECR,ECR.DATE,ECR.NUM"));
    }
    void amounts(int line, double debit, double credit) const
    {
        l_.AmountIfAny(c_.debitX1, c_.debitX2, line, debit);
        l_.AmountIfAny(c_.creditX1, c_.creditX2, line, credit);
    }
    // A totals label in its box, 120 units ending at the DEBIT column, with its amounts.
    void totalsRow(int line, const QString& label, double debit, double credit, bool rules) const
    {
        l_.Text(c_.debitX1 - 120, c_.debitX1, line, label, PrintJobAlign::Left);
        amounts(line, debit, credit);
        if (rules) {
            l_.TotalRules(c_.debitX1, c_.debitX2, line);
            l_.TotalRules(c_.creditX1, c_.creditX2, line);
        }
    }
    void add(double signedAmount)
    {
        if (signedAmount < 0)
            debit_ = ClosingAdd(debit_, -signedAmount);
        else if (signedAmount > 0)
            credit_ = ClosingAdd(credit_, signedAmount);
    }
    void signedAmount(int line, double amount) const
    {
        if (amount < 0)
            l_.AmountIfAny(c_.debitX1, c_.debitX2, line, -amount);
        else
            l_.AmountIfAny(c_.creditX1, c_.creditX2, line, amount);
    }
    void newPage();
    void titles() const;
    // The historical totals of the account's carry-forward lines when they are its whole balance.
    bool cumulatedRow(const platform::db::Recordset& rs, double& debit, double& credit) const;
    void counterpart(int numjrl, double debit, double credit);
    void endTotals();

    ClosingRun& run_;
    const ClosingLayout& l_;
    const ClosingRange& range_;
    const ClosingJournal* journal_;
    QString subtitle_;
    ClosingYearTotals::Sides cumulative_;
    JournalColumns c_;
    int sign_;
    bool reopening_ = false;
    QString accountingDate_;
    qint16 page_ = 0;
    int line_ = 0;
    double debit_ = 0, credit_ = 0;
    qint32 previousEntry_ = -1;
    QString cumulated_;
};

void JournalPass::titles() const
{
    const int top = l_.Top(line_);
    l_.Rule(l_.left, l_.RuleRight(), top - 2);
    l_.Font(true);
    l_.Text(c_.entryX1, c_.entryX2, line_, QStringLiteral("ECR."), PrintJobAlign::Left);
    l_.Text(c_.dateX1, c_.dateX2, line_, QStringLiteral("DATE"), PrintJobAlign::Centre);
    if (range_.withPointColumn)
        l_.Text(c_.pointX1, c_.pointX2, line_, QStringLiteral("POINTE"), PrintJobAlign::Centre);
    l_.Text(c_.accountX1, c_.accountX2, line_, QStringLiteral("COMPTE"), PrintJobAlign::Left);
    l_.Text(c_.pieceX1, c_.pieceX2, line_, QStringLiteral("PIECE"), PrintJobAlign::Left);
    l_.Text(c_.labelX1, c_.labelX2, line_, QStringLiteral("LIBELLE"), PrintJobAlign::Left);
    l_.Text(c_.debitX1, c_.debitX2, line_, QStringLiteral("DEBIT"), PrintJobAlign::Centre);
    l_.Text(c_.creditX1, c_.creditX2, line_, QStringLiteral("CREDIT"), PrintJobAlign::Centre);
    l_.Rule(l_.left, l_.RuleRight(), top + l_.lineHeight);
    l_.Rule(l_.left, l_.RuleRight(), top + l_.lineHeight + 2);
    l_.Font(false);
}

void JournalPass::newPage()
{
    run_.BeginPage(subtitle_, page_);
    line_ = 0;
    titles();
    line_ += 2;
    if (page_ > 1) {
        totalsRow(line_, QStringLiteral("REPORT"), debit_, credit_, false);
        line_ += 2;
    }
}

bool JournalPass::cumulatedRow(const platform::db::Recordset& rs, double& debit, double& credit) const
{
    QList<platform::Variant> parameters{rs.Value("NUMCPT")};
    platform::db::Recordset same = run_.Db().OpenRecordset(
        select(QStringLiteral("CPT.NUM=? AND NOECR=1 AND "), parameters, true), platform::db::dbOpenForwardOnly, parameters);
    debit = credit = 0;
    for (; !same.Eof(); same.MoveNext()) {
        const double amount = sign_ * same.Value("MT").number();
        if (amount < 0)
            debit = ClosingAdd(debit, -amount);
        else
            credit = ClosingAdd(credit, amount);
    }
    same.Close();
    return std::fabs(debit - rs.Value("CDEBIT").number()) < 0.005 && std::fabs(credit - rs.Value("CCREDIT").number()) < 0.005;
}

void JournalPass::counterpart(int numjrl, double debit, double credit)
{
    if (const ClosingJournal* own = FindClosingJournal(run_.Journals(), numjrl)) {
        l_.Text(c_.accountX1, c_.accountX1 + l_.codeWidth, line_, own->ncpt, PrintJobAlign::Left);
        l_.Text(c_.accountX1 + l_.codeWidth + 3, c_.accountX2, line_, own->lib.left(11), PrintJobAlign::Left);
    }
    amounts(line_, debit, credit);
    debit_ = ClosingAdd(debit_, debit);
    credit_ = ClosingAdd(credit_, credit);
    ++line_;
}

bool JournalPass::Run()
{
    QList<platform::Variant> parameters;
    platform::db::Recordset rs =
        run_.Db().OpenRecordset(select(QString(), parameters, false), platform::db::dbOpenSnapshot, parameters);
    if (rs.Eof()) {
        rs.Close();
        return false;
    }
    rs.MoveLast();
    const int count = int(rs.RecordCount());
    rs.MoveFirst();
    bool printed = false;
    for (int done = 0; !rs.Eof(); rs.MoveNext(), ++done) {
        if (!run_.Step(done, count, page_))
            break;
        const qint32 entry = qint32(rs.Value("NOECR").number());
        const QString account = QLatin1Char('/') + QString::number(qint64(rs.Value("NUMCPT").number())) + QLatin1Char('/');
        if (entry == 1 && cumulated_.contains(account))
            continue;
        double cumDebit = 0, cumCredit = 0;
        const bool cumulated = reopening_ && entry == 1 && rs.Value("CTYPE").number() == 0 && rs.Value("AVANCE").number() != 9
                               && cumulatedRow(rs, cumDebit, cumCredit);
        const QString label = cumulated ? QStringLiteral("R*CUMUL HISTORIQUE AU ") + accountingDate_
                                        : ClosingField(rs, QStringLiteral("LIBELLE"));
        const int labelWidth = c_.labelX2 - c_.labelX1 - 15;
        QString wrapped;
        const int rows = std::max<int>(1, WrapPrintText(label, wrapped, labelWidth, false));
        while (!wrapped.isEmpty() && wrapped.back().isSpace())
            wrapped.chop(1);
        if (line_ > 0 && line_ + rows - 1 > l_.pageLimit - 3) {
            ++line_;
            totalsRow(line_, QStringLiteral("S/TOTAUX"), debit_, credit_, true);
            EndPrintPage();
            line_ = 0;
        }
        if (line_ == 0)
            newPage();
        printed = true;
        const bool newEntry = entry != previousEntry_;
        if (newEntry) {
            l_.Text(c_.entryX1, c_.entryX2, line_, QStringLiteral("%1").arg(entry, 6, 10, QLatin1Char('0')), PrintJobAlign::Left);
            l_.Text(c_.dateX1, c_.dateX2, line_, journalpassDots(journalpassDate(rs.Value("EDATE"))), PrintJobAlign::Centre);
        }
        previousEntry_ = entry;
        if (range_.withPointColumn)
            l_.Text(c_.pointX1, c_.pointX2, line_, journalpassDots(journalpassDate(rs.Value("DTPT1"))), PrintJobAlign::Centre);
        l_.Text(c_.accountX1, c_.accountX1 + l_.codeWidth, line_, GetCptCode(rs), PrintJobAlign::Left);
        l_.Text(c_.accountX1 + l_.codeWidth + 3, c_.accountX2, line_, ClosingField(rs, QStringLiteral("LIB")).left(11),
                PrintJobAlign::Left);
        if (!cumulated)
            l_.Text(c_.pieceX1, c_.pieceX2, line_, ClosingField(rs, QStringLiteral("PIECE")), PrintJobAlign::Left);
        const QStringList parts = wrapped.split(QStringLiteral("\r\n"));
        for (int k = 0; k < parts.size(); ++k)
            l_.Text(c_.labelX1, c_.labelX2, line_ + k, parts.at(k), PrintJobAlign::Left);
        double debit = 0, credit = 0;
        if (cumulated) {
            debit = cumDebit;
            credit = cumCredit;
            cumulated_ += account;
        } else {
            const double amount = sign_ * rs.Value("MT").number();
            debit = amount < 0 ? -amount : 0;
            credit = amount > 0 ? amount : 0;
        }
        amounts(line_, debit, credit);
        debit_ = ClosingAdd(debit_, debit);
        credit_ = ClosingAdd(credit_, credit);
        line_ += rows;
        if (journal_ == nullptr)
            counterpart(int(rs.Value("NUMJRL").number()), credit, debit);
    }
    rs.Close();
    if (printed)
        endTotals();
    return printed;
}

void JournalPass::endTotals()
{
    ++line_;
    totalsRow(line_, QStringLiteral("TOTAUX"), debit_, credit_, true);
    if (journal_ != nullptr) {
        double cumDebit = -cumulative_.debit;
        double cumCredit = cumulative_.credit;
        if (sign_ < 0)
            std::swap(cumDebit, cumCredit);
        const double outDebit = RoundMtFormat(cumDebit - debit_, 0);
        const double outCredit = RoundMtFormat(cumCredit - credit_, 0);
        if (std::fabs(outDebit) >= 0.01 || std::fabs(outCredit) >= 0.01) {
            ++line_;
            l_.Text(c_.debitX1 - 120, c_.debitX1, line_,
                    range_.Extract() ? QStringLiteral("MVTS HORS LIMITE") : QStringLiteral("MVTS ANTERIEURS"), PrintJobAlign::Left);
            amounts(line_, std::fabs(outDebit) >= 0.01 ? outDebit : 0, std::fabs(outCredit) >= 0.01 ? outCredit : 0);
            line_ += 2;
            totalsRow(line_, QStringLiteral("TOTAUX ACTUELS"), cumDebit, cumCredit, true);
        }
        ++line_;
        l_.Text(c_.debitX1 - 120, c_.debitX1, line_, QStringLiteral("SOLDE"), PrintJobAlign::Left);
        signedAmount(line_, RoundMtFormat(cumCredit - cumDebit, 0));
    }
    EndPrintPage();
}

} // namespace

bool PrintClosingJournalPass(ClosingRun& run, const ClosingRange& range, const ClosingJournal* journal,
                             const QString& subtitle, ClosingYearTotals::Sides cumulative)
{
    return JournalPass(run, range, journal, subtitle, cumulative).Run();
}

QString ClosingJournalSubtitle(const ClosingRange& range, const ClosingJournal* journal, const QString& extractSuffix)
{
    if (range.Extract() && range.advance) {
        const QString day = ReadPref(Pref::DateSaisieDAvance);
        return (journal != nullptr ? QStringLiteral("Saisie d'avance au ") + day + QStringLiteral(" Journal ") + journal->jl
                                         + u' ' + journal->lib
                                   : QStringLiteral("Saisie d'avance au ") + day + QStringLiteral(" : Journal général"))
            .toUpper();
    }
    QString subtitle = journal != nullptr ? QStringLiteral("Journal ") + journal->jl + u' ' + journal->lib
                                          : QStringLiteral("Journal général");
    if (range.Extract()) {
        subtitle += extractSuffix;
        if (journal != nullptr && range.pointDate.isValid())
            subtitle += (range.pointFrom ? QStringLiteral(" - Pointé à partir du ") : QStringLiteral(" - Pointé le "))
                        + journalpassDots(range.pointDate);
    }
    return subtitle;
}

} // namespace kvb
