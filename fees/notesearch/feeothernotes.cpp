#include "fees/notesearch/feeothernotes.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

platform::db::Recordset OpenOtherFeeNotes(int client, int noteNum, const QString& noteNumber)
{
    const QString number = noteNumber.trimmed().isEmpty() ? QStringLiteral("ZZZZZ") : noteNumber.trimmed();
    return MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM CPT,TAXE WHERE TAXE.NUMKVB=CPT.NUM AND ((NUMKVB=? AND TAXE.NUM<>?) OR "
                       "(NTAXE LIKE ? AND CLASSE=? AND TAXE.NUM<>?)) ORDER BY LIB,NTAXE"),
        platform::db::dbOpenDynaset, {client, noteNum, platform::LikeLiteral(number) + u'*', ReadPref(Pref::CollectifNotaires), noteNum});
}

bool OtherNotesGenerationAllowed(const QString& clientClass, bool consultation, bool entryAllowed, bool collaborator)
{
    const QString notaries = ReadPref(Pref::CollectifNotaires);
    return !notaries.isEmpty() && clientClass.left(4) != notaries && !consultation && entryAllowed && !collaborator;
}

} // namespace kvb
