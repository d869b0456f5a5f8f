/*
 * Creates a party and, if asked, its account link as a single unit of work. The row must be stored
 * before the link, which needs the party's new number.
 */
#include "accounts/parties/partyrecords.h"

#include "accounts/parties/intervlinks.h"

#include "core/records/maindb.h"
#include "core/records/records.h"
#include "platform/db/workspace.h"
#include "platform/vb/conversions.h"

namespace kvb {

qint32 SaveNewInterv(const std::map<QString, QString>& fields, qint32 numCPTforCPTINTERV)
{
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        // No row is wanted from NUM=0; the recordset serves only to add one.
        platform::db::Recordset party =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM INTERV WHERE NUM=0"), platform::db::dbOpenDynaset);
        AddNewRec(party);
        for (const auto& [field, value] : fields)
            SetField(party, field, value);
        // Set after the caller's fields, so these two values win over any given in the map.
        SetField(party, QStringLiteral("IFU_BENEF"), 0);
        SetField(party, QStringLiteral("DELETED"), 0);
        UpdateRec(party, true);
        // Moves back to the row just added, so that NUM is read from it.
        party.SetBookmark(party.LastModified());
        const qint32 numINTERV = qint32(platform::CLng(GetField(party, QStringLiteral("NUM"))));
        party.Close();
        if (numCPTforCPTINTERV > 0)
            LinkIntervCpt(numCPTforCPTINTERV, numINTERV);
        workspace.CommitTrans();
        return numINTERV;
    } catch (...) {
        workspace.Rollback();
        throw;
    }
}

} // namespace kvb
