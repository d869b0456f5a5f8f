// The current line's payee block reloaded from its account once the account record was edited
// from the entry window, and the reminder level the panel's list sets on the line.
#include "entry/grid/entrygrid.h"

#include "entry/grid/gridrows.h"

namespace kvb {

void EntryGrid::RefreshAdresse()
{
    PostingLine& line = Line(currentLine_);
    platform::db::Recordset rs = GridCptByNum(line.numCpt, "*");
    if (rs.Eof()) {
        rs.Close();
        return;
    }
    auto field = [&rs](const char* name) { return GridText(rs, QLatin1String(name)); };
    GridLoadPayee(line, rs, field("JFC_NOM"), (field("JFC_CODPOST") + QLatin1Char(' ') + field("JFC_VILLE")).trimmed());
    // The payment-detail string as the payment dialog reads it back: every item ends with a tab.
    const QStringList items{field("BQ_TYPEIBAN"), field("BQ_CDBQ"),   field("BQ_CDGUI"),
                            field("BQ_CPT"),      field("BQ_CLE"),    field("BQ_BANQUE"),
                            field("BQ_AGENCE"),   line.sAdr[0].isEmpty() ? field("LIB") : line.sAdr[0],
                            field("BQ_FORMAT"),   field("BQ_IBAN"),   field("BQ_BIC"),
                            field("BQ_PAYSBENEF"), QStringLiteral("0")};
    line.sBQ.clear();
    for (const QString& item : items)
        line.sBQ += item + QLatin1Char('\t');
    rs.Close();
}

bool EntryGrid::needRefreshAddr() const
{
    return Line(currentLine_).sAdr[0].trimmed().isEmpty();
}

void EntryGrid::SetReminderLevel(qint16 level)
{
    Line(currentLine_).iRelance = level;
}

} // namespace kvb
