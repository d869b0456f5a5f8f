/*
 * Prints the yearly recap of insurance premiums, lot by lot, with totals and the advances to
 * deduct. PrintRecapAssuAnnuel checks that the December run was done, asks for the print options,
 * prepares the sections and prints them in one job through a single AnnualRecap. Within a section,
 * entries add up in the lot's amounts; closeLot prints these and moves them to the section's
 * totals, while room handles page changes. The grouping relies on the query returning a lot's
 * entries one after the other.
 */
#include "rents/insurance/insuranceannualrecap.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "core/settings/amountsettings.h"
#include "core/text/addresses/cptaddress.h"
#include "platform/db/values/daoconstants.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "rents/insurance/insurancelabels.h"
#include "rents/postings/rentfields.h"

#include <QDate>
#include <array>
#include <cmath>

namespace kvb {

namespace {

const QString annualTitle = QStringLiteral("RECAPITULATIF ANNUEL DES PRIMES");

bool annualSame(double a, double b)
{
    // Rates are compared with a tolerance because sums of decimal fractions are not exact in
    // binary.
    return std::abs(a - b) < 0.0001;
}

using Amounts = std::array<double, 3>; // columns M, 1, 2

// One part of the recap: a date range, one kind of lease, and the rates and titles that apply to
// it. Each label holds two lines separated by a line break, which room splits over two rows.
struct Section {
    QString heading;
    QDate from;
    QDate to; // invalid: no upper bound
    bool professional;
    AnnualRecapRates rates;
    QString labels[3]; // columns M, 1, 2
    bool thirdColumn;
};

QString annualAmount(double amount)
{
    // A zero amount prints as a blank cell, which also serves totals lines that have no base to
    // show.
    return amount == 0 ? QString() : FormatNum(amount, AmountFormat());
}

// Holds amounts at two levels, the current lot and the section, along with the position on the
// page. print resets the section's state, so one object can print several sections in turn.
class AnnualRecap {
public:
    explicit AnnualRecap(int year) : year_(year) {}

    // The section's lots; true when something printed.
    bool print(const Section& s)
    {
        // Only the address is kept, so the section must stay in place until print returns; page
        // headings read it.
        section_ = &s;
        page_ = 0;
        line_ = 0;
        pageOpen_ = false;
        totals_ = {};
        bases_ = {};
        advances_ = {};
        // The condition and its values grow together, because parameters are matched by position.
        QString condition = QStringLiteral("ECR.[DATE]>=?");
        QList<platform::Variant> values = {s.from};
        if (s.to.isValid()) {
            condition += QStringLiteral(" AND ECR.[DATE]<=?");
            values << s.to;
        }
        // Entries without an account or a lot are excluded by the inner joins, while a lot without
        // a building or type is kept by the left joins. Codes starting with ASS are taken, except
        // those starting with ASS3. The order by account name, then lot, is what the lot change
        // test below depends on.
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT CPT.JFC_NOM, CPT.JFC_ADRESSE, CPT.JFC_COMPADR1, CPT.JFC_COMPADR2, CPT.JFC_CODPOST, CPT.JFC_VILLE, "
                           "ECR.LIBELLE, ECR.[DATE] AS EDATE, NUMLF, LOT.NOLOT, LOT.ASSU1, LOT.ENTREE, LOT.BATIMENT, LOT.NIVEAU, LOT.PORTE, "
                           "IMMEUBLE.NO, IMMEUBLE.ADR, IMMEUBLE.CP, IMMEUBLE.LOC, CB_TYPEIMMEUBLE.LIB AS TYPELIB "
                           "FROM (((ECR INNER JOIN CPT ON CPT.NUM=ECR.NUMCPT) INNER JOIN LOT ON LOT.NUM=ECR.NUMLF) "
                           "LEFT JOIN IMMEUBLE ON IMMEUBLE.NUM=LOT.NUMIMM) LEFT JOIN CB_TYPEIMMEUBLE ON CB_TYPEIMMEUBLE.NUM=LOT.TYPE "
                           "WHERE (CPT.INDIV=0 OR CPT.INDIV IS NULL) AND (LEFT(CODELF,3)='ASS' AND LEFT(CODELF,4)<>'ASS3') AND ")
                + condition + QStringLiteral(" ORDER BY CPT.LIB, NUMLF, LOT.NOLOT"),
            platform::db::dbOpenSnapshot, values);
        qint32 lot = 0;
        const QDate advanceEnd(year_, 9, 30);
        for (; !rs.Eof(); rs.MoveNext()) {
            // The query returns both kinds of lease, and each section passes over the rows of the
            // other kind.
            const bool professional = RentFieldNumber(rs, QStringLiteral("ASSU1")) >= 3.6;
            if (professional != s.professional)
                continue;
            // The rate is taken from the entry's label. A row without one is skipped before the
            // lot test, so it neither opens nor closes a lot.
            const double rate = ParseMt(InsuranceLabelRate(RentFieldText(rs, QStringLiteral("LIBELLE"))));
            if (rate <= 0)
                continue;
            const qint32 numLf = qint32(RentFieldNumber(rs, QStringLiteral("NUMLF")));
            if (numLf != lot) {
                // The previous lot must be printed before openLot replaces its amounts and texts.
                // On the first row there is no base yet and closeLot returns at once.
                closeLot();
                lot = numLf;
                openLot(rs);
            }
            // One entry may cover two guarantees when its rate is the sum of two, hence up to two
            // columns; a negative column means none.
            const AnnualRecapColumns columns = AnnualRecapColumnsOf(rate, s.rates, s.professional);
            const double base = InsuranceLabelBase(RentFieldText(rs, QStringLiteral("LIBELLE")));
            const QDate date = platform::IsDate(rs.Value(u"EDATE")) ? platform::DateOfSerial(platform::CDate(rs.Value(u"EDATE")).dateSerial()) : QDate();
            for (int column : {columns.first, columns.second}) {
                if (column < 0)
                    continue;
                const double columnRate = column == 0 ? (s.professional ? s.rates.professional : s.rates.housing)
                                                      : (column == 1 ? s.rates.r1 : s.rates.r2);
                // The premium is recomputed from the base with the column's own rate, which splits
                // a combined rate: a base of 1000 at 2.30 gives 23 in that column.
                const double premium = RoundMtFormat(base * columnRate / 100, 0);
                lotBases_[column] += base;
                lotPremiums_[column] += premium;
                // Premiums dated up to 30 September count as advances as well as in the totals;
                // one dated 1 October counts in the totals only.
                if (date.isValid() && date <= advanceEnd)
                    lotAdvances_[column] += premium;
            }
        }
        rs.Close();
        // The last lot has no following row to trigger its printing.
        closeLot();
        // A page is opened only when a lot is printed, so an open page is the sign that the
        // section has content.
        if (!pageOpen_)
            return false;
        // Keeps the closing block on one page. No carry line is asked for, since the general
        // totals come next anyway.
        room(6, false);
        PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
        rule();
        totalsLine(QStringLiteral("TOTAUX GENERAUX"), bases_[0], totals_);
        totalsLine(QStringLiteral("ACOMPTES A DEDUIRE"), 0, advances_);
        Amounts due{};
        for (int c = 0; c < 3; ++c)
            due[c] = totals_[c] - advances_[c];
        totalsLine(QStringLiteral("TOTAL A REGLER"), 0, due);
        rule();
        PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
        EndPrintPage();
        return true;
    }

private:
    // Rows are 14 units high from 96 down, so row 10 starts at 236.
    qint32 y() const { return 96 + 14 * line_; }

    void text(qint32 left, qint32 right, const QString& value, qint32 align)
    {
        PrintJobText({left, y(), right, y() + 14}, value, align);
    }

    void rule() { PrintJobLine(10, y() - 2, 725, y() - 2); }

    void totalsLine(const QString& caption, double base, const Amounts& premiums)
    {
        text(10, 433, caption, PrintJobAlign::Left);
        text(436, 516, annualAmount(base), PrintJobAlign::Right);
        const qint32 lefts[] = {519, 587, 655};
        for (int c = 0; c < 3; ++c)
            text(lefts[c], lefts[c] + 65, annualAmount(premiums[c]), PrintJobAlign::Right);
        // Unlike text, this moves to the next row, so successive calls stack without further care.
        ++line_;
    }

    void openLot(const platform::db::Recordset& rs)
    {
        // The texts are copied now because the recordset will have moved to another lot by the
        // time closeLot prints them.
        lotBases_ = {};
        lotPremiums_ = {};
        lotAdvances_ = {};
        CptAddress address;
        GetCptAddress(rs, address);
        owner_ = QStringList{address.nom, address.adresse};
        // Blank address complements are left out, so the owner's block has three to five lines,
        // against four for the premises.
        for (const QString& more : {address.compAdr1, address.compAdr2})
            if (!more.trimmed().isEmpty())
                owner_ << more;
        owner_ << (address.codPost + u' ' + address.ville).trimmed();
        QStringList place;
        for (const char* field : {"ENTREE", "BATIMENT", "NIVEAU", "PORTE"})
            if (const QString part = RentFieldText(rs, QString::fromLatin1(field)).trimmed(); !part.isEmpty())
                place << part;
        premises_ = QStringList{QStringLiteral("LOT N° ") + RentFieldText(rs, QStringLiteral("NOLOT")) + QStringLiteral(" - ")
                                    + RentFieldText(rs, QStringLiteral("TYPELIB")),
                                RentFieldText(rs, QStringLiteral("NO")) + u' ' + RentFieldText(rs, QStringLiteral("ADR")), place.join(u' '),
                                RentFieldText(rs, QStringLiteral("CP")) + u' ' + RentFieldText(rs, QStringLiteral("LOC"))};
    }

    void closeLot()
    {
        // A lot without a base in the first column is neither printed nor added to the totals.
        if (lotBases_[0] == 0)
            return;
        // The taller of the two blocks sets the height, plus one blank row: five owner lines take
        // six rows.
        const int lines = int(std::max(owner_.size(), premises_.size())) + 1;
        // Must run before the lot is added to the totals, so that a carry line shows only the lots
        // already printed.
        room(lines, true);
        for (int i = 0; i < owner_.size(); ++i)
            PrintJobText({10, y() + 14 * i, 230, y() + 14 * i + 14}, owner_.at(i), PrintJobAlign::Left);
        for (int i = 0; i < premises_.size(); ++i)
            PrintJobText({233, y() + 14 * i, 433, y() + 14 * i + 14}, premises_.at(i), PrintJobAlign::Left);
        text(436, 516, annualAmount(lotBases_[0]), PrintJobAlign::Right);
        const qint32 lefts[] = {519, 587, 655};
        for (int c = 0; c < 3; ++c)
            text(lefts[c], lefts[c] + 65, annualAmount(lotPremiums_[c]), PrintJobAlign::Right);
        line_ += lines;
        bases_[0] += lotBases_[0];
        for (int c = 0; c < 3; ++c) {
            totals_[c] += lotPremiums_[c];
            advances_[c] += lotAdvances_[c];
        }
        // Clears the base so that a further closeLot, with no new lot opened, prints nothing.
        lotBases_ = {};
    }

    // A new page when the lines do not fit, carrying the running totals over.
    void room(int lines, bool carry)
    {
        // A page takes 58 rows: five rows fit from row 53, but from row 54 they start a new page.
        if (pageOpen_ && line_ + lines > 58) {
            if (carry) {
                PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
                rule();
                totalsLine(QStringLiteral("A REPORTER"), bases_[0], totals_);
                PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
            }
            EndPrintPage();
            pageOpen_ = false;
        }
        if (pageOpen_)
            return;
        // Page numbers restart with each section, so its first page shows no brought-forward line.
        const bool carried = page_ > 0;
        NewPrintPage();
        pageOpen_ = true;
        PrintReportHeader(annualTitle, section_->heading, qint16(++page_), true, 0);
        PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
        line_ = 0;
        rule();
        text(436, 516, QStringLiteral("MONTANTS"), PrintJobAlign::Centre);
        const qint32 lefts[] = {534, 602, 670};
        for (int c = 0; c < (section_->thirdColumn ? 3 : 2); ++c) {
            const QStringList label = section_->labels[c].split(u'\n');
            text(lefts[c], lefts[c] + 65, label.value(0), PrintJobAlign::Centre);
            // The label's second line goes one row lower, beside the captions printed next; a
            // label without a break gives an empty text here.
            PrintJobText({lefts[c], y() + 14, lefts[c] + 65, y() + 28}, label.value(1), PrintJobAlign::Centre);
        }
        ++line_;
        text(10, 230, QStringLiteral("NOM DU PROPRIETAIRE"), PrintJobAlign::Left);
        text(233, 433, QStringLiteral("IDENTIFICATION DES LOCAUX"), PrintJobAlign::Left);
        text(436, 516, QStringLiteral("ECHUS EN ") + QString::number(year_), PrintJobAlign::Centre);
        ++line_;
        rule();
        if (carried) {
            // Repeats the totals the previous page ended on, still in bold.
            totalsLine(QStringLiteral("REPORT"), bases_[0], totals_);
        }
        PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
        ++line_;
    }

    int year_;
    const Section* section_ = nullptr;
    int page_ = 0;
    int line_ = 0;
    bool pageOpen_ = false;
    Amounts bases_{}, totals_{}, advances_{};
    Amounts lotBases_{}, lotPremiums_{}, lotAdvances_{};
    QStringList owner_, premises_;
};

} // namespace

AnnualRecapRates AnnualRecapRatesOf(int year, bool firstHalfOf2007)
{
    // The flag matters for 2007 only; other years get the second set whatever its value.
    if (year == 2007 && firstHalfOf2007)
        return {0.20, 0.50, 1.90, 3.60};
    return {0.30, 0.30, 2.30, 3.80};
}

AnnualRecapColumns AnnualRecapColumnsOf(double rate, const AnnualRecapRates& rates, bool professional)
{
    const double main = professional ? rates.professional : rates.housing;
    // Each test gives the column or columns for a rate, with -1 for none. The r1 tests precede
    // their r2 counterparts, so when both rates are equal the premium goes to column 1.
    if (annualSame(rate, rates.r1 + main))
        return {0, 1};
    if (annualSame(rate, rates.r2 + main))
        return {2, 0};
    if (annualSame(rate, rates.r1))
        return {1, -1};
    if (annualSame(rate, rates.r2))
        return {2, -1};
    if (annualSame(rate, main))
        return {0, -1};
    return {};
}

bool PrintRecapAssuAnnuel()
{
    const QString accounting = ReadPref(Pref::DateComptable);
    // The year is the end of the accounting date. When premiums come from the monthly run,
    // parameter 94 must end with December of that year, such as 12/2023, except in a demo
    // database.
    const int year = accounting.right(4).toInt();
    // Parameter 93 never set reads as 0: the premiums are posted by the monthly run.
    if (platform::Val(ReadPref(Pref(93))) == 0 && ReadPref(Pref(94)).right(7) != QStringLiteral("12/") + QString::number(year) && !IsDemoDatabase()) {
        platform::ui::MsgBox(QStringLiteral("Vous devez d'abord effecuter le calcul mensuel des assurances de 12/") + QString::number(year)
                                 + QStringLiteral(" !"),
                             platform::ui::vbCritical, QStringLiteral("Récapitulatif annuel des assurances"));
        return false;
    }
    PrintDialogAnswer answer;
    // Giving up the dialog leaves before a print job is opened.
    if (!ShowPrintDialog(annualTitle, answer))
        return false;
    std::vector<Section> sections;
    // Adds the housing section, then the professional one, for one date range. The third column's
    // title is shown only for the first half of 2007.
    const auto both = [&](const QString& suffix, const QDate& from, const QDate& to, bool firstHalf) {
        const AnnualRecapRates rates = AnnualRecapRatesOf(year, firstHalf);
        const QString basic = firstHalf ? QStringLiteral("Loyers\nimpayés") : QStringLiteral("Garantie\nde base");
        const QString optional1 = firstHalf ? QStringLiteral("Conten-\ntieux") : QStringLiteral("Garantie\noptionnelle");
        const QString optional2 = firstHalf ? QStringLiteral("Déter. &\ncontentieux") : QStringLiteral("Garantie\noptionnelle");
        for (const bool professional : {false, true})
            sections.push_back({(professional ? QStringLiteral("BAUX PROFESSIONNELS ET COMMERCIAUX") : QStringLiteral("BAUX D'HABITATION")) + suffix,
                                from, to, professional, rates, {basic, optional1, optional2}, firstHalf});
    };
    // 2007 is cut at 30 June because its two halves use different rates and titles; other years
    // need a single range, open at its end.
    if (year == 2007) {
        both(QStringLiteral(" - JUSQU'A JUIN"), QDate(2007, 1, 1), QDate(2007, 6, 30), true);
        both(QStringLiteral(" - A PARTIR DE JUILLET"), QDate(2007, 7, 1), QDate(), false);
    } else {
        both(QString(), QDate(year, 1, 1), QDate(), false);
    }
    OpenPrintJob(annualTitle);
    AnnualRecap recap(year);
    bool printed = false;
    // The call to print stands on the left of the test: the other way round, sections after the
    // first printed one would be skipped.
    for (const Section& section : sections)
        printed = recap.print(section) || printed;
    ClosePrintJob();
    // The job is closed in both cases, but sent to the chosen output only when a section had
    // content.
    if (printed)
        DispatchPrintJob(answer);
    return printed;
}

} // namespace kvb
