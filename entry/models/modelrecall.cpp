#include "entry/models/modelrecall.h"

#include "core/records/prefs/prefs.h"
#include "entry/grid/entrygrid.h"
#include "entry/grid/gridrows.h"
#include "entry/models/modeldata.h"
#include "platform/vb/dates/dates.h"

#include <algorithm>

namespace kvb {

QString ResolveModelLabel(const QString& label, const QDate& accountingDate, bool upperCase)
{
    QString month = platform::MonthName(accountingDate.month());
    if (upperCase)
        month = month.toUpper();
    const QString year = QString::number(accountingDate.year());
    QString text = label;
    text.replace(QStringLiteral("[MOIS/AN]"), month + QLatin1Char(' ') + year);
    text.replace(QStringLiteral("[MOIS]"), month);
    text.replace(QStringLiteral("[AN]"), year);
    text.replace(QStringLiteral("[DATE]"), accountingDate.toString(QStringLiteral("dd.MM.yyyy")));
    return text;
}

std::vector<PostingLine> ModelDraftLines(const ModelRecord& model, qint32 firstNumber, const QDate& accountingDate)
{
    const bool upperCase = ReadPref(Pref::SaisieEnMajuscules) == QLatin1String("1");
    std::vector<PostingLine> lines;
    qint32 number = firstNumber - 1;
    for (const ModelLine& row : ParseModelData(model.data)) {
        if (row.Blank())
            continue;
        PostingLine line;
        if (row.journal == QLatin1String("*") && !lines.empty()) {
            line.colJl = lines.back().colJl;
        } else {
            line.colJl = row.journal;
            ++number;
        }
        line.noEcr = number;
        line.colCpt = row.account;
        line.numCpt = row.account.trimmed().isEmpty() ? 0 : std::max<qint32>(0, GridCptByCode(row.account));
        line.colMt = row.amount.trimmed();
        line.colLib = ResolveModelLabel(row.label, accountingDate, upperCase);
        line.lAutoKind = model.num;
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace kvb

namespace kvb {

void ValidateRecalledLines(EntryGrid& grid)
{
    for (size_t i = 0; i + 1 < grid.LineCount(); ++i) {
        grid.CellEnter(i, EntryCell::Journal, grid.Text(i, EntryCell::Journal));
        if (!grid.Text(i, EntryCell::Account).trimmed().isEmpty())
            grid.CellEnter(i, EntryCell::Account, grid.Text(i, EntryCell::Account));
        grid.CellEnter(i, EntryCell::Amount, grid.Text(i, EntryCell::Amount));
        grid.CellEnter(i, EntryCell::Label, grid.Text(i, EntryCell::Label));
    }
    grid.SetFocus(0, EntryCell::Journal);
}

} // namespace kvb
