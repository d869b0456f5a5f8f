#include "fees/templateedit/compute/canevascapping.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "fees/note/capping/cappingrule.h"
#include "fees/templateedit/compute/canevascompute.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

namespace {

std::vector<CappingLine> canevascappingLines(const CanevasGrid& grid)
{
    std::vector<CappingLine> lines;
    lines.reserve(grid.RowCount());
    for (int r = 1; r <= grid.RowCount(); ++r) {
        lines.push_back({grid.Cell(r, CanCol::Compte), static_cast<int>(platform::Val(grid.Cell(r, CanCol::Serie))),
                         ParseMt(grid.Cell(r, CanCol::Qte)), ParseMt(grid.Cell(r, CanCol::Col7))});
    }
    return lines;
}

// The capping lines of an earlier run go.
void canevascappingRemoveLines(CanevasDocument& doc)
{
    for (int r = doc.grid.RowCount(); r >= 1; --r) {
        const QString account = doc.grid.Cell(r, CanCol::Compte);
        if (account.startsWith(u"7062019") || account.startsWith(u"706129"))
            doc.grid.RemoveRow(r);
    }
    doc.grid.recalculeNEXT();
}

void canevascappingInsert(CanevasDocument& doc, const char* account, const char* label, double part)
{
    const QString code = QString::fromLatin1(account);
    const FeeNote::Placement place = doc.grid.GetNewPos(code, doc.fileName);
    const int row = doc.grid.InsertRow(place.row);
    doc.grid.SetRubric(row, place.colourClass);
    doc.grid.SetCell(row, CanCol::Compte, code);
    doc.grid.SetCell(row, CanCol::Nature, QString::fromUtf8(label).toUpper());
    doc.grid.SetCell(row, CanCol::Qte, part < 0 ? QStringLiteral("-1") : QStringLiteral("1"));
    doc.grid.SetCell(row, CanCol::Tarif, QStringLiteral("A. 444-175"));
    doc.grid.SetCell(row, CanCol::Prix, FormatNum(std::abs(part), AmountFormat()));
    doc.grid.SetCell(row, CanCol::Col7, FormatNum(part, AmountFormat()));
    doc.grid.RenumLignes(row);
}

} // namespace

CanevasCappingPanel MaintainPictECRET(CanevasDocument& doc)
{
    CanevasCappingPanel panel;
    if (doc.Millesime() == 0)
        return panel;
    const CappingOutcome f = ComputeCapping(canevascappingLines(doc.grid), false);
    if (f.Applies()) {
        panel.visible = true;
        panel.state = f.stage;
        panel.adjustment = f.adjustment;
        panel.caption = CappingCaptionApplied(f.caption);
        panel.tooltip = f.tooltip;
    }
    canevascappingRemoveLines(doc);
    if (panel.adjustment != 0) {
        canevascappingInsert(doc, "70620190", "écrêtement émol. proportionnels", f.proportionalPart);
        canevascappingInsert(doc, "70612900", "écrêtement émol. de formalités", f.formalityPart);
    }
    doc.grid.RenumLignes(1);
    CalculExit(doc);
    return panel;
}

} // namespace kvb
