/*
 * Finds the transfer behind a posted entry line and prints its notice or preparatory document,
 * through two callbacks placed in the shared producers table. Each lookup answers a row number, or
 * 0 for none, and that 0 drives the fallback from archived to pending rows.
 */
#include "transfers/notices/linedocuments.h"
#include "transfers/notices/storeddocument.h"

#include "accounts/entries/ecrdocument.h"
#include "core/records/year/maindb.h"
#include "platform/db/recordset/recordset.h"

namespace kvb {

namespace {

qint32 linedocumentsFirst(const QString& sql, const platform::Variant& key)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, 0, {key});
    return rs.Eof() ? 0 : qint32(rs.Value(QStringLiteral("NUM")).number());
}

void linedocumentsPrint(const EcrDocument& line, TransferDocKind kind)
{
    TransferDocRef ref{QStringLiteral("VIREMENTS"), 0};
    if (kind == TransferDocKind::Notice) {
        ref = {QStringLiteral("VRTVALID"),
               linedocumentsFirst(QStringLiteral("SELECT NUM FROM VRTVALID WHERE PIECE=? ORDER BY INDICE, NUM"), line.piece)};
    }
    // A preparatory document arrives here with 0 and is looked up by entry number at once; a
    // notice does so only when no VRTVALID row carries the line's piece.
    if (ref.num == 0)
        ref = {QStringLiteral("VIREMENTS"),
               linedocumentsFirst(QStringLiteral("SELECT NUM FROM VIREMENTS WHERE NOECR=? ORDER BY NUM"), platform::Variant::Long(line.noEcr))};
    if (ref.num == 0)
        return;
    PrintTransferDocument(kind, ref,
                          kind == TransferDocKind::Notice ? QStringLiteral("Avis d'opéré CDCNet-EDI") : QStringLiteral("Document préparatoire CDCNet-EDI"),
                          false);
}

} // namespace

void InstallTransferDocumentProducers()
{
    EcrDocProducers& producers = EcrDocumentProducers();
    producers.transferNotice = [](const EcrDocument& line) { linedocumentsPrint(line, TransferDocKind::Notice); };
    producers.transferPreparation = [](const EcrDocument& line) { linedocumentsPrint(line, TransferDocKind::Preparatory); };
}

} // namespace kvb
