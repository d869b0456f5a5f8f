/*
 * Changes the CODELF of one ECR line and logs the change, after checking in turn the code, the
 * database, the user's right and the line itself; a failed check returns false before anything is
 * written.
 */
#include "accounts/entries/linecodelf.h"

#include "accounts/records/rowvalues.h"
#include "core/records/recordset/auditrow.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/year/yearflags.h"
#include "core/users/accessrights.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"

namespace kvb {

bool SetLineCodeLf(platform::db::Database db, qint32 num, const QString& code)
{
    const QString upper = code.toUpper();
    if (upper.isEmpty())
        return false;
    // A line of a previous or archived year is history: its code stays as it was posted.
    if (db.isNothing() || db.Name() != MainDb().Name() || IsArchiveDatabase(db.Name())) {
        platform::ui::MsgBox(QStringLiteral("Cette écriture appartient à un exercice archivé : son code gestion ne peut "
                                            "pas être modifié."),
                             platform::ui::vbInformation, QStringLiteral("Code gestion"));
        return false;
    }
    if (!VerifDroitAcces(accessfn::SaisieEcritures))
        return false;
    // A dynaset is opened because the row is edited in place.
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=?"), platform::db::dbOpenDynaset, {num});
    if (rs.Eof() || !EditRec(rs)) {
        rs.Close();
        return false;
    }
    // The old code must be read before SetField replaces it, as the audit row needs both values.
    const QString old = RowText(rs, "CODELF");
    SetField(rs, QStringLiteral("CODELF"), upper);
    UpdateRec(rs, true);
    rs.Close();
    // Logged only once the line is updated, so refused changes leave no row here. A code equal to
    // the old one is still written and logged.
    AddModifParamRow(QStringLiteral("CODELF ECR ") + QString::number(num), old, upper, auditkind::Modification);
    return true;
}

} // namespace kvb
