/*
 * Fills a guarantee line from the loan line of the same note, and finds the lines whose label
 * cites an article so that the user can be asked about them. The row scan takes a function that
 * supplies account and label, which keeps it independent of where the rows are stored. The
 * guarantee part changes the note and recomputes it; the alert only reads it.
 */
#include "fees/note/lines/feelinechecks.h"

#include "core/records/tariff/tariffvintage.h"
#include "fees/note/lines/feelinecompute.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

QString AutoCaution(FeeNote& note)
{
    const int current = note.CurrentRow();
    // Outside the 1978 decree, or without a valid current row, nothing is touched and the series
    // is empty.
    if (note.header.millesime != 0 || current < 1 || current > note.RowCount())
        return QString();
    const QString account = note.Cell(current, FeeCol::Compte);
    for (int r = 1; r <= note.RowCount(); ++r) {
        const QString label = note.Cell(r, FeeCol::Nature).toUpper();
        // A row is passed over only when its label has neither word and its account differs; the
        // first row that remains decides the result.
        if (!label.contains(u"CREDIT") && !label.contains(u"PRET") && note.Cell(r, FeeCol::Compte) != account)
            continue;
        const QString series = note.Cell(r, FeeCol::Serie);
        // The fraction is appended as text for the formula to evaluate: a price of "1/2" becomes
        // "1/2 * 1/4".
        const QString coefficient = note.Cell(r, FeeCol::Prix) + QStringLiteral(" * 1/4");
        // An invoiced line keeps its cells, but the series found is still returned.
        if (platform::Val(note.Cell(current, FeeCol::PasMod)) == 0) {
            note.SetCell(current, FeeCol::Serie, series);
            note.SetCell(current, FeeCol::Prix, coefficient);
            CalculLine(note, true, true);
        }
        return series;
    }
    return QString();
}

QString Article4Rows(int rowCount, const std::function<std::pair<QString, QString>(int row)>& line)
{
    QStringList rows;
    bool armed = false;
    for (int r = 1; r <= rowCount; ++r) {
        const auto [account, nature] = line(r);
        // Once a 7064 account is met, the rows after it count whatever their account. Accounts
        // 7062, 7064 and 4457, all labelled "Art. 4", give "2, 3".
        armed = armed || account.contains(u"7064");
        if (armed && nature.contains(QStringLiteral("ART"), Qt::CaseInsensitive))
            rows << QString::number(r);
    }
    return rows.join(QStringLiteral(", "));
}

QString Article4Lines(const FeeNote& note)
{
    return Article4Rows(note.RowCount(), [&note](int r) { return std::pair(note.Cell(r, FeeCol::Compte), note.Cell(r, FeeCol::Nature)); });
}

bool AskCorrectArticle4(const QString& document, const QString& decree, const QString& rows)
{
    const QString prompt = document + QStringLiteral(" fait référence au ") + decree +
                           QStringLiteral(" et ne devrait donc plus faire référence à l'article 4 ou à l'article 13. Cela "
                                          "semble pourtant être le cas à la ligne (aux lignes) n°") +
                           rows + QStringLiteral(" du volet 'Calculs'.\r\n\r\nVoulez-vous modifier cette (ces) ligne(s) ?");
    return platform::ui::MsgBox(prompt, platform::ui::vbYesNo, QStringLiteral("Attention")) == platform::ui::vbYes;
}

bool AlerteArticle4(const FeeNote& note)
{
    if (!IsNouveauTarif(note.header.decreeOption, note.header.deedDate))
        return false;
    const QString rows = Article4Lines(note);
    // With no row to report the answer is false and no box is shown.
    return !rows.isEmpty() &&
           AskCorrectArticle4(QStringLiteral("Cette taxe"), GetLibDecretSuivantMillesime(note.header.millesime == 2 ? 2 : 1, false), rows);
}

} // namespace kvb
