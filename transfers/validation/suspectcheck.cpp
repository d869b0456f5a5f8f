#include "transfers/validation/suspectcheck.h"

#include "core/bank/transfers/duplicatetransfer.h"
#include "core/records/year/maindb.h"
#include "platform/db/recordset/recordset.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "transfers/rowfields.h"

namespace kvb {

bool ConfirmeSuspect(qint32 noEdi)
{
    bool goOn = true;
    platform::db::Recordset rows = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS WHERE NOEDI=? AND INDICE=1"), 0, {noEdi});
    for (; !rows.Eof(); rows.MoveNext()) {
        const QString found = FindVrtDoublon(FieldNumber(rows, "MT"), FieldLong(rows, "NUMCPT"), FieldText(rows, "CDBQ"),
                                             FieldText(rows, "CDGUI"), FieldText(rows, "COMPTE"), FieldText(rows, "CLE"), true, noEdi);
        if (!found.isEmpty()
            && platform::ui::MsgBox(found + QStringLiteral("\r\n\r\nVoulez-vous malgré tout poursuivre la validation ?"),
                                    platform::ui::vbYesNo | platform::ui::vbDefaultButton2 | platform::ui::vbQuestion,
                                    QStringLiteral("Attention : doublon détecté"))
                   == platform::ui::vbNo)
            goOn = false;
    }
    return goOn;
}

} // namespace kvb
