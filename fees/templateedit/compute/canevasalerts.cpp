#include "fees/templateedit/compute/canevasalerts.h"

#include "core/records/tariff/tariffarticlelists.h"
#include "core/records/tariff/tariffvintage.h"
#include "fees/note/lines/feelinechecks.h"


namespace kvb {

QString CanevasArticle4Lines(const CanevasDocument& doc)
{
    return Article4Rows(doc.grid.RowCount(), [&doc](int r) {
        return std::pair(doc.grid.Cell(r, CanCol::Compte), doc.grid.Cell(r, CanCol::Nature));
    });
}

bool AlerteArticle4(const CanevasDocument& doc)
{
    if (doc.kind != CanevasKind::Project ||
        !IsNouveauTarif(doc.HeaderValue(QStringLiteral("DECRET")).toInt(), doc.HeaderValue(QStringLiteral("DATE"))))
        return false;
    const QString rows = CanevasArticle4Lines(doc);
    return !rows.isEmpty() && AskCorrectArticle4(QStringLiteral("Ce projet"), GetLibDecretSuivantMillesime(doc.Millesime(), false), rows);
}

} // namespace kvb
