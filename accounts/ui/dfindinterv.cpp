#include "accounts/ui/dfindinterv.h"

#include "accounts/ui/finterv.h"
#include "core/records/maindb.h"
#include "platform/vb/conversions.h"
#include "platform/vb/strings.h"

namespace kvb {

DFindInterv::DFindInterv(QWidget* parent)
    : SearchListDialog(QStringLiteral("DFindInterv"), QStringLiteral("Recherche d'un intervenant"),
                       {{"Nom", "ADR1"}, {"Localité", "LOC"}}, parent)
{
}

platform::db::Recordset DFindInterv::Query(const QString& text)
{
    return MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, ADR1, LOC FROM INTERV WHERE (DELETED=0 OR DELETED=NULL) AND ")
            + (benefOnly ? QStringLiteral("IFU_BENEF<>0") : QStringLiteral("(IFU_BENEF=0 OR IFU_BENEF=NULL)"))
            + QStringLiteral(" AND ADR1 LIKE ? ORDER BY ADR1,NUM"),
        0, {QStringLiteral("*") + platform::LikeLiteral(text.trimmed()) + QStringLiteral("*")});
}

qint32 FindIntervenant(const QString& text, bool showNew, const QString& classe, qint32 numCpt, bool benefOnly)
{
    DFindInterv dialog;
    dialog.Load();
    dialog.benefOnly = benefOnly;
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
