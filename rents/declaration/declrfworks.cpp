/*
 * Prints the two lists that follow a sheet, the works paid and the tenants, through one
 * DeclRfExtraPages that keeps the current row and breaks pages. The works come from the entries
 * marked in rubric 31 and from the typed items of DECLRF, with the supplier looked up from words
 * of the entry's label. Callers open the page with Begin, print at Row() and then move on with
 * NextRow. Passing the same page object to both printers lets the annex continue below the works.
 */
#include "rents/declaration/declrfworks.h"

#include "accounts/landincome/landincomedetail.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "rents/declaration/declrfbuildings.h"

#include <QRegularExpression>
#include <cmath>

namespace kvb {

namespace {

// The works page and the annex share the form's rows: top 10 + 13 r, 13 high; past row 75 a new page.
constexpr double worksLastRow = 75;

// Rows may be fractional, since the titles advance by 1.5: row 21 is at 283 and row 22.5 at 302.5,
// rounded to 303.
qint32 worksTop(double row)
{
    return qint32(std::lround(10 + 13 * row));
}

void worksText(qint32 left, qint32 right, double row, const QString& text, qint32 align = PrintJobAlign::Left, int rows = 1)
{
    PrintJobText({left, worksTop(row), right, worksTop(row) + 13 * rows}, text, align);
}

void worksFont(bool bold)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, false, false);
}

// A field on its dotted leader, over as many rows as it takes.
void worksLeader(qint32 left, qint32 right, double row, const QString& text, qint32 align, int rows = 1)
{
    for (int r = 0; r < rows; ++r)
        worksText(left, right, row + r, QString(300, QLatin1Char('.')), PrintJobAlign::Left);
    worksText(left, right, row, text, align, rows);
}

// Blank parts are dropped before joining, so a missing address line leaves no doubled " - ".
QString worksJoined(const QStringList& texts)
{
    QStringList kept;
    for (const QString& text : texts) {
        if (!text.trimmed().isEmpty())
            kept.append(text.trimmed());
    }
    return kept.join(QStringLiteral(" - "));
}

// The category of a third party, followed by " - ", empty without one.
QString worksCategory(qint32 category)
{
    if (category == 0)
        return {};
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT LIB FROM CATTIERS WHERE NUM=?"), 0, {category});
    const QString text = rs.Eof() ? QString() : RowText(rs, "LIB") + QStringLiteral(" - ");
    rs.Close();
    return text;
}

// found tells a third party with blank fields from no third party at all.
struct WorksParty {
    bool found = false;
    QString address, category;
};

// field becomes part of the SQL text as a column name, and the callers here pass the literals REF
// or ADR1; the value is bound as a parameter. The first row found is used.
WorksParty worksParty(const QString& field, const QString& value)
{
    WorksParty party;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT ADR1, ADR2, ADR3, CP, LOC, NUMCAT FROM TIERS WHERE ") + field + QStringLiteral("=?"), 0, {value});
    if (!rs.Eof()) {
        party.found = true;
        // Without postcode and town the last part is a lone space, which worksJoined drops.
        party.address = worksJoined({RowText(rs, "ADR1"), RowText(rs, "ADR2"), RowText(rs, "ADR3"),
                                     RowText(rs, "CP").trimmed() + QLatin1Char(' ') + RowText(rs, "LOC").trimmed()});
        party.category = worksCategory(qint32(RowNumber(rs, "NUMCAT")));
    }
    rs.Close();
    return party;
}

} // namespace

// "EN INDIV 1/2 - D2/A PLOMBERIE SUD" becomes "D2/A PLOMBERIE SUD", then "A PLOMBERIE SUD", then
// "PLOMBERIE SUD". The trims between steps matter because each test looks at the very first
// characters.
QString DeclRfWorksLabel(QString label)
{
    if (label.startsWith(QLatin1String("EN INDIV"))) {
        const qsizetype dash = label.indexOf(QLatin1Char('-'));
        // An indivision label without a dash becomes empty, which gives no supplier key and so no
        // search.
        label = dash < 0 ? QString() : label.mid(dash + 1);
    }
    label = label.trimmed();
    for (const char* prefix : {"D2/", "DC/", "DH/"}) {
        if (label.startsWith(QLatin1String(prefix))) {
            label = label.mid(3).trimmed();
            break;
        }
    }
    if (label.startsWith(QLatin1String("A ")))
        label = label.mid(2).trimmed();
    return label;
}

// "PLOMBERIE SUD" gives PLOMBERIE, PLOMBERIESUD, PLOMBERIESUD' and SUD. The order counts, as the
// caller stops at the first key that finds a supplier.
QStringList DeclRfSupplierKeys(const QString& label)
{
    const QStringList words = label.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList keys;
    if (words.isEmpty())
        return keys;
    keys.append(words[0]);
    if (words.size() > 1) {
        keys.append(words[0] + words[1]);
        keys.append(words[0] + words[1] + QLatin1Char('\''));
        keys.append(words[1]);
    }
    return keys;
}

// Can be called before each block: with the same heading open it does nothing, and with another
// heading on an open page it just records the new one without printing it. The titles are printed
// when a page is really opened.
void DeclRfExtraPages::Begin(const QString& heading)
{
    if (open_ && heading_ == heading)
        return;
    if (open_ && row_ <= worksLastRow) {
        // The annex follows the works on the same page.
        heading_ = heading;
        return;
    }
    End();
    NewPrintPage();
    open_ = true;
    heading_ = heading;
    row_ = 21;
    worksFont(true);
    worksText(10, 735, row_, QStringLiteral("AIDE A LA DECLARATION DES REVENUS FONCIERS ") + QString::number(year_));
    worksText(10, 735, row_, heading, PrintJobAlign::Right);
    row_ += 1.5;
    PrintJobLine(10, worksTop(row_) - 5, 735, worksTop(row_) - 5);
    // The column titles depend on how the heading begins, so the text set in PrintDeclRfWorks must
    // keep this prefix. They push the first works row to 23.5, against 22.5 for a page opened by
    // the annex.
    if (heading.startsWith(QLatin1String("RUBRIQUE 400"))) {
        worksText(10, 190, row_, QStringLiteral("N° d'immeuble et nature des travaux"));
        worksText(200, 585, row_, QStringLiteral("Nom et adresse des entreprises"));
        worksText(590, 670, row_, QStringLiteral("Date de paiement"), PrintJobAlign::Centre);
        worksText(675, 735, row_, QStringLiteral("Montant"), PrintJobAlign::Centre);
        row_ += 1;
    }
    worksFont(false);
}

// Called after printing, with the height just used. End must come before Begin, which would
// otherwise see the same heading open and return at once.
void DeclRfExtraPages::NextRow(const QString& heading, double rows)
{
    row_ += rows;
    if (row_ > worksLastRow) {
        End();
        Begin(heading);
    }
}

// Can be called again without effect, which the destructor relies on. Clearing the heading makes
// the next Begin open a new page.
void DeclRfExtraPages::End()
{
    if (open_)
        EndPrintPage();
    open_ = false;
    heading_.clear();
}

void PrintDeclRfWorks(const DeclRfOwnerRun& owner, int first, int size, DeclRfExtraPages& page)
{
    const QString heading = QStringLiteral("RUBRIQUE 400 : Paiement des travaux");
    for (int n = first; n < first + size; ++n) {
        const DeclRfColumn& column = owner.columns[std::size_t(n)];
        if (column.values[31] == 0)
            continue;
        page.Begin(heading);
        struct Row {
            QString kind, address, date;
            double amount = 0;
        };
        std::vector<Row> rows;
        // Entries are held apart until it is known whether typed items replace them; sum covers
        // them in both cases.
        std::vector<Row> entries;
        double sum = 0;
        // The list holds entry numbers separated by "/"; a number without a row in ECR is passed
        // over.
        for (const QString& mark : column.lists[31].split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            platform::db::Recordset rs =
                MainDb().OpenRecordset(QStringLiteral("SELECT MT, LIBELLE, DATE FROM ECR WHERE NUM=?"), 0, {mark.toInt()});
            if (!rs.Eof()) {
                const double mt = RowNumber(rs, "MT");
                sum += mt;
                const QString original = RowText(rs, "LIBELLE");
                const QString label = DeclRfWorksLabel(original);
                WorksParty party;
                // party is overwritten at each try, so when no key matches it ends as not found,
                // with a blank category.
                for (const QString& key : DeclRfSupplierKeys(label)) {
                    party = worksParty(QStringLiteral("REF"), key);
                    if (party.found)
                        break;
                }
                // Without a supplier, or with one lacking an address, the entry's full label is
                // shown in parentheses, not the shortened search label.
                const QString address = party.found && !party.address.isEmpty() ? party.address
                                                                                 : QLatin1Char('(') + original + QLatin1Char(')');
                entries.push_back({party.category, address, RowDate(rs, "DATE").toString(QStringLiteral("dd/MM/yyyy")), -mt});
            }
            rs.Close();
        }
        // Payments of -1200.40 and -300.50 sum to -1500.90, and floor gives 1500. A line of -1500
        // on RFL31 for this building then matches the total, and the entries are left out in
        // favour of the typed items.
        const double total = std::floor(-sum);
        bool typedInstead = false;
        for (const DeclRfReportLine& line : owner.lines) {
            if (line.building == column.building && line.code == QLatin1String("RFL31") && -line.amount == total)
                typedInstead = true;
        }
        if (!typedInstead)
            rows = entries;
        platform::db::Recordset list = MainDb().OpenRecordset(
            QStringLiteral("SELECT LISTEAJUST FROM DECLRF WHERE NUMPROP=? AND NUMIMM=? AND RUB='RFL31'"), 0, {column.owner, column.building});
        const QString items = list.Eof() ? QString() : RowText(list, "LISTEAJUST");
        list.Close();
        for (const QString& item : DetailItems(items)) {
            // An item of exactly minus the total is the one that cancels the entries, so it is not
            // listed as works.
            const double amount = DetailItemAmount(item);
            if (amount == -total)
                continue;
            const QStringList fields = item.split(QLatin1Char('\t'));
            // Tab-separated fields: the date is field 0 and the address fields 3 to 7. value() and
            // mid() accept an item with fewer fields, giving blanks.
            const QString adr1 = fields.value(3).trimmed();
            rows.push_back({adr1.isEmpty() ? QString() : worksParty(QStringLiteral("ADR1"), adr1).category,
                            worksJoined(fields.mid(3, 5)), fields.value(0).left(10), amount});
        }
        for (const Row& row : rows) {
            QString wrapped;
            // 385 is the width of the address column, 585 - 200. The minimum of 1 makes an empty
            // address still take a row.
            const int lines = std::max<int>(1, WrapPrintText(row.address, wrapped, 385, false));
            wrapped.remove(QRegularExpression(QStringLiteral("\r\n$")));
            const double top = page.Row();
            // The number is the building's place among all the owner's columns, not on the sheet:
            // with first = 3 the first one is n°4. PrintDeclRfTenants numbers the same way.
            worksLeader(10, 190, top, QStringLiteral("n°") + QString::number(n + 1) + QLatin1Char(' ') + row.kind, PrintJobAlign::Left);
            worksLeader(200, 585, top, wrapped, PrintJobAlign::Left, lines);
            worksLeader(590, 670, top, row.date, PrintJobAlign::Centre);
            worksLeader(675, 735, top, FormatNum(row.amount, AmountFormat()), PrintJobAlign::Right);
            page.NextRow(heading, lines);
        }
    }
}

// annexed is indexed by the owner's column number, like owner.columns, so it must reach at least
// first + size entries.
void PrintDeclRfTenants(const DeclRfOwnerRun& owner, int first, int size, const std::vector<bool>& annexed, int year,
                        DeclRfExtraPages& page)
{
    const QString heading = QStringLiteral("ANNEXE A LA RUBRIQUE 200 : Noms des locataires");
    for (int n = first; n < first + size; ++n) {
        if (!annexed[std::size_t(n)])
            continue;
        const DeclRfColumn& column = owner.columns[std::size_t(n)];
        page.Begin(heading);
        worksFont(true);
        worksText(10, 710, page.Row(), QStringLiteral("Immeuble n°") + QString::number(n + 1));
        worksFont(false);
        page.NextRow(heading, 1);
        for (const QString& lease : DeclRfActiveLeases(column.building, column.owner, year)) {
            worksText(10, 710, page.Row(), lease);
            page.NextRow(heading, 1);
        }
        // Leaves a blank row after each building's tenants.
        page.NextRow(heading, 1);
    }
}

} // namespace kvb
