/*
 * Reads the rows of a client account into cells, then answers what each cell shows, how it looks
 * and what the clipboard receives. ReadClientLines brings every row to the full number of cells
 * and looks up its pointing date once; the other functions index the cells without checking and
 * reuse that date, so lines should come from it.
 */
#include "accounts/entries/clientlines.h"

#include "accounts/entries/cptbalances.h"
#include "accounts/entries/ecrclipboard.h"
#include "accounts/entrynumbers/linestates.h"
#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

bool clientlinesAmountColumn(int column)
{
    return column == ClDebit || column == ClCredit || column == ClMontant || column == ClSolde;
}

// Used to keep the other-currency colours off these columns.
bool clientlinesHiddenColumn(int column)
{
    return column >= ClMt || column == ClCompte;
}

bool clientlinesHeld(const ClientLine& line)
{
    return line.Number(ClNoEcr) > noecr::HeldBand;
}

} // namespace

double ClientLine::Number(int column) const
{
    // The column must exist in cells. Blank or non-numeric text counts as 0, which is also what
    // makes IsEntryLine false for grouping rows.
    const QString& text = cells.at(column);
    const platform::Variant value(text.trimmed());
    return !text.trimmed().isEmpty() && platform::IsNumeric(value) ? platform::CDbl(value) : 0.0;
}

QDate ClientLine::Date() const
{
    return QDate::fromString(cells.at(ClDate), QStringLiteral("dd/MM/yyyy"));
}

std::vector<ClientLine> ReadClientLines(const QString& text)
{
    std::vector<ClientLine> lines;
    // Splitting an empty text would still give one piece, hence one blank row.
    if (text.isEmpty())
        return lines;
    const QStringList rows = text.split(u'\r');
    lines.reserve(std::size_t(rows.size()));
    for (const QString& row : rows) {
        ClientLine line;
        line.cells = row.split(u'\t');
        while (line.cells.size() < ClientLineColumns)
            line.cells.append(QString());
        line.cells = line.cells.mid(0, ClientLineColumns);
        // Column 0 tells entry lines apart, so the lookup is spared for grouping and total rows.
        if (line.IsEntryLine())
            line.pointage = GetDtPointage(line.cells.at(ClPiece), line.Date());
        lines.push_back(std::move(line));
    }
    return lines;
}

QString ClientLineCellText(const ClientLine& line, int column)
{
    const QString& text = line.cells.at(column);
    if (column == ClNoEcr && line.IsEntryLine() && clientlinesHeld(line))
        return QStringLiteral("SAS");
    // A piece of nine characters or more is shown without its date; the green colour still marks
    // it.
    if (column == ClPiece && !line.pointage.isEmpty() && text.size() < 9)
        return text + QStringLiteral("\u00A0-\u00A0") + line.pointage;
    // Total rows are formatted too, but an empty cell stays empty instead of showing a zero.
    if (clientlinesAmountColumn(column) && !text.isEmpty())
        return FormatNum(line.Number(column), AmountFormat());
    return text;
}

ClientLineLook ClientLineCellLook(const ClientLine& line, int column)
{
    // Grouping and total rows keep the grid's look; otherwise each style replaces the one before.
    if (!line.IsEntryLine())
        return {};
    const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255);
    ClientLineLook look;
    if (int(line.Number(ClAvance)) == avance::Advance)
        look = {blue, {}};
    const bool held = clientlinesHeld(line);
    // The whole look is replaced, so a held advance line loses its blue text.
    if (held)
        look = {{}, QColor(217, 236, 255)};
    const bool archive = line.Origin() == ClientLineArchive;
    if (archive)
        look = {QColor(0x66, 0x66, 0x66), {}};
    const int dev = int(line.Number(ClDev));
    const bool otherCurrency = dev == 1 || dev == 2;
    // This overrides the archive grey and the held background, except in the hidden columns.
    if (otherCurrency && !clientlinesHiddenColumn(column))
        look = {blue, white};
    // Archive is tested first: a negative amount of an archive line in the other currency is dark
    // red on the grid's own background.
    const ClientLineLook negative = archive         ? ClientLineLook{QColor(0xC4, 0, 0), {}}
                                    : otherCurrency ? ClientLineLook{red, white}
                                                    : ClientLineLook{red, {}};
    if (column == ClSolde && line.Number(ClSolde) < 0)
        look = negative;
    if (column == ClPiece && !line.pointage.isEmpty())
        look = {QColor(0, 128, 0), {}};
    // A held line with amount -50 keeps its held look here, whereas a negative balance above turns
    // red even when held.
    if (column == ClMontant && !held && line.Number(ClMontant) < 0)
        look = negative;
    return look;
}

QString ClientLinesClipboardText(const std::vector<ClientLine>& lines, bool debitCredit)
{
    QStringList out;
    out.reserve(qsizetype(lines.size()));
    for (const ClientLine& line : lines) {
        // A spreadsheet would take a pasted label beginning with "-" for a formula.
        QString label = line.cells.at(ClLibelle);
        if (label.startsWith(u'-'))
            label.prepend(u' ');
        const double amount = line.Number(ClMontant);
        QString amounts;
        // Negative amounts are debits: -25 gives "25" then an empty cell, 25 an empty cell then
        // "25", and 0 two empty cells. Rows thus have seven columns here and six otherwise.
        if (debitCredit)
            amounts = (amount < 0 ? PlainNumber(-amount) : QString()) + u'\t' + (amount > 0 ? PlainNumber(amount) : QString());
        else
            amounts = PlainNumber(amount);
        out.append(line.cells.at(ClNoEcr) + u'\t' + line.cells.at(ClDate) + u'\t' + line.cells.at(ClJl) + u'\t' + label
                   + u'\t' + amounts + u'\t' + PlainNumber(line.Number(ClSolde)));
    }
    return out.join(QStringLiteral("\r\n"));
}

} // namespace kvb
