#include "accounts/ui/search/dfindinterv.h"

#include "accounts/records/rowvalues.h"
#include "accounts/ui/parties/finterv.h"
#include "core/records/year/maindb.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/likesearch.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace kvb {

namespace {

// The columns, in the party mode's order; the beneficiaries have no bank details shown.
enum { dfindintervName, dfindintervIban, dfindintervBic, dfindintervAddress, dfindintervCp, dfindintervLoc };

// Twips of each column by mode: parties, beneficiaries (0: hidden).
const int dfindintervWidths[2][6] = {{3000, 3000, 1300, 2500, 600, 2800}, {6000, 0, 0, 2500, 600, 4100}};

} // namespace

DFindInterv::DFindInterv(QWidget* parent)
    : SearchListDialog(QStringLiteral("DFindInterv"), QStringLiteral("Ajout d'un intervenant existant"),
                       {{"Nom", "ADR1"}, {"IBAN", "BQ_IBAN"}, {"BIC", "BQ_BIC"}, {"Adresse", "ADR2"}, {"Code P.", "CP"}, {"Localité", "LOC"}},
                       parent),
      Label1(new QLabel(QStringLiteral("Intervenant à rechercher :"), this)),
      Label2(new QLabel(this))
{
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertWidget(0, Label1);
    layout->insertWidget(2, Label2);
}

void DFindInterv::OnCommand(const QString& name, const QString& argument)
{
    if (argument.isEmpty() && name == QLatin1String("INIT")) {
        const bool benef = iIFU_Benef == 1;
        for (int col = 0; col < SSDBGrid1->columnCount(); ++col) {
            const int twips = dfindintervWidths[benef ? 1 : 0][col];
            SSDBGrid1->setColumnHidden(col, twips == 0);
            if (twips > 0)
                platform::ui::SetColumnWidthToFit(*SSDBGrid1, col, platform::ui::TwipsToPixelsX(twips));
        }
    }
    SearchListDialog::OnCommand(name, argument);
}

void DFindInterv::Search()
{
    QString text = Text1->text().trimmed();
    text.remove(u'\r');
    text.remove(u'\n');
    Text1->setText(text);
    Text1->selectAll();
    if (text.isEmpty())
        return;
    SearchListDialog::Search();
    const bool benef = iIFU_Benef == 1;
    if (ResultCount() == 0) {
        res = QStringLiteral("-1");
        Label2->setText(benef ? QStringLiteral("Aucun bénéficiaire trouvé...") : QStringLiteral("Aucun intervenant trouvé..."));
        return;
    }
    if (ResultCount() == 1)
        res = QString::number(ResultNum(0));
    Label2->setText((benef ? QStringLiteral("Bénéficiaires contenant \"") : QStringLiteral("Intervenants contenant \"")) + text
                    + QStringLiteral("\""));
    SSDBGrid1->setFocus();
}

platform::db::Recordset DFindInterv::Query(const QString& text)
{
    // "<*nom>": a leading "*" the user types keeps its "anything before".
    const QString pattern = QStringLiteral("*") + platform::LikeSearchText(text) + QStringLiteral("*");
    return MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM INTERV WHERE ")
            + (iIFU_Benef == 1 ? QStringLiteral("IFU_BENEF=1") : QStringLiteral("(IFU_BENEF=0 OR IFU_BENEF IS NULL)"))
            + QStringLiteral(" AND (DELETED=0 OR DELETED IS NULL) AND (ADR1 LIKE ?  OR IFU_NOMUSAGE LIKE ?) ORDER BY ADR1"),
        0, {pattern, pattern});
}

QString DFindInterv::CellText(const platform::db::Recordset& rs, int col) const
{
    QString text = SearchListDialog::CellText(rs, col);
    if (col == dfindintervName) {
        const QString usage = RowText(rs, "IFU_NOMUSAGE");
        if (!usage.trimmed().isEmpty())
            text += QStringLiteral(" - [") + usage + QStringLiteral("]");
    }
    return text;
}

void DFindInterv::QueryUnload(bool& /*cancel*/, platform::ui::UnloadMode mode)
{
    // Closed from its title bar: no choice.
    if (mode == platform::ui::UnloadMode::ControlMenu)
        res = QStringLiteral("0");
}

QString DFindInterv::SearchBoxHelp() const
{
    return QStringLiteral("<*nom> recherche contenant le nom");
}

qint32 FindIntervenant(const QString& text, bool showNew, const QString& classe, qint32 numCpt, bool benefOnly)
{
    DFindInterv dialog;
    dialog.Load();
    dialog.iIFU_Benef = benefOnly ? 1 : 0;
    dialog.SetCaption(benefOnly ? QStringLiteral("Recherche d'un bénéficiaire") : QStringLiteral("Recherche d'un intervenant"));
    if (benefOnly)
        dialog.Label1->setText(QStringLiteral("Bénéficiaire à rechercher"));
    dialog.Command2->setVisible(showNew);
    dialog.command(QStringLiteral("INIT"));
    dialog.Text1->setText(text);
    dialog.command(QStringLiteral("FIND"));
    dialog.Show(platform::ui::ShowMode::Modal);
    qint32 answer = qint32(platform::Val(dialog.res));
    dialog.Unload();
    if (answer != -2)
        return answer;
    FInterv party;
    party.Load();
    party.init(-1, classe, 0);
    party.numCPTforCPTINTERV = numCpt;
    party.Show(platform::ui::ShowMode::Modal);
    answer = party.numINTERV;
    party.Unload();
    return answer;
}

} // namespace kvb
