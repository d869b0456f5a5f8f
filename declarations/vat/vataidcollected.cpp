// The collected sections of the VAT return aid: the revenue accounts by rate, with the fee notes at
// the reduced and zero rates on the first page, then the collected VAT accounts against the tax the
// rates give, which fills the collected figures of the results.
#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "declarations/vat/vataidresults.h"
#include "declarations/vat/vataidrun.h"
#include "declarations/vat/vatlabels.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/format/printjobrecord.h"
#include "print/job/format/printjobwriters.h"

#include <QHash>

namespace kvb::declarations {

// Named rather than anonymous: CollectedVat, which the run befriends and so has external linkage,
// keeps a list of them.
namespace collectedvat {

// Debit (negative) and credit sums of one rate text.
struct RateSums {
    QString rate;
    double debit = 0;
    double credit = 0;
};

} // namespace collectedvat

using collectedvat::RateSums;

namespace {

const QString vatcollectedPosted = QStringLiteral("(AVANCE=0 OR AVANCE IS NULL)");

RateSums& rateSumsOf(QList<RateSums>& list, const QString& rate)
{
    for (RateSums& sums : list)
        if (sums.rate == rate)
            return sums;
    list.append({rate});
    return list.last();
}

double vatcollectedNumber(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0 : value.number();
}

} // namespace

class CollectedVat {
public:
    explicit CollectedVat(VatAidRun& run) : run_(run) {}

    void Run()
    {
        run_.subtitle_ = run_.periodSubtitle(QStringLiteral("TVA Collectée : "));
        run_.row_ = 0;
        revenueAccounts();
        if (listed_ > 0 || (notesListed_ && run_.page_ == notesPage_))
            rateTotals();
        collectedAccounts();
        if (run_.row_ > 0)
            run_.endPage();
    }

private:
    void revenueAccounts()
    {
        const QString excluded = ReadPref(Pref(56));
        const bool switchMonth = [&] {
            const QString switchOver = ReadPref(Pref(156));
            const QDate at = QDate::fromString(switchOver, QStringLiteral("dd/MM/yyyy"));
            return at.isValid() && at.month() == run_.from_.month() && at.year() == run_.from_.year();
        }();
        platform::db::Recordset accounts = run_.db_.OpenRecordset(
            QStringLiteral("SELECT * FROM CPT WHERE LEFT(NCPT,1)='7' AND CLASSE='' ORDER BY NCPT"), platform::db::dbOpenSnapshot);
        for (; !accounts.Eof(); accounts.MoveNext()) {
            const QString ncpt = ValueText(accounts.Value(u"NCPT"));
            if (ExcludedByPrefixList(ncpt, excluded))
                continue;
            if (run_.row_ > 56)
                run_.endPage();
            if (run_.row_ == 0)
                revenuePage();
            const qint32 num = qint32(accounts.Value(u"NUM").number());
            const QString currency = switchMonth ? QStringLiteral(" AND ((DEV<>2 AND DEV<>3) OR DEV IS NULL)") : QString();
            const double debit = -sum(num, QStringLiteral(" AND MT<0") + currency);
            const double credit = sum(num, QStringLiteral(" AND MT>0") + currency);
            if (!(debit > 0 || credit > 0))
                continue;
            ++listed_;
            revenueRows(num, ncpt, ValueText(accounts.Value(u"LIB")));
        }
        accounts.Close();
    }

    double sum(qint32 account, const QString& condition)
    {
        platform::db::Recordset rs = run_.db_.OpenRecordset(
            QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE ") + vatcollectedPosted
                + QStringLiteral(" AND NUMCPT=? AND DATE>=? AND DATE<=?") + condition,
            platform::db::dbOpenSnapshot, {account, run_.from_, run_.to_});
        const double total = vatcollectedNumber(rs.Value(u"TOT"));
        rs.Close();
        return total;
    }

    void revenuePage()
    {
        run_.beginPage();
        if (run_.page_ > 0 && !notesDone_) {
            notesDone_ = true;
            notesPage_ = run_.page_;
            feeNoteLists();
        }
        VatAidRun::Bold(true);
        const int row = run_.row_;
        VatAidRun::Cell(10, 75, row, QStringLiteral("COMPTE"), PrintJobAlign::Left);
        VatAidRun::Cell(78, 458, row, QStringLiteral("INTITULE"), PrintJobAlign::Left);
        VatAidRun::Cell(461, 546, row, QStringLiteral("DEBIT"), PrintJobAlign::Centre);
        VatAidRun::Cell(549, 634, row, QStringLiteral("CREDIT"), PrintJobAlign::Centre);
        VatAidRun::Cell(637, 722, row, QStringLiteral("BASE"), PrintJobAlign::Centre);
        headerRules(row);
        VatAidRun::Bold(false);
        run_.row_ += 2;
    }

    static void headerRules(int row)
    {
        const qint32 top = VatAidRun::Top(row);
        PrintJobLine(10, top - 2, 735, top - 2);
        PrintJobLine(10, top + 16, 735, top + 16);
        PrintJobLine(10, top + 18, 735, top + 18);
    }

    // The rate text of a fee invoice or credit note: the note's VAT type at the note's date.
    QString invoiceRate(const QString& reference)
    {
        const auto known = invoiceRates_.constFind(reference);
        if (known != invoiceRates_.constEnd())
            return *known;
        platform::db::Recordset rs = run_.db_.OpenRecordset(
            QStringLiteral("SELECT ITYPETVA, TAXE.[DATE] AS NOTEDATE FROM TAXE,LIGNES_TAXE WHERE LIGNES_TAXE.NUMJTX=TAXE.NUM AND NUMFAC=? "
                           "ORDER BY DATEKVB"),
            platform::db::dbOpenSnapshot, {reference});
        QString rate = FormatNum(0, AmountFormat());
        if (!rs.Eof()) {
            rs.MoveLast();
            const int type = int(vatcollectedNumber(rs.Value(u"ITYPETVA")));
            const QString variable = type == 1 ? QStringLiteral("TVAR") : type == 2 ? QStringLiteral("TVAI") : QStringLiteral("TVA");
            const platform::Variant date = rs.Value(u"NOTEDATE");
            const QDate at = date.isDate() ? platform::DateOfSerial(date.dateSerial()) : run_.from_;
            rate = FormatNum(VatAidRun::ratePercent(variable, at), AmountFormat());
        }
        rs.Close();
        invoiceRates_.insert(reference, rate);
        return rate;
    }

    // The rate text of any other line: the rate of a "TVA" line of the same entry whose label holds
    // the line's amount.
    QString entryRate(qint32 entry, double amount)
    {
        platform::db::Recordset rs = run_.db_.OpenRecordset(
            QStringLiteral("SELECT LIBELLE FROM ECR WHERE NOECR=? AND LIBELLE LIKE ?"), platform::db::dbOpenSnapshot,
            {entry, QStringLiteral("**") + FormatNum(amount, AmountFormat()) + u'*'});
        QString rate = FormatNum(0, AmountFormat());
        if (!rs.Eof()) {
            const QString label = ValueText(rs.Value(u"LIBELLE"));
            if (label.startsWith(QLatin1String("TVA")))
                rate = FormatNum(std::abs(ParseMt(label.mid(3))), AmountFormat());
        }
        rs.Close();
        return rate;
    }

    QString entryReference(qint32 entry)
    {
        platform::db::Recordset rs = run_.db_.OpenRecordset(QStringLiteral("SELECT PIECE FROM ECR WHERE NOECR=? AND PIECE<>''"),
                                                            platform::db::dbOpenSnapshot, {entry});
        const QString reference = rs.Eof() ? QString() : ValueText(rs.Value(u"PIECE"));
        rs.Close();
        return reference;
    }

    void revenueRows(qint32 account, const QString& ncpt, const QString& lib)
    {
        QList<RateSums> groups;
        platform::db::Recordset rs = run_.db_.OpenRecordset(
            QStringLiteral("SELECT NOECR, MT, PIECE FROM ECR WHERE ") + vatcollectedPosted
                + QStringLiteral(" AND NUMCPT=? AND DATE>=? AND DATE<=? ORDER BY NUM"),
            platform::db::dbOpenSnapshot, {account, run_.from_, run_.to_});
        for (; !rs.Eof(); rs.MoveNext()) {
            const qint32 entry = qint32(vatcollectedNumber(rs.Value(u"NOECR")));
            const double amount = vatcollectedNumber(rs.Value(u"MT"));
            QString reference = ValueText(rs.Value(u"PIECE")).trimmed();
            if (reference.isEmpty())
                reference = entryReference(entry);
            const bool invoice = reference.startsWith(u'F') || reference.startsWith(u'A');
            RateSums& group = rateSumsOf(groups, invoice ? invoiceRate(reference) : entryRate(entry, amount));
            (amount < 0 ? group.debit : group.credit) += amount;
        }
        rs.Close();
        for (const RateSums& group : groups) {
            const int row = run_.row_;
            VatAidRun::Cell(10, 75, row, ncpt, PrintJobAlign::Left);
            VatAidRun::Cell(78, 458, row, lib + QStringLiteral(" - À ") + FormatNum(ParseMt(group.rate), AmountFormat()) + QStringLiteral(" %"),
                            PrintJobAlign::Left);
            amountColumns(row, group);
            RateSums& total = rateSumsOf(collectedRates_, group.rate);
            total.debit += group.debit;
            total.credit += group.credit;
            ++run_.row_;
        }
    }

    static void amountColumns(int row, const RateSums& sums)
    {
        if (sums.debit != 0)
            VatAidRun::Cell(461, 546, row, FormatNum(-sums.debit, AmountFormat()), PrintJobAlign::Right);
        if (sums.credit != 0)
            VatAidRun::Cell(549, 634, row, FormatNum(sums.credit, AmountFormat()), PrintJobAlign::Right);
        if (sums.debit + sums.credit != 0)
            VatAidRun::Cell(637, 722, row, FormatNum(sums.debit + sums.credit, AmountFormat()), PrintJobAlign::Right);
    }

    // The notes at the reduced (1) and zero (2) rates with a base in the period.
    void feeNoteLists()
    {
        QHash<qint32, double> bases;
        platform::db::Recordset sums = run_.db_.OpenRecordset(
            QStringLiteral("SELECT NUMJTX, SUM(MT) AS [TOT] FROM LIGNES_TAXE WHERE (NUMFAC LIKE 'F*' OR NUMFAC LIKE 'A*') "
                           "AND CPT LIKE '7*' AND DATEKVB>=? AND DATEKVB<=? GROUP BY NUMJTX"),
            platform::db::dbOpenSnapshot, {run_.from_, run_.to_});
        for (; !sums.Eof(); sums.MoveNext())
            bases.insert(qint32(vatcollectedNumber(sums.Value(u"NUMJTX"))), VatAidRun::rounded(vatcollectedNumber(sums.Value(u"TOT"))));
        sums.Close();
        bool headerDone = false;
        for (const int type : {1, 2}) {
            double total = 0;
            bool captionDone = false;
            platform::db::Recordset notes = run_.db_.OpenRecordset(
                QStringLiteral("SELECT CPT.*, TAXE.NUM AS NOTENUM, NTAXE, TAXE.[DATE] AS NOTEDATE, OBJET FROM CPT,TAXE WHERE CANEVAS<>'NOT2' AND CPT.NUM=NUMKVB AND ITYPETVA=? ORDER BY NTAXE"),
                platform::db::dbOpenSnapshot, {type});
            for (; !notes.Eof(); notes.MoveNext()) {
                const double base = bases.value(qint32(vatcollectedNumber(notes.Value(u"NOTENUM"))));
                if (base == 0)
                    continue;
                if (!headerDone) {
                    noteHeader();
                    headerDone = true;
                }
                if (!captionDone) {
                    ++run_.row_;
                    VatAidRun::Bold(true);
                    VatAidRun::Cell(10, 305, run_.row_,
                                    type == 1 ? QStringLiteral("TAXE(S) AU TAUX REDUIT") : QStringLiteral("TAXE(S) AU TAUX ZERO"),
                                    PrintJobAlign::Left);
                    VatAidRun::Bold(false);
                    captionDone = true;
                }
                ++run_.row_;
                noteRow(notes, base);
                total += base;
            }
            notes.Close();
            if (captionDone) {
                run_.row_ += 2;
                VatAidRun::DoubleRuleAbove(640, 725, run_.row_);
                VatAidRun::Cell(490, 640, run_.row_,
                                QStringLiteral("TOTAL BASE ") + (type == 1 ? run_.reducedText_ : run_.zeroText_) + QStringLiteral(" %"),
                                PrintJobAlign::Right);
                VatAidRun::Cell(640, 725, run_.row_, FormatNum(total, AmountFormat()), PrintJobAlign::Right);
                ++run_.row_;
                notesListed_ = true;
            }
            ++run_.row_;
        }
        if (notesListed_)
            ++run_.row_;
    }

    void noteHeader()
    {
        VatAidRun::Bold(true);
        const int row = run_.row_;
        VatAidRun::Cell(10, 75, row, QStringLiteral("COMPTE"), PrintJobAlign::Left);
        VatAidRun::Cell(78, 373, row, QStringLiteral("INTITULE"), PrintJobAlign::Left);
        VatAidRun::Cell(376, 421, row, QStringLiteral("TAXE"), PrintJobAlign::Left);
        VatAidRun::Cell(424, 479, row, QStringLiteral("DATE"), PrintJobAlign::Left);
        VatAidRun::Cell(482, 637, row, QStringLiteral("OBJET"), PrintJobAlign::Left);
        VatAidRun::Cell(640, 725, row, QStringLiteral("BASE"), PrintJobAlign::Right);
        headerRules(row);
        VatAidRun::Bold(false);
        ++run_.row_;
    }

    void noteRow(const platform::db::Recordset& note, double base)
    {
        const int row = run_.row_;
        VatAidRun::Cell(10, 75, row, GetCptCode(note), PrintJobAlign::Left);
        VatAidRun::Cell(78, 373, row, ValueText(note.Value(u"LIB")), PrintJobAlign::Left);
        VatAidRun::Cell(376, 421, row, ValueText(note.Value(u"NTAXE")), PrintJobAlign::Left);
        const platform::Variant date = note.Value(u"NOTEDATE");
        if (date.isDate())
            VatAidRun::Cell(424, 479, row, platform::DateOfSerial(date.dateSerial()).toString(QStringLiteral("dd/MM/yyyy")),
                            PrintJobAlign::Left);
        VatAidRun::Cell(482, 637, row, ValueText(note.Value(u"OBJET")), PrintJobAlign::Left);
        VatAidRun::Cell(640, 725, row, FormatNum(base, AmountFormat()), PrintJobAlign::Right);
    }

    void rateTotals()
    {
        ++run_.row_;
        VatAidRun::DoubleRuleAbove(461, 722, run_.row_);
        for (const RateSums& sums : collectedRates_) {
            const int row = run_.row_;
            VatAidRun::Cell(373, 458, row, QStringLiteral("TAUX ") + sums.rate + QStringLiteral(" %"), PrintJobAlign::Right);
            amountColumns(row, sums);
            ++run_.row_;
        }
        if (notesListed_ && run_.page_ == notesPage_)
            ++run_.row_;
    }

    void collectedAccounts()
    {
        const QString prefix = ReadPref(Pref(35));
        if (listed_ == 0) {
            if (run_.row_ > 0)
                run_.endPage();
            run_.beginPage();
            VatAidRun::Bold(true);
            const int row = run_.row_;
            VatAidRun::Cell(10, 75, row, QStringLiteral("COMPTE"), PrintJobAlign::Left);
            VatAidRun::Cell(78, 373, row, QStringLiteral("INTITULE"), PrintJobAlign::Left);
            VatAidRun::Cell(376, 461, row, QStringLiteral("DEBIT"), PrintJobAlign::Centre);
            VatAidRun::Cell(464, 549, row, QStringLiteral("CREDIT"), PrintJobAlign::Centre);
            VatAidRun::Cell(552, 637, row, QStringLiteral("SOLDE"), PrintJobAlign::Centre);
            VatAidRun::Cell(640, 725, row, QStringLiteral("TVA ") + run_.normalText_, PrintJobAlign::Centre);
            headerRules(row);
            VatAidRun::Bold(false);
            run_.row_ += 2;
        }
        ++run_.row_;
        double balance = 0;
        bool printed = false;
        // No collected VAT account set: none to compare, rather than every general account.
        if (prefix.isEmpty())
            return;
        platform::db::Recordset accounts = run_.db_.OpenRecordset(
            QStringLiteral("SELECT NUM, NCPT, LIB FROM CPT WHERE LEFT(NCPT,%1)=? AND CLASSE='' ORDER BY NCPT").arg(prefix.size()),
            platform::db::dbOpenSnapshot, {prefix});
        for (; !accounts.Eof(); accounts.MoveNext()) {
            const qint32 num = qint32(accounts.Value(u"NUM").number());
            const double debit = -sumToEnd(num, QStringLiteral(" AND MT<0"));
            const double credit = sumToEnd(num, QStringLiteral(" AND MT>0"));
            if (!(debit > 0 || credit > 0))
                continue;
            const int row = run_.row_;
            VatAidRun::Cell(10, 75, row, ValueText(accounts.Value(u"NCPT")), PrintJobAlign::Left);
            VatAidRun::Cell(78, 373, row, ValueText(accounts.Value(u"LIB")), PrintJobAlign::Left);
            VatAidRun::Cell(376, 461, row, FormatNum(credit - debit, AmountFormat()), PrintJobAlign::Right);
            balance += credit - debit;
            printed = true;
            ++run_.row_;
        }
        accounts.Close();
        if (printed)
            fileRates(balance);
    }

    double sumToEnd(qint32 account, const QString& condition)
    {
        platform::db::Recordset rs = run_.db_.OpenRecordset(
            QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE ") + vatcollectedPosted + QStringLiteral(" AND NUMCPT=? AND DATE<=?")
                + condition,
            platform::db::dbOpenSnapshot, {account, run_.to_});
        const double total = vatcollectedNumber(rs.Value(u"TOT"));
        rs.Close();
        return total;
    }

    void fileRates(double balance)
    {
        VatAidResults& results = LastVatAidResults();
        ++run_.row_;
        VatAidRun::DoubleRuleAbove(376, 461, run_.row_);
        VatAidRun::Cell(78, 373, run_.row_, QStringLiteral("TOTAUX"), PrintJobAlign::Right);
        VatAidRun::Cell(376, 461, run_.row_, FormatNum(balance, AmountFormat()), PrintJobAlign::Right);
        ++run_.row_;
        const double normal = ParseMt(run_.normalText_);
        const double reduced = ParseMt(run_.reducedText_);
        const double zero = ParseMt(run_.zeroText_);
        for (const RateSums& sums : collectedRates_) {
            const double base = sums.debit + sums.credit;
            const double percent = ParseMt(sums.rate);
            const int row = run_.row_;
            VatAidRun::Cell(78, 373, row,
                            QStringLiteral("TVA ") + sums.rate + QStringLiteral("% SUR ") + FormatNum(base, AmountFormat()),
                            PrintJobAlign::Right);
            VatAidRun::Cell(376, 461, row, FormatNum(-(base * percent / 100), AmountFormat()), PrintJobAlign::Right);
            ++run_.row_;
            const double b = VatAidRun::rounded(base);
            const double tax = VatAidRun::rounded(base * percent / 100);
            if (percent == normal) {
                results.normalBase = b;
                results.normalTax = tax;
            } else if (percent == reduced) {
                results.reducedBase += b;
                results.reducedTax += tax;
            } else if (percent == zero) {
                results.zeroRateBase += b;
            } else {
                results.otherBase += b;
                results.otherTax += tax;
            }
        }
        ++run_.row_;
        VatAidRun::DoubleRuleAbove(376, 461, run_.row_);
        VatAidRun::Cell(78, 373, run_.row_, QStringLiteral("DIFFERENCE"), PrintJobAlign::Right);
        VatAidRun::Cell(376, 461, run_.row_,
                        FormatNum(balance - results.normalTax - results.reducedTax - results.otherTax, AmountFormat()),
                        PrintJobAlign::Right);
        ++run_.row_;
        results.totalBase = results.normalBase + results.reducedBase + results.otherBase;
    }

    VatAidRun& run_;
    QList<RateSums> collectedRates_;
    QHash<QString, QString> invoiceRates_;
    int listed_ = 0;
    bool notesDone_ = false;
    bool notesListed_ = false;
    int notesPage_ = 0;
};

void VatAidRun::CollectedSections()
{
    CollectedVat(*this).Run();
}

} // namespace kvb::declarations
