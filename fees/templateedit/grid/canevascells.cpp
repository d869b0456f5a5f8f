/*
 * Converts grid cells into the separate texts a dialog edits, and back. Stamps go through
 * SplitStamps and JoinStamps, shared emolument lines through SharedFeeTextsOfLine and
 * ApplySharedFeeTexts. In each pair, one side must keep the format the other expects. For the
 * shared lines, doc.Millesime() picks the layout: zero for the 1978 decree, anything else for the
 * later tariffs.
 */
#include "fees/templateedit/grid/canevascells.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "fees/notedialogs/stampsplit.h"

#include <tuple>

namespace kvb {

// Only the first star splits: "5 * 120 * 2" gives "5" and "120 * 2". Without a star the whole text
// goes to the left.
std::pair<QString, QString> AroundFirstStar(const QString& text)
{
    const qsizetype star = text.indexOf(u'*');
    if (star < 0)
        return {text.trimmed(), QString()};
    return {text.left(star).trimmed(), text.mid(star + 1).trimmed()};
}

bool IsStampsCell(const CanevasDocument& doc, int row, int col)
{
    return col == int(CanCol::Qte) && doc.grid.Cell(row, CanCol::Compte).startsWith(u"4423");
}

std::pair<QString, QString> SplitStamps(const QString& cell)
{
    // The stamps dialog takes each amount as a plain number: "1000", not "1 000".
    const auto plain = [](const QString& amount) { return StampAmountText(ParseMt(amount)); };
    const qsizetype plus = cell.indexOf(u'+');
    // A cell without "+" holds one amount, and the second stays empty instead of becoming zero.
    if (plus < 0)
        return {plain(cell), QString()};
    return {plain(cell.left(plus)), plain(cell.mid(plus + 1))};
}

QString JoinStamps(const QString& minute, const QString& copies)
{
    const QString joined = FormatNum(ParseMt(minute), QStringLiteral("#,##0")) + u'+' + FormatNum(ParseMt(copies), QStringLiteral("#,##0"));
    // Two zero amounts empty the cell, so it counts as having no quantity; 25 and 0 still give
    // "25+0".
    return joined == u"0+0" ? QString() : joined;
}

bool IsSharedFeeLine(const CanevasDocument& doc, int row)
{
    return doc.kind == CanevasKind::Project && CanAccountStarts(doc.grid.Cell(row, CanCol::Compte), {"7068", "7069"});
}

SharedFeeTexts SharedFeeTextsOfLine(const CanevasDocument& doc, int row, const std::function<qint32(const QString&)>& findArticle)
{
    SharedFeeTexts texts;
    texts.nature = doc.grid.Cell(row, CanCol::Nature);
    texts.base = doc.grid.Cell(row, CanCol::Qte);
    const QString price = doc.grid.Cell(row, CanCol::Prix);
    if (doc.Millesime() != 0) {
        // The dialog's fields: tariff, article, percentage, price.
        texts.series = doc.grid.Cell(row, CanCol::Tarif).trimmed();
        texts.coefficient = doc.grid.Cell(row, CanCol::Serie);
        if (!texts.series.isEmpty() && findArticle) {
            // The label decides the article: an unknown label clears the number taken from the
            // Serie cell. That number is kept only when the label is blank or no findArticle is
            // given.
            const qint32 article = findArticle(texts.series);
            texts.coefficient = article > 0 ? QString::number(article) : QString();
        }
        std::tie(texts.percentage, texts.fee) = AroundFirstStar(price);
    } else {
        // The dialog's fields: series, first factor, coefficient (the percentage stays closed).
        // The cell is written "first factor * coefficient"; a third factor is the coefficient
        // after a percentage.
        texts.series = doc.grid.Cell(row, CanCol::Serie);
        // "3 * 2" gives coefficient "3" and percentage "2"; "3 * 50 * 2" gives "3", fee "50" and
        // percentage "2".
        const QStringList factors = price.split(u'*');
        texts.coefficient = factors.value(0).trimmed();
        texts.percentage = factors.size() > 2 ? factors.value(2).trimmed() : factors.value(1).trimmed();
        if (factors.size() > 2)
            texts.fee = factors.value(1).trimmed();
    }
    return texts;
}

void ApplySharedFeeTexts(CanevasDocument& doc, int row, const SharedFeeTexts& texts)
{
    doc.grid.SetCell(row, CanCol::Nature, texts.nature);
    doc.grid.SetCell(row, CanCol::Qte, texts.base);
    if (doc.Millesime() != 0) {
        doc.grid.SetCell(row, CanCol::Tarif, texts.series);
        doc.grid.SetCell(row, CanCol::Serie, texts.coefficient);
        // A blank percentage is written as a formatted zero, so the price keeps its place after
        // the star when the cell is read again.
        const QString percentage = texts.percentage.trimmed().isEmpty() ? FormatNum(0, AmountFormat()) : texts.percentage.trimmed();
        const QString price = (percentage + QStringLiteral(" * ") + texts.fee).trimmed();
        // With percentage and price both blank, the trimmed text is just the zero and its star;
        // the cell is then emptied.
        doc.grid.SetCell(row, CanCol::Prix, price == FormatNum(0, AmountFormat()) + QStringLiteral(" *") ? QString() : price);
    } else {
        doc.grid.SetCell(row, CanCol::Serie, texts.series);
        QStringList factors;
        // Blank factors are left out so that no star stands alone: "3" with a blank second text
        // gives "3".
        for (const QString& factor : {texts.coefficient.trimmed(), texts.percentage.trimmed()})
            if (!factor.isEmpty())
                factors << factor;
        doc.grid.SetCell(row, CanCol::Prix, factors.join(QStringLiteral(" * ")));
    }
    // The line is marked as changed, but CalculLine is not called here.
    doc.modified = true;
}

} // namespace kvb
