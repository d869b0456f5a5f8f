// The lot window's deletion: a lot that nothing refers to goes at once; one that leases or owner
// entries refer to may only hand them to the lot it duplicates, after which it can go.
#include "rents/ui/lot/flot.h"

#include "core/dialogs/askvalue.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "rents/records/lotreplacement.h"

#include <exception>

namespace kvb {

void FLot::FicheKill()
{
    if (!FicheClose() || !HasCurrent())
        return;
    const LotReferences refs = ReadLotReferences(MainDb(), CurrentNum());
    QString explanation;
    if (!refs.leaseNumbers.isEmpty()) {
        explanation = QStringLiteral("Cette fiche est attachée ")
                      + (refs.leaseNumbers.size() < 2 ? QStringLiteral("au bail n° ") : QStringLiteral("aux baux n° "))
                      + refs.leaseNumbers.join(QStringLiteral(", "))
                      + QStringLiteral(" et ne peut pas être supprimée, à moins qu'elle ne fasse double-emploi avec une autre fiche lot.");
    } else if (refs.ownerEntries > 0) {
        explanation = QStringLiteral("Des opérations dans le compte du propriétaire sont rattachées à cette fiche-lot. Elle ne peut donc "
                                     "être supprimée à moins qu'elle ne fasse double-emploi avec une autre fiche-lot.");
    }
    if (explanation.isEmpty()) {
        deletePlain();
        return;
    }
    if (platform::ui::MsgBox(explanation + QStringLiteral("\r\rCette fiche lot fait-elle effectivement double-emploi avec une autre ?"),
                             platform::ui::vbQuestion + platform::ui::vbYesNo + platform::ui::vbDefaultButton2,
                             QStringLiteral("Suppression DANGEREUSE"))
        == platform::ui::vbYes)
        replaceByDuplicate();
}

void FLot::replaceByDuplicate()
{
    const QString self = Text1[0].text();
    const QString typed = platform::CStr(AskOneValue(QStringLiteral("N° du lot remplaçant celui-ci :"),
                                                     QStringLiteral("Suppression du lot n°") + self, QString()));
    const QString other = QString::number(qint64(platform::Val(typed))).rightJustified(5, u'0');
    const QList<LotIdentity> found = FindLotsByNumber(MainDb(), other);
    const auto refuse = [](const QString& message, const QString& title) {
        platform::ui::MsgBox(message, platform::ui::vbExclamation, title);
    };
    if (found.isEmpty()) {
        refuse(QStringLiteral("Ce n° de lot n'existe pas !"), QStringLiteral("Suppression"));
        return;
    }
    if (found.size() > 1) {
        refuse(QStringLiteral("Plusieurs lots portent ce numéro. Veuillez d'abord renuméroter les lots portant ce numéro."),
               QStringLiteral("Problème de doublons"));
        return;
    }
    const LotIdentity& target = found.front();
    if (target.numProp != gNumProp) {
        refuse(QStringLiteral("Ces deux lots n'appartiennent pas au même propriétaire !"), QStringLiteral("Suppression impossible"));
        return;
    }
    if (target.numImm != gNumImm) {
        refuse(QStringLiteral("Ces deux lots ne se rapportent pas au même immeuble !"), QStringLiteral("Suppression impossible"));
        return;
    }
    // Its references moved onto itself would leave the lot as it was, and the user told it may go.
    if (target.num == CurrentNum()) {
        refuse(QStringLiteral("Un lot ne peut pas se remplacer lui-même !"), QStringLiteral("Suppression impossible"));
        return;
    }
    const int ask = platform::ui::vbExclamation + platform::ui::vbYesNo + platform::ui::vbDefaultButton2;
    const QString question =
        QStringLiteral("Puisque le lot n°%1 fait double-emploi avec le lot n°%2, il est possible de rattacher toutes les opérations et le "
                       "bail (ou les baux) du lot n°%1 au lot n°%2, ainsi la suppression du lot n°%1 sera permise.\r\r"
                       "ATTENTION, CETTE OPERATION NE DOIT ETRE APPLIQUEE QU'EN CAS DE DOUBLE-EMPLOI DE LA FICHE N°%1 ET EST IRREVERSIBLE !\r\r"
                       "Voulez effectuer ce remplacement ?")
            .arg(self, other);
    if (platform::ui::MsgBox(question, ask, QStringLiteral("Attention")) != platform::ui::vbYes)
        return;
    if (platform::ui::MsgBox(QStringLiteral("Etes-vous sûr ?"), ask,
                             QStringLiteral("Remplacement du lot n°%1 par le lot n°%2").arg(self, other))
        != platform::ui::vbYes)
        return;
    try {
        ReplaceLot(MainDb(), CurrentNum(), target.num);
    } catch (const std::exception&) {
        platform::ui::MsgBox(QStringLiteral("Une écriture du lot est en cours de modification sur un autre poste : rien n'a été remplacé."),
                             platform::ui::vbExclamation, QStringLiteral("Remplacement"));
        return;
    }
    platform::ui::MsgBox(QStringLiteral("Vous pouvez désormais supprimer cette fiche lot."), platform::ui::vbInformation,
                         QStringLiteral("Remplacement terminé"));
    FicheLoadNewSave(0);
}

void FLot::deletePlain()
{
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer cette fiche ?"),
                             platform::ui::vbExclamation + platform::ui::vbYesNo + platform::ui::vbDefaultButton2, QStringLiteral("Supprimer"))
        != platform::ui::vbYes)
        return;
    DeleteLot(MainDb(), CurrentNum());
    RequeryKeep(0);
    if (RecordCount() == 0) {
        ClearFlags();
        if (PictListe->isHidden())
            ViewChange();
    } else {
        Data1().MoveFirst();
        SelectCurrentInList();
        FicheLoadNewSave(0);
    }
    MaintainSSCommand();
}

} // namespace kvb
