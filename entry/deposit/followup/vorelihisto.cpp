/*
 * Adds one history row per call, combining the caller's totals with the account's last movement
 * and the accounting day. It opens no transaction itself, so a caller wanting the row tied to its
 * own updates must call it inside one.
 */
#include "entry/deposit/followup/vorelihisto.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/values/daoconstants.h"

#include <QDate>

namespace kvb {

void AddVoreliHisto(qint32 num, double debit, double credit, qint32 runNoEcr, qint32 actionNoEcr, int action,
                    const QString& dateText, const QString& reason)
{
    platform::db::Recordset cpt =
        MainDb().OpenRecordset(QStringLiteral("SELECT DERNMVT FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    if (cpt.Eof()) {
        cpt.Close();
        return;
    }
    // Kept as a Variant, not turned into a date, so that a NULL is copied as NULL.
    const platform::Variant lastMovement = cpt.Value(u"DERNMVT");
    cpt.Close();
    // An empty or malformed text gives an invalid QDate, stored below as NULL.
    const QDate actionDate = QDate::fromString(dateText, QStringLiteral("dd/MM/yyyy"));
    MainDb().Execute(QStringLiteral("INSERT INTO VORELIHISTO (DATECLOJ, NOECR, NUMCPT, DERNMVT, DEBIT, CREDIT, ACTION_NOECR, "
                                    "ACTION, ACTION_DATE, ACTION_MOTIF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {ValueDate(ReadPref(Pref::DateComptable)), runNoEcr, num, lastMovement, debit, credit, actionNoEcr, action,
                      actionDate.isValid() ? platform::Variant(actionDate) : platform::Variant::Null(), reason});
}

} // namespace kvb
