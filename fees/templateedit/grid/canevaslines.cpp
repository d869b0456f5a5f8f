#include "fees/templateedit/grid/canevaslines.h"

#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/records/tariff/tariffvariables.h"
#include "fees/templateedit/document/canevassave.h"

#include <QDate>

namespace kvb {

namespace {

QString canevaslinesDeedDate(const CanevasDocument& doc)
{
    return doc.kind == CanevasKind::Project ? doc.HeaderValue(QStringLiteral("DATE")) : QString();
}

// The one stamps or VAT line a document holds: the refusal of a second one, "" otherwise.
QString canevaslinesUniqueRefusal(const CanevasDocument& doc, const QString& account)
{
    const bool stamps = account.startsWith(u"4423");
    if (stamps && !doc.grid.Cell(1, CanCol::Compte).startsWith(u"4423"))
        return {};
    if (!stamps && !doc.grid.Cell(doc.grid.RowCount(), CanCol::Compte).startsWith(u"445"))
        return {};
    return QStringLiteral("Un %1 ne peut contenir qu'une seule ligne %2 !")
        .arg(doc.kind == CanevasKind::Template ? QStringLiteral("canevas") : QStringLiteral("projet"),
             stamps ? QStringLiteral("TIMBRES") : QStringLiteral("TVA"));
}

// Column 6 of a new line: the article's tariff under the new tariffs, else the tariff variable's
// value; a formality tariff that has none is dropped with a notice.
void canevaslinesSettlePrice(CanevasDocument& doc, int row, std::vector<CanevasNotice>& notices)
{
    const int millesime = doc.Millesime();
    const QString account = doc.grid.Cell(row, CanCol::Compte);
    const QString deedDate = canevaslinesDeedDate(doc);
    if (millesime != 0 && CanAccountStarts(account, {"7061", "7062"})) {
        doc.grid.SetCell(row, CanCol::Prix,
                         GetArticleTarifLib(doc.grid.Cell(row, CanCol::Serie).toInt(), millesime, ReadPref(Pref::DateComptable)));
        return;
    }
    const QString tarif = doc.grid.Cell(row, CanCol::Tarif);
    const QString value = tarif.isEmpty() ? QString() : GetVarTaxeValue(tarif, deedDate);
    if (!value.isEmpty()) {
        doc.grid.SetCell(row, CanCol::Prix, value);
        return;
    }
    if (millesime != 0 || tarif.isEmpty())
        return;
    const bool dated = doc.kind == CanevasKind::Project && QDate::fromString(deedDate, QStringLiteral("dd/MM/yyyy")).isValid();
    notices.push_back({QStringLiteral("Attention !"),
                       QStringLiteral("Le tarif de formalité \"%1\"").arg(tarif) +
                           (dated ? QStringLiteral(" n'existe pas ou n'est pas défini pour un projet daté du %1 !").arg(deedDate)
                                  : QStringLiteral(" n'existe pas !")),
                       false});
    doc.grid.SetCell(row, CanCol::Tarif, QString());
}

int canevaslinesAddOne(CanevasDocument& doc, const AddLineRow& line, std::vector<CanevasNotice>& notices)
{
    if (const QString refusal = CanevasFieldRefusal(line.account + line.nature + line.tarif + line.serie + line.prix); !refusal.isEmpty()) {
        notices.push_back({QStringLiteral("Impossible d'ajouter"), refusal, true});
        return 0;
    }
    doc.grid.recalculeNEXT();
    int at = 0;
    int rubric = 0;
    if (line.account.startsWith(u"4423") || line.account.startsWith(u"445")) {
        if (const QString refusal = canevaslinesUniqueRefusal(doc, line.account); !refusal.isEmpty()) {
            notices.push_back({QStringLiteral("Impossible d'ajouter"), refusal, true});
            return 0;
        }
        const bool stamps = line.account.startsWith(u"4423");
        at = stamps ? 1 : doc.grid.RowCount() + 1;
        rubric = stamps ? RubricTresor : RubricTva;
    } else {
        const FeeNote::Placement place = doc.grid.GetNewPos(line.account, doc.fileName);
        at = place.row;
        rubric = place.colourClass;
    }
    const int rowsBefore = doc.grid.RowCount();
    const int row = doc.grid.InsertRow(at);
    doc.grid.SetRubric(row, rubric);
    doc.grid.SetCell(row, CanCol::Compte, line.account);
    doc.grid.SetCell(row, CanCol::Nature, line.nature);
    doc.grid.SetCell(row, CanCol::Tarif, line.tarif);
    doc.grid.SetCell(row, CanCol::Serie, line.serie);
    doc.grid.SetCell(row, CanCol::Prix, line.prix);
    doc.grid.SetCell(row, CanCol::Modif, QStringLiteral("NL"));
    doc.grid.SetCell(row, CanCol::AddedAt, QString::number(rowsBefore));
    if (doc.Millesime() == 0 && line.account.startsWith(u"7062") && !line.nature.contains(u"NEGO")) {
        const QString minimum = QStringLiteral("20 UV");
        doc.grid.SetCell(row, CanCol::Minimum, minimum);
        if (doc.kind == CanevasKind::Template)
            doc.grid.SetCell(row, CanCol::Col7, minimum);
    }
    doc.grid.RenumLignes(row);
    doc.modified = true;
    canevaslinesSettlePrice(doc, row, notices);
    return row;
}

} // namespace

CanevasAddResult AjoutLignes(CanevasDocument& doc, std::vector<AddLineRow> lines, qint32 numTaxeNot)
{
    CanevasAddResult result;
    if (numTaxeNot > 0 && lines.size() == 1) {
        lines[0].serie = QString::number(numTaxeNot);
        lines[0].prix = GetArticleTarifLib(numTaxeNot, doc.Millesime(), ReadPref(Pref::DateComptable));
    }
    for (const AddLineRow& line : lines)
        if (const int row = canevaslinesAddOne(doc, line, result.notices))
            result.row = row;
    return result;
}

QString DeleteRefusal(const CanevasDocument& doc, int row)
{
    if (CanAccountStarts(doc.grid.Cell(row, CanCol::Compte), {"445", "7062019", "706129"}))
        return QStringLiteral("Il est impossible de supprimer cette ligne.");
    return {};
}

QString DuplicateRefusal(const CanevasDocument& doc, int row)
{
    if (CanAccountStarts(doc.grid.Cell(row, CanCol::Compte), {"445", "4423", "7062019", "706129"}))
        return QStringLiteral("Il est impossible de dupliquer cette ligne.");
    return {};
}

int SupprimeLigne(CanevasDocument& doc, int row)
{
    if (doc.grid.RowCount() <= 1 || row < 1 || row > doc.grid.RowCount())
        return row;
    // A line never saved has nothing in the file to log as deleted.
    if (const QString stored = doc.grid.Cell(row, CanCol::Ori); !stored.isEmpty())
        doc.grid.AddDeletedLine(stored);
    doc.grid.RemoveRow(row);
    doc.grid.RenumLignes(row);
    doc.modified = true;
    return std::min(row, doc.grid.RowCount());
}

int DupliqueLigne(CanevasDocument& doc, int row)
{
    const bool project = doc.kind == CanevasKind::Project;
    const int rowsBefore = doc.grid.RowCount();
    const int copy = doc.grid.InsertRow(row + 1);
    for (CanCol c : {CanCol::Compte, CanCol::Nature, CanCol::Qte, CanCol::Tarif, CanCol::Serie, CanCol::Prix})
        doc.grid.SetCell(copy, c, doc.grid.Cell(row, c));
    if (!project)
        doc.grid.SetCell(copy, CanCol::Col7, doc.grid.Cell(row, CanCol::Col7));
    else
        for (CanCol c : {CanCol::Minimum, CanCol::Neuf, CanCol::Nego, CanCol::Type})
            doc.grid.SetCell(copy, c, doc.grid.Cell(row, c));
    doc.grid.SetCell(copy, CanCol::Modif, QStringLiteral("NL"));
    doc.grid.SetCell(copy, CanCol::AddedAt, QString::number(rowsBefore));
    doc.grid.SetRubric(copy, doc.grid.Rubric(row));
    doc.grid.RenumLignes(copy);
    doc.modified = true;
    return copy;
}

int DeplaceLigne(CanevasDocument& doc, int row, bool up)
{
    const int last = doc.grid.RowCount();
    const bool movable = up ? row >= 3 && row <= last - 1 : row >= 2 && row <= last - 1;
    const int other = up ? row - 1 : row + 1;
    if (!movable || doc.grid.Rubric(other) != doc.grid.Rubric(row))
        return row;
    doc.grid.SwapRows(row, other);
    doc.grid.RenumLignes(std::min(row, other));
    doc.modified = true;
    return other;
}

} // namespace kvb
