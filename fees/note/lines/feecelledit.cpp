/*
 * Takes the text typed in one cell of a fee line through two steps: a check that may refuse or
 * replace it, then the writing of the accepted text and the recomputation of the line. The check
 * is not read-only, since it can already change the article, price or series of the line. Article
 * lines keep their article number in "Série", and the text of "Tarif" and often the price derive
 * from it; lines of the 1978 decree are checked against tariff variables instead. The computation
 * works on the note's current row, which is therefore set before it is called.
 */
#include "fees/note/lines/feecelledit.h"

#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/records/feenotes/feeformula.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/tariff/tariffarticlelists.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/records/tariff/tariffarticleuse.h"
#include "core/records/tariff/tariffvariables.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "fees/note/lines/feelinechecks.h"
#include "fees/note/lines/feearticleinfo.h"
#include "fees/note/lines/feelinecompute.h"
#include "fees/tariff/articlerows.h"
#include "fees/tariff/articlesearch.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

namespace {

const QString feecelleditWhole = QStringLiteral("###,###,###");

// The series is a tariff variable whose value is a scale.
bool feecelleditSeriesExists(const QString& series)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT VALVAR FROM VARTAXE WHERE NOMVAR=?"),
                                                        platform::db::dbOpenSnapshot, {series});
    bool found = false;
    // The query may return several rows for the name; one value beginning "S;" is enough.
    for (; !rs.Eof() && !found; rs.MoveNext())
        found = platform::CStr(GetField(rs, QStringLiteral("VALVAR"))).startsWith(u"S;");
    rs.Close();
    return found;
}

// A quantity as the cell holds it: an expression computed, a whole number without decimals, an
// amount typed in the other currency converted.
QString feecelleditQuantity(const FeeNote& note, int row, const QString& typed)
{
    // An expression is evaluated without a note or a date and stored as its result, so "2*3" is
    // kept as 6.
    if (typed.contains(u'+') || typed.contains(u'*'))
        return FormatNum(EvalTaxeFormula(typed, nullptr, QString()), feecelleditWhole);
    const QString letter = Settings().OtherCurrencyLetter;
    const bool hasLetter = typed.contains(letter, Qt::CaseInsensitive);
    const double value = ParseMt(typed);
    // A comma marks an amount: "12" takes the whole-number format, but "12,00" goes on to the
    // amount format unless the account begins "7062".
    if (!hasLetter && value != 0 && value == std::floor(value) && !typed.contains(u','))
        return FormatNum(value, feecelleditWhole);
    // Text that reads as 0 stays as typed instead of being formatted.
    if (value == 0)
        return typed;
    QString number = typed.trimmed();
    // With the other currency's letter, the number is converted to the currency of the books;
    // without it, the value already parsed is used.
    const double amount = TakeOtherCurrencyLetter(number) ? OtherCurrencyToBooks(ParseMt(number)) : value;
    return FormatNum(amount, note.Cell(row, FeeCol::Compte).startsWith(u"7062") ? feecelleditWhole
                                                                                 : AmountFormatBlankZero());
}

// "Tarif", "Série" or "Coeff./Prix" of an article line as committed: a price typed by hand stays;
// a proportional line whose price reads 0 shows the article's tariff text instead.
QString feecelleditArticleCell(FeeNote& note, int row, FeeCol column, const QString& typed)
{
    const qint32 article = FeeLineArticleNumber(note, row);
    const bool on7062 = note.Cell(row, FeeCol::Compte).startsWith(u"7062");
    // A price is kept when the article lets it be typed, or when a 7062 line holds one other than
    // 0.
    if (column == FeeCol::Prix && (IsArticleSaisissable(article) || (on7062 && ParseMt(typed) != 0)))
        return typed;
    const QString price = column == FeeCol::Prix ? typed : note.Cell(row, FeeCol::Prix);
    // Past this test there is only a 7062 line whose price reads 0, edited in "Tarif" or in
    // "Coeff./Prix".
    if (!on7062 || column == FeeCol::Serie || ParseMt(price) != 0)
        return typed;
    const QString tariffText = GetArticleTarifLib(article, note.header.millesime, note.header.deedDate);
    if (column == FeeCol::Prix)
        return tariffText;
    // Here "Tarif" is the cell being committed, so the price is filled as a side effect and the
    // typed text is returned for "Tarif" itself.
    note.SetCell(row, FeeCol::Prix, tariffText);
    return typed;
}

FeeCellCheck feecelleditRefuse(const QString& text, const QString& message)
{
    return {false, text, message, false};
}

// "Tarif" of an article line: the article named, searched when it is not the line's own.
FeeCellCheck feecelleditArticle(FeeNote& note, int row, const QString& text, const FeeArticleFinder& findArticle)
{
    const int millesime = note.header.millesime;
    const QString account = note.Cell(row, FeeCol::Compte);
    const qint32 held = FeeLineArticleNumber(note, row);
    ArticleRow article;
    // When the text still matches the article the line holds, that article is kept without a
    // search. From here on, a number above 0 is an article, 0 means not found and is refused, and
    // below 0 means no article, which is accepted.
    qint32 number = held > 0 && ReadArticleRow(millesime, held, article) && article.article == text ? held : 0;
    QString phrase;
    if (text.isEmpty()) {
        number = -1;
    } else if (number == 0) {
        const int category = ArticleCategoryOfAccount(account, phrase);
        // The category is locked in the search when the account determines one. Without a finder
        // the number stays 0, so any new text is refused.
        number = findArticle ? findArticle(text, category, millesime, category != 0) : 0;
        // When this check answers true for the account, the chosen article is dropped as if none
        // had been chosen: the cells are emptied and no refusal is returned.
        if (number > 0 && VerifArticle706201(account, number))
            number = -1;
    }
    if (number <= 0) {
        // No article: the line keeps none.
        note.SetCell(row, FeeCol::Tarif, QString());
        note.SetCell(row, FeeCol::Serie, QString());
        if (number == 0)
            return feecelleditRefuse(QString(), QStringLiteral("Cet article n'existe pas") + phrase + QStringLiteral(" !"));
        return {true, QString(), {}, false};
    }
    // Read again because a search may have returned another article than the one read above; the
    // editor then shows that article's own text.
    ReadArticleRow(millesime, number, article);
    FeeCellCheck check{true, article.article, {}, number != held};
    note.SetCell(row, FeeCol::Serie, QString::number(number));
    // These lines keep a price other than 0. One that reads 0 is blanked, and on a 7062 line
    // CommitFeeCell then puts the tariff text there. The other lines have their price replaced by
    // the article's tariff text.
    if (IsArticleSaisissable(number) || account.startsWith(u"7062")) {
        if (ParseMt(note.Cell(row, FeeCol::Prix)) == 0)
            note.SetCell(row, FeeCol::Prix, QString());
    } else {
        note.SetCell(row, FeeCol::Prix, GetArticleTarifLib(number, millesime, note.header.deedDate));
    }
    return check;
}

// " d'une taxe en date du 15/03/2024" when the note is dated.
QString feecelleditDatePhrase(const FeeNote& note)
{
    return platform::IsDate(note.header.deedDate) ? QStringLiteral(" d'une taxe en date du ") + note.header.deedDate : QString();
}

QString feecelleditFormality(const QString& name)
{
    return QStringLiteral("Le tarif de formalité ") + name;
}

// "Tarif" of a formality line of the 1978 decree: a tariff variable at the deed's date, whose value
// the price must have.
FeeCellCheck feecelleditFormalityTariff(FeeNote& note, int row, const QString& typed, const QString& text)
{
    const QString date = note.header.deedDate;
    const QString value = GetVarTaxeValue(text, date);
    if (value.isEmpty()) {
        // Emptying the cell is accepted; a name without a value at the deed's date is refused and
        // the editor emptied.
        if (text.isEmpty())
            return {true, typed, {}, false};
        return feecelleditRefuse(QString(), feecelleditFormality(u'"' + text + u'"') +
                                                QStringLiteral(" n'existe pas ou n'est pas défini pour une taxe datée du ") + date +
                                                QStringLiteral(" !"));
    }
    const QString price = note.Cell(row, FeeCol::Prix);
    // Compares results rather than texts, so a price of "2*3" agrees with a tariff worth 6.
    if (EvalTaxeFormula(value, nullptr, date) == EvalTaxeFormula(price, nullptr, date))
        return {true, typed, {}, false};
    note.SetCurrentRow(row);
    CalculLine(note, true);
    // An empty price contradicts nothing, so the tariff is accepted.
    if (price.isEmpty())
        return {true, typed, {}, false};
    // The price is corrected even though the entry is refused. The editor keeps the typed name,
    // and validating it again passes because both values now agree.
    note.SetCell(row, FeeCol::Prix, value);
    return feecelleditRefuse(typed, feecelleditFormality(u'"' + text + u'"') + feecelleditDatePhrase(note) + QStringLiteral(" vaut ") +
                                        value + QStringLiteral(" et non ") + price + QStringLiteral(" !"));
}

// "Coeff./Prix" of a formality line of the 1978 decree: the value of its tariff at the deed's date.
FeeCellCheck feecelleditFormalityPrice(FeeNote& note, int row, const QString& typed, const QString& text)
{
    const QString tariff = note.Cell(row, FeeCol::Tarif);
    const QString value = GetVarTaxeValue(tariff, note.header.deedDate);
    if (value.isEmpty()) {
        // Once the reference is emptied, ValidFeeCell no longer comes here for this line, so the
        // price can be validated freely next time.
        note.SetCell(row, FeeCol::Tarif, QString());
        return feecelleditRefuse(typed, feecelleditFormality(tariff) + feecelleditDatePhrase(note) +
                                            QStringLiteral(" n'est pas défini, la référence à ce tarif ne peut être maintenue, la valeur "
                                                           "de la colonne coeff./prix n'est pas contrôlée !"));
    }
    // Compares texts with spaces removed, not results: "1 200" matches "1200", but "6" does not
    // match "2*3". On refusal the editor receives the tariff's value.
    if (QString(text).remove(u' ') == QString(value).remove(u' '))
        return {true, typed, {}, false};
    return feecelleditRefuse(value, feecelleditFormality(tariff) + feecelleditDatePhrase(note) + QStringLiteral(" vaut ") + value +
                                        QStringLiteral(" et non ") + (text.isEmpty() ? QStringLiteral("zéro") : text) +
                                        QStringLiteral(" !"));
}

} // namespace

bool IsFeeArticleLine(const FeeNote& note, int row)
{
    const QString account = note.Cell(row, FeeCol::Compte);
    return note.header.millesime > 0 && (account.startsWith(u"7062") || account.startsWith(u"7061"));
}

FeeCellCheck ValidFeeCell(FeeNote& note, int row, FeeCol column, const QString& typed, const FeeArticleFinder& findArticle)
{
    // Accepted as typed unless a case below decides otherwise; columns without a rule, and lines
    // to which a rule does not apply, pass unchanged.
    FeeCellCheck check;
    check.text = typed;
    const QString text = typed.trimmed();
    switch (column) {
    case FeeCol::Nature:
        if (text.isEmpty()) {
            check.accepted = false;
            check.message = QStringLiteral("Complétez obligatoirement la \"Nature\"");
        }
        break;
    case FeeCol::Qte:
        // "*" asks for a default: on a line whose series is "SPB", the quantity of the note's
        // first 7062 line, and 1 when that is empty or the series is another.
        if (text == u"*") {
            const QString base = note.Cell(row, FeeCol::Serie).trimmed() == u"SPB" ? GetBaseSPB(note) : QString();
            check.text = base.isEmpty() ? QStringLiteral("1") : base;
        } else if (ParseMt(text) != 0 && note.Cell(row, FeeCol::Nature).toUpper().contains(u"CAUTION") &&
                   (note.Cell(row, FeeCol::Serie).isEmpty() || note.Cell(row, FeeCol::Prix).isEmpty())) {
            // AutoCaution fills the current row, so the row is selected first. The typed quantity
            // is not in the cell yet; CommitFeeCell recomputes the line once it is written.
            note.SetCurrentRow(row);
            AutoCaution(note);
        }
        break;
    case FeeCol::Tarif:
        if (IsFeeArticleLine(note, row))
            return feecelleditArticle(note, row, text, findArticle);
        if (note.header.millesime == 0 && note.Cell(row, FeeCol::Compte).startsWith(u"706120"))
            return feecelleditFormalityTariff(note, row, typed, text);
        break;
    case FeeCol::Prix:
        if (note.header.millesime == 0 && !note.Cell(row, FeeCol::Tarif).isEmpty() &&
            note.Cell(row, FeeCol::Compte).startsWith(u"706120"))
            return feecelleditFormalityPrice(note, row, typed, text);
        break;
    case FeeCol::Serie:
        // Only the 1978 decree checks the series here; under the later tariffs it passes as typed.
        if (note.header.millesime == 0 && !text.isEmpty()) {
            QString series = text.toUpper();
            if (series == u"*")
                series = AutoCaution(note);
            else if (platform::Val(series) != 0 && series == QString::number(platform::Val(series)))
                series += u'S';
            // Set before the lookup, so that the editor shows the completed series even when it is
            // refused.
            check.text = series;
            if (!feecelleditSeriesExists(series)) {
                check.accepted = false;
                check.message = QStringLiteral("La série \"") + series + QStringLiteral("\" n'existe pas !");
            }
        }
        break;
    default:
        break;
    }
    return check;
}

bool CommitFeeCell(FeeNote& note, int row, FeeCol column, const QString& accepted)
{
    // Read before the write below, since it decides whether the cell changed.
    const QString before = note.Cell(row, column);
    const QString typed = accepted.trimmed();
    QString value;
    switch (column) {
    case FeeCol::Qte:
        value = feecelleditQuantity(note, row, typed);
        break;
    case FeeCol::Tarif:
    case FeeCol::Serie:
    case FeeCol::Prix:
        // Outside article lines these cells are stored in capitals, as ValidFeeCell looks the
        // series up.
        value = IsFeeArticleLine(note, row) ? feecelleditArticleCell(note, row, column, typed) : typed.toUpper();
        break;
    case FeeCol::Total:
        value = FormatNum(ParseMt(typed), AmountFormatBlankZero());
        break;
    default:
        value = typed;
        break;
    }
    note.SetCell(row, column, value);
    const int index = static_cast<int>(column);
    const bool changed = value != before;
    // On an article line, columns above index 3 recompute even when their own text is unchanged,
    // because the check or the commit may have altered the article or price beside them. The other
    // lines recompute only on a change in columns 2 to 6.
    const bool recompute = IsFeeArticleLine(note, row)
                               ? (changed && (column == FeeCol::Nature || column == FeeCol::Qte)) || index > 3
                               : changed && index >= 2 && index <= 6;
    if (recompute) {
        note.header.modif = true;
        // CalculLine takes no row and works on the current one.
        note.SetCurrentRow(row);
        CalculLine(note, true, true);
    }
    // Tells whether this cell's text changed, so it can be false although the line was recomputed.
    return changed;
}

} // namespace kvb
