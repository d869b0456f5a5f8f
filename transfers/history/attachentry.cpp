#include "transfers/history/attachentry.h"

#include "core/dialogs/questiondialog.h"
#include "core/edi/edititle.h"
#include "core/records/year/maindb.h"
#include "core/users/techintervention.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/files/workspace.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// The entry number typed in the question dialog; 0 when the dialog was left.
qint32 askEntryNumber(const QString& piece)
{
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(42, false);
    dialog.SetCaption(QStringLiteral("Virement ") + piece);
    dialog.ShowModal();
    const qint32 typed = dialog.retVal == 1 ? qint32(platform::Val(dialog.Text(QStringLiteral("Text1(69)")))) : -1;
    UnloadDQuestDiv();
    return typed;
}

bool attachRows(const QString& table, qint32 noEdi, qint32 noEcr, const QString& piece)
{
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        MainDb().Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET NOECR=?, PIECE=? WHERE NOEDI=?"),
                         {platform::Variant::Long(noEcr), piece, platform::Variant::Long(noEdi)});
        workspace.CommitTrans();
    } catch (...) {
        workspace.Rollback();
        throw;
    }
    return true;
}

} // namespace

QString ExpectedTransferPiece(qint32 noEdi)
{
    return QStringLiteral("E%1").arg(noEdi, 7, 10, QLatin1Char('0'));
}

bool AttacheEcriture(TransferTable which, qint32 num)
{
    const QString table = which == TransferTable::Pending ? QStringLiteral("VIREMENTS") : QStringLiteral("VRTVALID");
    platform::db::Database db = MainDb();
    platform::db::Recordset row = db.OpenRecordset(QStringLiteral("SELECT NOEDI FROM ") + table + QStringLiteral(" WHERE NUM=?"), 0, {num});
    if (row.Eof())
        return false;
    const qint32 noEdi = qint32(row.Value(QStringLiteral("NOEDI")).number());
    const QString expected = ExpectedTransferPiece(noEdi);
    if (!AskTechIntervention(QStringLiteral("Erreur de traitement lors de la validation ") + expected, 0))
        return false;
    const qint32 noEcr = askEntryNumber(expected);
    if (noEcr < 0)
        return false;
    platform::db::Recordset entry = db.OpenRecordset(QStringLiteral("SELECT PIECE FROM ECR WHERE NOECR=? ORDER BY NUM"), 0, {noEcr});
    if (entry.Eof()) {
        platform::ui::MsgBox(QStringLiteral("Cette écriture n'existe pas !"), platform::ui::vbCritical, EdiTitle);
        return false;
    }
    const platform::Variant piece = entry.Value(QStringLiteral("PIECE"));
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous vraiment rattacher l'écriture n°") + QString::number(noEcr)
                                 + QStringLiteral(" au virement ") + expected + QStringLiteral(" ?"),
                             platform::ui::vbQuestion | platform::ui::vbYesNo, EdiTitle)
        != platform::ui::vbYes)
        return false;
    return attachRows(table, noEdi, noEcr, piece.isNull() || piece.isEmpty() ? QString() : platform::CStr(piece));
}

} // namespace kvb
