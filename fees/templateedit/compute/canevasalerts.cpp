#include "fees/templateedit/compute/canevasalerts.h"

#include "core/records/tariff/tariffarticlelists.h"
#include "core/records/tariff/tariffvintage.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

#include <QStringList>

namespace kvb {

QString CanevasArticle4Lines(const CanevasDocument& doc)
{
    QStringList rows;
    bool armed = false;
    for (int r = 1; r <= doc.grid.RowCount(); ++r) {
        armed = armed || doc.grid.Cell(r, CanCol::Compte).contains(u"7064");
        if (armed && doc.grid.Cell(r, CanCol::Nature).contains(QStringLiteral("ART"), Qt::CaseInsensitive))
            rows << QString::number(r);
    }
    return rows.join(QStringLiteral(", "));
}

bool AlerteArticle4(const CanevasDocument& doc)
{
    if (doc.kind != CanevasKind::Project ||
        !IsNouveauTarif(doc.HeaderValue(QStringLiteral("DECRET")).toInt(), doc.HeaderValue(QStringLiteral("DATE"))))
        return false;
    const QString rows = CanevasArticle4Lines(doc);
    if (rows.isEmpty())
        return false;
    const QString prompt = QStringLiteral("Ce projet fait référence au ") + GetLibDecretSuivantMillesime(doc.Millesime(), false) +
                           QStringLiteral(" et ne devrait donc plus faire référence à l'article 4 ou à l'article 13. Cela "
                                          "semble pourtant être le cas à la ligne (aux lignes) n°") +
                           rows + QStringLiteral(" du volet 'Calculs'.\r\n\r\nVoulez-vous modifier cette (ces) ligne(s) ?");
    return platform::ui::MsgBox(prompt, platform::ui::vbYesNo, QStringLiteral("Attention")) == platform::ui::vbYes;
}

} // namespace kvb
