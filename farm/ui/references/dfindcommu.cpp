/*
 * Searches the communes for a typed text and hands one number back to the caller. Chercher fills
 * the grid and, on a single match, already sets res; FindCommuDlg then reads res, whether or not
 * the window was shown.
 */
#include "farm/ui/references/dfindcommu.h"

#include "accounts/records/rowvalues.h"
#include "farm/reference/communes.h"
#include "platform/vb/variant/conversions.h"

namespace kvb::farm {

DFindCommu::DFindCommu(platform::db::Database db)
    : RentFindDialog(QStringLiteral("DFindCommu"), QStringLiteral("Recherche d'une commune"), QStringLiteral("Nouvelle commune..."), false),
      db_(std::move(db))
{
    GridCaption->setText(QStringLiteral("Commune à rechercher :"));
    SetColumns({{"N°", 500, true}, {"Nom", 6800, false}, {"Bâti", 500, false}, {"BATI", 0, false}});
    connect(Command2, &QPushButton::clicked, this, [this] { Answer(QStringLiteral("-1")); });
}

void DFindCommu::Chercher()
{
    const QString text = Text1->text().trimmed();
    Text1->setText(text);
    Text1->selectAll();
    SetColumns({{"N°", 500, true}, {"Nom", 6800, false}, {"Bâti", 500, false}, {"BATI", 0, false}});
    platform::db::Recordset rs = FindCommunes(db_, text);
    for (; !rs.Eof(); rs.MoveNext()) {
        const int bati = int(RowNumber(rs, "BATI"));
        // BATI 1 reads "Non" and any other value "Oui"; the zero-width fourth column keeps the
        // number itself.
        AddRow({RowText(rs, "NOCOM"), RowText(rs, "LIB"), bati == 1 ? QStringLiteral("Non") : QStringLiteral("Oui"), QString::number(bati)},
               qint32(RowNumber(rs, "NUM")));
    }
    rs.Close();
    if (ResultCount() == 0)
        return;
    SelectFirstRow();
    setTabOrder(SSDBGrid1, Text1);
    if (ResultCount() == 1) {
        res = QString::number(ResultNum(0));
        SSDBGrid1->setFocus();
    }
}

qint32 FindCommuDlg(platform::db::Database db, const QString& text, bool allowNew)
{
    DFindCommu dialog(std::move(db));
    dialog.Load();
    dialog.Command2->setVisible(allowNew);
    dialog.Text1->setText(text);
    dialog.Chercher();
    if (dialog.ResultCount() > 1)
        dialog.Show(platform::ui::ShowMode::Modal);
    // An empty res gives 0. The answer is taken before Unload, which is called only if the window
    // is still loaded, as it is when it was never shown.
    const qint32 answer = qint32(platform::Val(dialog.res));
    if (dialog.IsLoaded())
        dialog.Unload();
    return answer;
}

} // namespace kvb::farm
