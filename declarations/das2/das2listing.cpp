#include "declarations/das2/das2listing.h"

#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "core/text/accounts/dastierscodes.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "declarations/das2/das2amounts.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace kvb {

namespace {

using platform::db::Recordset;

const QString das2listingTitle = QStringLiteral("Listing DAS2");
constexpr int das2listingLastRow = 55;

QString das2listingText(const Recordset& rs, const char* field)
{
    const platform::Variant value = rs.Value(QLatin1String(field));
    return value.isNull() || value.isEmpty() ? QString() : platform::CStr(value);
}

struct Das2ListingParty {
    bool exists = false;
    qint32 category = 0;
    bool feesBreakdown = false;
    Das2ListingBlock block;
};

QString das2listingCategory(qint32 num)
{
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT LIB FROM CATTIERS WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const QString label = rs.Eof() ? QStringLiteral("Catégorie indéterminée") : das2listingText(rs, "LIB");
    rs.Close();
    return label;
}

Das2ListingParty das2listingParty(const QString& code, int mode)
{
    Das2ListingParty party;
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TIERS WHERE REF=?"), platform::db::dbOpenSnapshot, {code});
    party.block.heading = code;
    if (rs.Eof()) {
        party.block.heading += QStringLiteral(" (Absent de l'annuaire)");
        rs.Close();
        return party;
    }
    party.exists = true;
    party.category = qint32(platform::Val(das2listingText(rs, "NUMCAT")));
    party.feesBreakdown = platform::Val(das2listingText(rs, "IVENTIL")) != 0;
    if (platform::Val(das2listingText(rs, "D2")) == 0)
        party.block.heading += QStringLiteral(" (Pas coché DAS2)");
    QString siret = QStringLiteral("N° SIRET : ") + das2listingText(rs, "SIRET")
                    + (platform::Val(das2listingText(rs, "ISTATJUR")) == 0 ? QStringLiteral(" - Personne physique") : QStringLiteral(" - Personne morale"));
    if (mode == 0)
        siret += QStringLiteral(" - ") + das2listingCategory(party.category);
    siret += party.feesBreakdown ? QStringLiteral(" - Ventilation : Honoraire") : QStringLiteral(" - Ventilation : Commission");
    party.block.identity = {das2listingText(rs, "ADR1"), das2listingText(rs, "ADR2"), das2listingText(rs, "ADR3"),
                            (das2listingText(rs, "CP") + u' ' + das2listingText(rs, "LOC")).trimmed(), siret};
    rs.Close();
    return party;
}

// A line of the year whose label holds a prefix, as read once for every code.
struct Das2YearLine {
    Das2ListingLine line;
    double mt = 0;
    bool otherCurrency = false;
};

// The codes a label names as the listing's patterns read them, folded as the database compares:
// the prefix, the code and a blank at the head of the label, after a "/" or, in a cancellation
// ("ANNUL..."), anywhere after its head; the prefix, " --- ", the code and a blank anywhere.
QSet<QString> das2listingLabelCodes(const QString& label)
{
    QSet<QString> codes;
    const QString folded = platform::FoldForCompare(label);
    const bool cancellation = folded.startsWith(QLatin1String("ANNUL"));
    const QString separator = QStringLiteral(" --- ");
    const auto followedByBlank = [&codes](const QString& rest) {
        for (qsizetype j = rest.indexOf(u' '); j >= 0; j = rest.indexOf(u' ', j + 1))
            if (j > 0)
                codes.insert(rest.left(j));
    };
    for (const QString& prefix : {Das2Prefix(Das2Kind::Undifferentiated), Das2Prefix(Das2Kind::Commissions), Das2Prefix(Das2Kind::Fees)}) {
        for (qsizetype i = folded.indexOf(prefix); i >= 0; i = folded.indexOf(prefix, i + 1)) {
            const QString rest = folded.mid(i + prefix.size());
            if (i == 0 || folded.at(i - 1) == u'/' || (cancellation && i >= 5))
                followedByBlank(rest);
            if (rest.startsWith(separator))
                followedByBlank(rest.mid(separator.size()));
        }
    }
    return codes;
}

// Every line of the year holding a prefix, read once, and for each folded code the lines naming it
// in entry order.
QHash<QString, QList<Das2YearLine>> das2listingYearLines()
{
    QHash<QString, QList<Das2YearLine>> byCode;
    Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM CPT,ECR WHERE (AVANCE=0 OR AVANCE=NULL) AND CPT.NUM=ECR.NUMCPT AND (LIBELLE LIKE '*D2/*' OR "
                       "LIBELLE LIKE '*DC/*' OR LIBELLE LIKE '*DH/*') AND DATE>=? AND NOECR>1 ORDER BY NOECR,ECR.NUM"),
        platform::db::dbOpenSnapshot, {QDate(int(platform::Val(ReadPref(Pref::DateComptable).right(4))), 1, 1)});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString label = das2listingText(rs, "LIBELLE");
        const QSet<QString> codes = das2listingLabelCodes(label);
        if (codes.isEmpty())
            continue;
        Das2YearLine year;
        year.line.noEcr = qint32(platform::Val(das2listingText(rs, "NOECR")));
        year.line.date = platform::DateOfSerial(rs.Value(u"DATE").dateSerial());
        year.line.account = GetCptCode(rs) + u' ' + das2listingText(rs, "LIB");
        year.line.piece = das2listingText(rs, "PIECE");
        year.line.label = label;
        year.mt = rs.Value(u"MT").number();
        year.otherCurrency = das2listingText(rs, "DEV") == QLatin1String("1");
        for (const QString& code : codes)
            byCode[code].append(year);
    }
    rs.Close();
    return byCode;
}

// The code's lines with their amount and column.
void das2listingLines(const QList<Das2YearLine>& lines, Das2ListingParty& party)
{
    for (const Das2YearLine& year : lines) {
        Das2ListingLine line = year.line;
        line.amount = -year.mt;
        if (year.otherCurrency)
            line.amount = OtherCurrencyToBooks(line.amount);
        if (line.label.contains(QLatin1String("DC/")))
            line.commission = true;
        else if (!line.label.contains(QLatin1String("DH/")))
            line.commission = party.exists && !party.feesBreakdown;
        (line.commission ? party.block.commissions : party.block.fees) += line.amount;
        party.block.lines.append(line);
    }
}

} // namespace

QStringList Das2LabelCodes()
{
    return ReadDasTiersCodeList();
}

QList<Das2ListingGroup> ReadDas2Listing(int mode, const std::function<bool(double)>& stop)
{
    QStringList codes = Das2LabelCodes();
    QList<std::pair<qint32, QString>> groups{{0, QString()}};
    if (mode == 0) {
        std::sort(codes.begin(), codes.end());
    } else {
        Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM, LIB FROM CATTIERS ORDER BY LIB"), platform::db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            groups.append({qint32(platform::Val(das2listingText(rs, "NUM"))), das2listingText(rs, "LIB")});
        rs.Close();
    }
    const QHash<QString, QList<Das2YearLine>> yearLines = das2listingYearLines();
    QList<Das2ListingGroup> listing;
    const double steps = double(groups.size() * codes.size());
    qsizetype handled = 0;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        Das2ListingGroup group;
        group.subtitle = mode == 0 ? QStringLiteral("PAR CODE TIERS")
                         : g == 0  ? QStringLiteral("CATEGORIE INDETERMINEE")
                                   : QStringLiteral("CATEGORIE '") + groups.at(g).second + u'\'';
        for (const QString& code : codes) {
            if (stop && stop(double(handled++) / steps))
                return listing;
            Das2ListingParty party = das2listingParty(code, mode);
            if (mode == 1 && party.category != groups.at(g).first)
                continue;
            das2listingLines(yearLines.value(platform::FoldForCompare(code)), party);
            if (!party.block.lines.isEmpty())
                group.blocks.append(party.block);
        }
        if (!group.blocks.isEmpty())
            listing.append(group);
    }
    return listing;
}

namespace {

struct Das2ListingColumn {
    qint32 left, right;
    const char* heading;
    qint32 align;
};

const Das2ListingColumn das2listingColumns[] = {
    {10, 47, "ECR.", PrintJobAlign::Left},       {50, 105, "DATE", PrintJobAlign::Centre},
    {108, 253, "COMPTE", PrintJobAlign::Left},   {261, 316, "PIECE", PrintJobAlign::Left},
    {319, 557, "LIBELLE", PrintJobAlign::Left},  {560, 645, "COMMISSIONS", PrintJobAlign::Centre},
    {648, 733, "HONORAIRES", PrintJobAlign::Centre},
};

qint32 das2listingY(int row)
{
    return 96 + 14 * row;
}

void das2listingText(qint32 left, qint32 right, int row, const QString& text, qint32 align)
{
    PrintJobText({left, das2listingY(row), right, das2listingY(row) + 14}, text, align);
}

void das2listingFont(bool bold, bool underline = false)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, underline, false);
}

class Das2ListingPrinter {
public:
    explicit Das2ListingPrinter(QString subtitle) : subtitle_(std::move(subtitle)) {}

    // Room for rows more rows: a new page when the page is full.
    void need()
    {
        if (row_ > das2listingLastRow) {
            EndPrintPage();
            row_ = 0;
        }
        if (row_ == 0) {
            NewPrintPage();
            PrintReportHeader(das2listingTitle, subtitle_, ++page_, true, 0);
            das2listingFont(true);
            for (const Das2ListingColumn& column : das2listingColumns)
                das2listingText(column.left, column.right, 0, QString::fromUtf8(column.heading), column.align);
            PrintJobLine(10, das2listingY(0) - 2, 735, das2listingY(0) - 2);
            PrintJobLine(10, das2listingY(1) + 4, 735, das2listingY(1) + 4);
            PrintJobLine(10, das2listingY(1) + 6, 735, das2listingY(1) + 6);
            das2listingFont(false);
            row_ = 2;
        }
    }

    void block(const Das2ListingBlock& block)
    {
        need();
        das2listingFont(true, true);
        das2listingText(10, 65, row_, QStringLiteral("Tiers : "), PrintJobAlign::Left);
        das2listingFont(true);
        das2listingText(68, 544, row_++, block.heading, PrintJobAlign::Left);
        das2listingFont(false);
        for (qsizetype i = 0; i < block.identity.size(); ++i) {
            need();
            das2listingText(68, i + 1 == block.identity.size() ? 728 : 544, row_++, block.identity.at(i), PrintJobAlign::Left);
        }
        ++row_;
        for (const Das2ListingLine& line : block.lines) {
            need();
            QString wrapped;
            const int rows = std::max<int>(1, WrapPrintText(line.label, wrapped, 223, false));
            const QStringList cells{QStringLiteral("%1").arg(line.noEcr, 6, 10, QLatin1Char('0')), line.date.toString(QStringLiteral("dd.MM.yyyy")),
                                    line.account, line.piece};
            for (int c = 0; c < cells.size(); ++c)
                das2listingText(das2listingColumns[c].left, das2listingColumns[c].right, row_, cells.at(c), das2listingColumns[c].align);
            const QStringList labelRows = wrapped.split(QStringLiteral("\r\n"));
            for (int r = 0; r < labelRows.size(); ++r)
                das2listingText(319, 557, row_ + r, labelRows.at(r), PrintJobAlign::Left);
            const Das2ListingColumn& column = das2listingColumns[line.commission ? 5 : 6];
            das2listingText(column.left, column.right, row_, FormatNum(line.amount, AmountFormat()), PrintJobAlign::Right);
            row_ += rows;
        }
        need();
        ++row_;
        for (const auto& [total, c] : {std::pair{block.commissions, 5}, std::pair{block.fees, 6}})
            if (total != 0)
                das2listingText(das2listingColumns[c].left, das2listingColumns[c].right, row_, FormatNum(total, AmountFormat()), PrintJobAlign::Right);
        PrintJobLine(557, das2listingY(row_) - 1, 733, das2listingY(row_) - 1);
        PrintJobLine(557, das2listingY(row_) - 3, 733, das2listingY(row_) - 3);
        das2listingText(410, 560, row_, QStringLiteral("TOTAUX"), PrintJobAlign::Left);
        row_ += 2;
    }

    // Each group ends its page.
    void end()
    {
        if (row_ > 0)
            EndPrintPage();
        row_ = 0;
    }

    void setSubtitle(const QString& subtitle) { subtitle_ = subtitle; }

private:
    QString subtitle_;
    int row_ = 0;
    qint16 page_ = 0;
};

} // namespace

void PrintListingDAS2(int mode)
{
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(das2listingTitle, answer))
        return;
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress) {
        progress->ShowCancellable(das2listingTitle);
        progress->SetText(QStringLiteral("Préparation des données..."));
    }
    RepairDas2TransferLabels();
    bool stopped = false;
    const QList<Das2ListingGroup> listing = ReadDas2Listing(mode, [progress, &stopped](double share) {
        if (progress)
            progress->SetText(QStringLiteral("Préparation des données...") + FormatNum(share, QStringLiteral("###.00 %")));
        DoEventsGuarded();
        stopped = progress != nullptr && progress->StopRequested();
        return stopped;
    });
    if (progress)
        progress->Unload();
    if (stopped || listing.isEmpty())
        return;
    OpenPrintJob(das2listingTitle);
    Das2ListingPrinter printer(listing.first().subtitle);
    for (const Das2ListingGroup& group : listing) {
        printer.setSubtitle(group.subtitle);
        for (const Das2ListingBlock& block : group.blocks)
            printer.block(block);
        printer.end();
    }
    ClosePrintJob();
    DispatchPrintJob(answer);
}

} // namespace kvb
