#include "accounts/parties/party/intervlinks.h"

#include "accounts/parties/levies/ifubeneficiaries.h"
#include "accounts/parties/party/intervlist.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/statements/transaction.h"

namespace kvb {

namespace {

bool intervlinksAny(const QString& sql, const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, 0, parameters);
    const bool any = !rs.Eof();
    rs.Close();
    return any;
}

bool intervlinksHasBeneficiaries(qint32 numInterv)
{
    return intervlinksAny(QStringLiteral("SELECT * FROM INTERVBENEF WHERE NUMINTERV=?"), {numInterv});
}

} // namespace

IntervTarget IntervTargetOf(qint32 numCpt, const QString& classe, bool benefMode)
{
    IntervTarget target{numCpt, benefMode ? QStringLiteral("Intervenants & bénéficiaires") : QStringLiteral("Intervenants")};
    if (!benefMode || classe != QLatin1String("4119"))
        return target;
    target.numCpt = FindTwinClientCpt(numCpt);
    if (target.numCpt == -2) {
        target.caption += QStringLiteral(" : association impossible (plusieurs 4110)");
    } else if (target.numCpt == 0) {
        target.caption += QStringLiteral(" : association impossible (aucun 4110)");
    } else {
        platform::db::Recordset twin =
            MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE, NCPT, LIB FROM CPT WHERE NUM=?"), 0, {target.numCpt});
        if (!twin.Eof())
            target.caption += QStringLiteral(" de ") + GetCptCode(twin) + u' ' + RowText(twin, "LIB");
        twin.Close();
    }
    return target;
}

IfuSharesWarning IfuSharesWarningOf(const std::vector<IntervRow>& rows, const QString& classe, bool benefMode)
{
    IfuSharesWarning warning;
    QStringList shares;
    for (const IntervRow& row : rows) {
        if (row.shareCounted)
            shares << row.part;
    }
    warning.any = !shares.isEmpty();
    if (!warning.any)
        return warning;
    const QString total = FormatNum(IfuSharesTotalOf(shares), AmountFormat());
    const double rounded = ParseMt(total);
    warning.text = QStringLiteral("L'addition des parts ne représente pas 100 %, mais ") + total + QStringLiteral("% !!!");
    warning.shown = (classe == QLatin1String("4110") || classe == QLatin1String("4119")) && benefMode && rounded > -1
                    && rounded != 100;
    return warning;
}

QString IntervOn4119Message()
{
    return QStringLiteral("Veuillez saisir les intervenants ou les bénéficiaires au départ du compte 41xx auquel ce 4119 est lié.");
}

QString BenefWithoutTwinMessage(const QString& lib, const QString& aff)
{
    QString text = QStringLiteral("La saisie de bénéficiaire(s) n'est pas possible tant qu'UN et UN SEUL compte 4110 portant l'intitulé \"")
                   + lib + u'"';
    if (!aff.isEmpty())
        text += QStringLiteral(" et l'affaire \"") + aff + u'"';
    return text + QStringLiteral(" n'existe pas !");
}

bool LinkIntervCpt(qint32 numCpt, qint32 numInterv)
{
    if (intervlinksAny(QStringLiteral("SELECT * FROM CPTINTERV WHERE NUMCPT=? AND NUMINTERV=?"), {numCpt, numInterv}))
        return false;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPTINTERV WHERE NUM=0"));
    AddNewRec(rs);
    SetField(rs, QStringLiteral("NUMCPT"), numCpt);
    SetField(rs, QStringLiteral("NUMINTERV"), numInterv);
    UpdateRec(rs, true);
    rs.Close();
    return true;
}

QString IntervRemovalRefusal(const IntervRow& row, qint32 numCpt, bool rentWindow)
{
    if (row.benef)
        return QStringLiteral("La suppression d'un bénéficiaire doit être faite depuis l'intervenant auquel il est lié. "
                              "Ouvrez la fiche intervenant et supprimez depuis sa liste de bénéficiaires.");
    const bool attached =
        rentWindow ? intervlinksHasBeneficiaries(row.numInterv)
                   : intervlinksAny(QStringLiteral("SELECT * FROM INTERV,INTERVBENEF,CPTINTERV WHERE (DELETED=0 OR DELETED=NULL) "
                                                   "AND INTERV.NUM=INTERVBENEF.NUMBENEF AND INTERVBENEF.NUMINTERV=? "
                                                   "AND CPTINTERV.NUMINTERV=INTERVBENEF.NUMBENEF AND CPTINTERV.NUMCPT=?"),
                                    {row.numInterv, numCpt});
    if (!attached)
        return {};
    return QStringLiteral("Cet intervenant ne peut pas être supprimé car un ou plusieurs benéficiaires lui sont attachés. "
                          "Ouvrez la fiche intervenant et supprimez d'abord les bénéficiaires qui lui sont attachés. "
                          "Lorsque tous les bénéficiaires auront pu être supprimés, l'intervenant pourra l'être aussi.");
}

QString IntervRemovalVerb(qint32 numInterv, bool rentWindow)
{
    return !rentWindow && intervlinksHasBeneficiaries(numInterv) ? QStringLiteral("dissocier ") : QStringLiteral("supprimer ");
}

QString IntervRemovalQuestion(const QString& verb, const QString& name)
{
    return QStringLiteral("Voulez-vous vraiment ") + verb + QStringLiteral("l'intervenant") + QStringLiteral(" '") + name
           + QStringLiteral("' ?");
}

void RemoveInterv(const IntervRow& row, qint32 numCpt, const QString& verb)
{
    if (verb == QLatin1String("dissocier ")) {
        MainDb().Execute(QStringLiteral("DELETE * FROM CPTINTERV WHERE NUMINTERV=? AND NUMCPT=?"), {row.numInterv, numCpt});
        return;
    }
    // The link and the party it leaves without any go together.
    platform::db::RunInTransaction([&] {
        MainDb().Execute(QStringLiteral("DELETE * FROM CPTINTERV WHERE NUM=?"), {row.numLink});
        if (!intervlinksAny(QStringLiteral("SELECT * FROM CPTINTERV WHERE NUMINTERV=?"), {row.numInterv})
            && !intervlinksAny(QStringLiteral("SELECT * FROM IFU_IMPOT WHERE NUMINTERV=?"), {row.numInterv}))
            MainDb().Execute(QStringLiteral("DELETE * FROM INTERV WHERE NUM=?"), {row.numInterv});
    });
}

} // namespace kvb
