#include "transfers/opening/stalepurge.h"
#include "core/edi/edititle.h"
#include "transfers/rowfields.h"

#include "core/edi/transfers/pendingtransfers.h"
#include "core/records/books/depositaccountmode.h"
#include "core/records/year/maindb.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/edidispatch/remittancemark.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/statements/transaction.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "transfers/archiving/archivevrt.h"
#include "transfers/entries/validationreversal.h"
#include "transfers/history/attachentry.h"
#include "transfers/validation/rowtype.h"
#include "transfers/validation/validationclock.h"

#include <QSet>

namespace kvb {

namespace {

using platform::db::Recordset;

// The unanswered request heads, ETAT Null having been made 0 by the repairs.
const QString stalepurgeHeads = QStringLiteral("SELECT * FROM VIREMENTS WHERE (PIECE LIKE 'E' OR PIECE='M' OR ETAT=-100) "
                                               "AND (ETAT=NULL OR ETAT<1 OR ETAT>4) AND ETAT<>98 AND INDICE=1 ORDER BY NUM");

bool stalepurgeIsStale(const Recordset& head, const QDate& today)
{
    if (FieldLong(head, "ETAT") == -100)
        return true;
    const double created = FieldNumber(head, "DTCREA");
    return created != 0 && platform::DateOfSerial(created) <= today.addDays(-StaleRequestDays);
}

struct StalepurgeRemoved {
    qint32 num = 0;
    QString nomao;
};

// The head's request as one whole: client-account entry reversed, held entry deleted, rows marked
// deleted, archived and removed.
void stalepurgeRemove(const Recordset& head)
{
    platform::db::Database db = MainDb();
    const qint32 noEcr = FieldLong(head, "NOECR");
    const qint32 avance = FieldLong(head, "AVANCE");
    const bool setAside = FieldLong(head, "ETAT") == -100;
    const qint32 kind = FieldLong(head, "TYPEKVB");
    if (!NewDepositAccountMode() || kind == 0 || kind == 4)
        Contrepasse4119(FieldLong(head, "NUM4119"), FieldNumber(head, "MT"), FieldLong(head, "NUMJL"));
    if (avance == 9)
        db.Execute(QStringLiteral("DELETE * FROM ECR WHERE NOECR=? AND AVANCE=9"), {noEcr});
    else
        db.Execute(QStringLiteral("DELETE * FROM ECR WHERE NOECR=?"), {noEcr});
    const QString reason = setAside ? QStringLiteral("le logiciel car anomalie d'enregistrement (fusion)")
                                    : QStringLiteral("le logiciel car préparé depuis plus de 96h00");
    qint32 firstAccount = -1;
    Recordset rows = db.OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS WHERE NOECR=? AND AVANCE=? ORDER BY NUM"), 2, {noEcr, avance});
    for (; !rows.Eof(); rows.MoveNext()) {
        if (firstAccount < 0)
            firstAccount = FieldLong(rows, "NUMCPT");
        rows.Edit();
        rows.SetValue(QStringLiteral("PIECE"), ExpectedTransferPiece(FieldLong(head, "NOEDI")));
        rows.SetValue(QStringLiteral("AOTXT"), reason.toUpper());
        rows.SetValue(QStringLiteral("ETAT"), -1);
        rows.Update();
    }
    ArchiveVRT(QStringLiteral("NOECR=? AND AVANCE=?"), {noEcr, avance}, 0);
    db.Execute(QStringLiteral("DELETE * FROM VIREMENTS WHERE NOECR=? AND AVANCE=?"), {noEcr, avance});
    if (firstAccount >= 0)
        UpdateNumEcrVerse(firstAccount);
}

} // namespace

bool PurgeStaleRequests(ErrorNotices& notices)
{
    platform::db::Database db = MainDb();
    const QDate today = ValidationNow().date();
    // One pass stands for the walk restarted after each removal: a removal only takes rows away,
    // so the heads after it keep their turn, and a head already visited is never seen again.
    QList<qint32> stale;
    for (Recordset head = db.OpenRecordset(stalepurgeHeads); !head.Eof(); head.MoveNext()) {
        if (stalepurgeIsStale(head, today) && TransferTypeOfRow(head, FieldNumber(head, "TOT")) != 3)
            stale << FieldLong(head, "NUM");
    }
    int older = 0;
    QList<StalepurgeRemoved> removed;
    if (!stale.isEmpty()) {
        const bool locked = RunUnderLockRec(lockrec::Posting, [&] {
            for (const qint32 num : stale) {
                Recordset head = db.OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS WHERE NUM=? AND INDICE=1"), 0, {num});
                if (head.Eof())
                    continue; // gone with an earlier request of the same entry
                const bool setAside = FieldLong(head, "ETAT") == -100;
                const StalepurgeRemoved done{num, FieldText(head, "NOMAO")};
                platform::db::RunInTransaction([&] { stalepurgeRemove(head); });
                if (!setAside)
                    ++older;
                removed << done;
            }
        });
        if (!locked)
            return false;
    }
    for (const StalepurgeRemoved& head : removed) {
        try {
            notices.Write(-2, head.nomao, QString());
        } catch (...) {
            // The removal stands whatever became of its notice.
        }
    }
    RepairVrtMultiLines();
    if (older > 0)
        platform::ui::MsgBox(QString::number(older)
                                 + QStringLiteral(" virement(s) préparés(s) depuis plus de 96h00 vient (viennent) d'être supprimé(s) !\r\n\r\n"
                                                  "Le(s) avis d'opéré 'virement supprimé' sera (seront) imprimé(s) à la clôture journalière et "
                                                  "peuvent être consulté par le menu 'Consultation - Demande CDCNet-EDI', en sélectionnant "
                                                  "'Supprimé' dans le champ 'Etat'."),
                             platform::ui::vbInformation, EdiTitle);
    return true;
}

} // namespace kvb
