/*
 * Turns one article row and its entry in the matching TARIF table into the texts of an explanatory
 * panel. FillArticleTooltipT5 fills the titles, reads the tariff with articlepanelTariff and hands
 * it to articlepanelCalcul, which recognises the form of the value text (a plain amount, a scale
 * introduced by "S;", or pieces separated by "|") and has articlepanelRows lay out the brackets.
 * Later steps can overwrite the explanation set by earlier ones, so their order is part of the
 * result. Nothing is remembered between calls.
 */
#include "fees/tariff/articlepanel.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/records/tariff/tariffvintage.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

#include <QRegularExpression>

namespace kvb {

namespace {

const QString articlepanelNbsp = QStringLiteral("\u00A0");
const QString articlepanelBoundFormat = QStringLiteral("##,###,###,##0");

struct ArticlePanelTariff {
    bool found = false;
    QString value, modTaux, modFixe, renvoi;
};

// The table is chosen by the row's own prefix, so an article is explained with the tariff it was
// read from. found stays false when no entry matches, which differs from an entry whose texts are
// blank.
ArticlePanelTariff articlepanelTariff(const ArticleRow& row)
{
    ArticlePanelTariff tariff;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT VALVAR, MODTAUX, MODFIXE, RENVOI FROM ") + row.prefix + QStringLiteral("TARIF WHERE ARTICLE=?"),
        platform::db::dbOpenSnapshot, {row.article});
    if (rs.Eof())
        return tariff;
    const auto text = [&rs](const char* field) { return TariffRowText(rs, field).trimmed(); };
    // The values are positional and must follow the field order of ArticlePanelTariff.
    tariff = {true, text("VALVAR"), text("MODTAUX"), text("MODFIXE"), text("RENVOI")};
    return tariff;
}

// The tariff texts write their numbers either way: "3,870", "0.5", "6500".
double articlepanelNumber(const QString& text)
{
    return ParseMt(text.trimmed());
}

bool articlepanelIsAmount(const QString& text)
{
    // Accepts a single number, with blanks among its digits and a comma or point: "1 250,50" and
    // "6500" pass, while "S;4", "50;1000" and an empty text do not.
    static const QRegularExpression amount(QStringLiteral("^\\s*-?[0-9][0-9 ]*([.,][0-9]*)?\\s*$"));
    return amount.match(text).hasMatch();
}

QString articlepanelKindWord(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("proportionnel");
    case 2:
        return QStringLiteral("fixe");
    case 3:
        return QStringLiteral("de formalité");
    default:
        return QString();
    }
}

QString articlepanelTitle(const ArticleRow& row)
{
    const QString tab5 = row.tab5.trimmed();
    QString title = QStringLiteral("Art. ") + row.article;
    // Without "LF" or a positive number the bracketed part is left out, so a blank tab5 gives just
    // the article reference and the colon.
    if (tab5.compare(QLatin1String("LF"), Qt::CaseInsensitive) == 0)
        title += QStringLiteral(" (Livre Foncier)");
    else if (platform::Val(tab5) > 0)
        title += QStringLiteral(" (numéro ") + QString::number(platform::Val(tab5)) + QStringLiteral(" du tableau 5)");
    return title + QStringLiteral(" :");
}

QString articlepanelNote(const ArticleRow& row)
{
    // Capping wins: an article with both flags shows the capping note alone.
    if (row.ecretable == 1)
        return QStringLiteral("sujet à écrètement");
    if (row.minimum == 1 && !IsArticleBareme(row.numTaxeNot))
        return QStringLiteral("règle du minimum applicable");
    return QString();
}

QString articlepanelBound(double bound, const QString& currency)
{
    return FormatNum(bound, articlepanelBoundFormat) + QLatin1Char(' ') + currency;
}

// Rows of the table: progressive (rate;bound;…;rate) or piecewise (value;limit|value;limit…); a
// last value without a bound (none, empty or 0) is open-ended.
void articlepanelRows(ArticlePanel& panel, const QString& scale, bool piecewise, const QString& currency)
{
    QStringList tokens;
    if (piecewise) {
        for (const QString& piece : scale.split(QLatin1Char('|'))) {
            const QStringList pair = piece.split(QLatin1Char(';'));
            // value() gives an empty text when a piece has no limit, so each piece adds exactly
            // two tokens and the amounts stay at even positions: "50;1000|80" gives 50, 1000, 80
            // and an empty token, which is trimmed below.
            tokens << pair.value(0) << pair.value(1);
        }
    } else {
        tokens = scale.split(QLatin1Char(';'));
    }
    while (!tokens.isEmpty() && tokens.last().trimmed().isEmpty())
        tokens.removeLast();
    // The scale "4;1000;2" gives row 1 at 4 % from 0 to 1000, then row 2 at 2 % above 1000, lower
    // having moved up to 1000. Row 0 holds the heading, so at most five rows are filled and a
    // longer scale stops there.
    double lower = 0;
    int row = 1;
    for (int i = 0; i < tokens.size() && row < int(panel.tranche.size()); i += 2, ++row) {
        const double rate = articlepanelNumber(tokens.at(i));
        panel.taux[std::size_t(row)] = piecewise ? FormatNum(rate, AmountFormat()) + QLatin1Char(' ') + currency
                                                 : FormatNum(rate, QStringLiteral("##0.0000")) + QStringLiteral(" %");
        const double bound = i + 1 < tokens.size() ? articlepanelNumber(tokens.at(i + 1)) : 0;
        if (bound > 0) {
            panel.tranche[std::size_t(row)] =
                QStringLiteral("De ") + articlepanelBound(lower, currency) + QStringLiteral(" à ") + articlepanelBound(bound, currency);
            lower = bound;
        } else {
            // On row 1 no bound has been passed yet, so a lone rate covers the whole base. Tokens
            // after an open-ended row are not read.
            panel.tranche[std::size_t(row)] =
                row == 1 ? QStringLiteral("Assiette en totalité") : QStringLiteral("Plus de ") + articlepanelBound(lower, currency);
            break;
        }
    }
}

QString articlepanelChange(double change, const QString& size)
{
    return (change < 0 ? QStringLiteral(" diminué de ") : QStringLiteral(" augmenté ")) + size;
}

QString articlepanelScaleSentence(const QString& kind, const ArticlePanelTariff& tariff, const QString& currency)
{
    const double rate = articlepanelNumber(tariff.modTaux);
    const double fixed = articlepanelNumber(tariff.modFixe);
    if (rate == 0 && fixed == 0)
        return QStringLiteral("L'émolument ") + kind + QStringLiteral(" se calcule selon le barême ci-dessous :");
    QString text = QStringLiteral("L'émolument ") + kind + QStringLiteral(" se calcule selon le barême ci-dessous,");
    // The wording carries the sign, so the size is formatted without it: a rate of -10 becomes
    // "diminué de" followed by 10.
    if (rate != 0)
        text += articlepanelChange(rate, FormatNum(qAbs(rate), QStringLiteral("##0.000")) + articlepanelNbsp + QLatin1Char('%')) +
                QStringLiteral(" sur la totalité de l'assiette");
    if (rate != 0 && fixed != 0)
        text += QStringLiteral(" et");
    if (fixed != 0)
        text += articlepanelChange(fixed, FormatNum(qAbs(fixed), AmountFormat()) + QLatin1Char(' ') + currency);
    return text + QStringLiteral(" : ");
}

void articlepanelCalcul(ArticlePanel& panel, const ArticleRow& row, const ArticlePanelTariff& tariff)
{
    const QString currency = Settings().BookCurrency;
    const QString kind = articlepanelKindWord(row.kind);
    const QString& value = tariff.value;
    // Sets the sentence for a plain amount but does not return: with an empty renvoi the function
    // ends at the check further down and keeps it, while a renvoi text replaces it.
    if (!value.contains(QLatin1Char('|')) && articlepanelIsAmount(value) && articlepanelNumber(value) > 0) {
        const QString lead = row.kind == 3   ? QStringLiteral("Emolument de formalités de ")
                             : row.kind == 2 ? QStringLiteral("Emolument fixe d'acte de ")
                                             : QStringLiteral("Emolument fixé à ");
        panel.calcul = lead + FormatNum(articlepanelNumber(value), AmountFormat()) + QLatin1Char(' ') + currency + QLatin1Char('.');
    }
    QString scale;
    QString flat;
    if (value.startsWith(QLatin1String("S;"), Qt::CaseInsensitive)) {
        scale = value.mid(2);
    } else if (const int at = value.indexOf(QLatin1String("|S;"), 0, Qt::CaseInsensitive); at >= 0) {
        // For example, "50;1000|S;4;5000;2" splits into the flat part "50;1000" and the scale
        // "4;5000;2"; the 3 skips "|S;".
        scale = value.mid(at + 3);
        flat = value.left(at);
    }
    // A "|" means pieces only when no scale was found, since the flat part before a scale is also
    // followed by one.
    const bool piecewise = scale.isEmpty() && value.contains(QLatin1Char('|'));
    panel.tranche[0] = piecewise ? QStringLiteral("Suivant la valeur de l'assiette") : QStringLiteral("Tranches d'assiette");
    panel.taux[0] = piecewise ? QStringLiteral("Emolument") : QStringLiteral("Taux applicable");
    if (tariff.renvoi.isEmpty() && !piecewise && scale.isEmpty())
        return;
    // The rows are filled even when the table stays hidden, either because the price is typed by
    // hand or because a renvoi text takes its place.
    panel.serieShown = row.saisissable != 1 && tariff.renvoi.isEmpty();
    articlepanelRows(panel, piecewise ? value : scale, piecewise, currency);
    // The renvoi text comes first, whatever the form of the value; then the flat part, the pieces,
    // and last the plain scale with its rate and fixed adjustments.
    if (!tariff.renvoi.isEmpty()) {
        panel.calcul = tariff.renvoi;
    } else if (!flat.isEmpty()) {
        const QStringList pair = flat.split(QLatin1Char(';'));
        panel.calcul = QStringLiteral("Jusqu'à ") + articlepanelBound(articlepanelNumber(pair.value(1)), currency) +
                       QStringLiteral(" d'assiette, l'émolument est de ") +
                       FormatNum(articlepanelNumber(pair.value(0)), AmountFormat()) + QLatin1Char(' ') + currency +
                       QStringLiteral(".\nAu-delà, l'émolument ") + kind + QStringLiteral(" se calcule selon le barême suivant :");
    } else if (piecewise) {
        panel.calcul = QStringLiteral("L'émolument fixe se calcule selon le barême ci-dessous :");
    } else {
        panel.calcul = articlepanelScaleSentence(kind, tariff, currency);
    }
}

} // namespace

QString ArticlePanelHorsStatText()
{
    return QStringLiteral(" hors stat. CSN sur ventes immo. (articles n° 54 à n° 68 du tableau 5) ");
}

ArticlePanel FillArticleTooltipT5(const ArticleRow* row, bool horsStatCsn)
{
    ArticlePanel panel;
    if (row == nullptr)
        return panel;
    panel.shown = true;
    panel.libDecret = GetLibDecretSuivantPrefixe(row->prefix) + articlepanelNbsp;
    panel.labelArt = row->lib.trimmed();
    panel.title = articlepanelTitle(*row);
    const QString note = articlepanelNote(*row);
    panel.titleCalcul = QStringLiteral("Calcul ") + (note.isEmpty() ? QString() : QLatin1Char('(') + note + QLatin1Char(')')) +
                        QStringLiteral(" :");
    panel.horsStatCsn = horsStatCsn;
    const ArticlePanelTariff tariff = articlepanelTariff(*row);
    if (!tariff.found)
        panel.calcul = QStringLiteral("Calcul non défini !");
    else
        articlepanelCalcul(panel, *row, tariff);
    // Must come last: manual entry overrides whatever explanation was set above, including the one
    // for an undefined calculation.
    if (row->saisissable == 1)
        panel.calcul = QStringLiteral("L'émolument ") + articlepanelKindWord(row->kind) +
                       QStringLiteral(" calculé manuellement doit être saisi dans la colonne prix.");
    return panel;
}

} // namespace kvb
