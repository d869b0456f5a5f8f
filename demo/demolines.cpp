#include "demo/demolines.h"

#include "core/records/recordset/fieldcolumns.h"
#include "entry/grid/gridrows.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

namespace kvb {

DemoJournal FindDemoJournal(const QString& jl)
{
    platform::db::Recordset rs = GridCptByJournal(jl, "NUM, NCPT");
    if (rs.Eof())
        platform::Raise(3021, QStringLiteral("Le journal ") + jl + QStringLiteral(" n'existe pas !"));
    const DemoJournal journal{platform::CLng(rs.Value(u"NUM")), ValueText(rs.Value(u"NCPT")), jl};
    rs.Close();
    return journal;
}

qint32 FindDemoGeneral(const QString& ncpt)
{
    const qint32 num = GridCptByCode(ncpt);
    if (num < 0)
        platform::Raise(3021, QStringLiteral("Le compte ") + ncpt + QStringLiteral(" n'existe pas !"));
    return num;
}

void AddDemoLine(PostingGrid& grid, qint32 entry, const DemoJournal& journal, const QString& cell, qint32 account,
                 double amount, const QString& label, const QString& piece)
{
    PostingLine line;
    line.noEcr = entry;
    line.colJl = journal.jl;
    line.numJl = journal.num;
    line.sCptJl = journal.ncpt.left(6);
    line.colCpt = cell;
    line.numCpt = account;
    line.colMt = QString::number(amount, 'f', 2).replace(u'.', u',');
    line.colLib = label.left(60);
    line.colPiece = piece;
    line.validated.fill(true);
    grid.lines.push_back(line);
}

} // namespace kvb
