/*
 * Turns the NTAXE of each TAXE row into four digits and, when the note has a date, "/" and its
 * year. PadFeeNoteNumbers walks the table once, passes number and formatted date to
 * FourDigitFeeNoteNumber and writes back the rows whose text differs. Numbers that already hold
 * "/" come back unchanged, so a second run leaves them as they are.
 */
#include "shell/utilities/feenotenumbers.h"

#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

namespace kvb {

QString FourDigitFeeNoteNumber(const QString& number, const QString& dateText)
{
    if (number.isEmpty() || number.contains(u'/'))
        return number;
    // "12" becomes "000012", of which "0012" is kept; "12345" becomes "2345".
    QString result = (QStringLiteral("0000") + number).right(4);
    if (platform::IsDate(platform::Variant(dateText)))
        result += u'/' + dateText.right(2);
    return result;
}

bool PadFeeNoteNumbers()
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TAXE"), platform::db::dbOpenDynaset);
    // Leaving here on an empty table also keeps the count below above zero, as the percentage
    // divides by it.
    if (rs.Eof()) {
        rs.Close();
        return false;
    }
    ProgressWindow* progress = InstalledProgressWindow();
    const QString label = QStringLiteral("Parcours des taxes terminées...");
    if (progress != nullptr) {
        progress->Show(QStringLiteral("Mise à jour"));
        progress->SetText(label);
    }
    // A DAO dynaset counts the rows visited so far, so the last row is reached before RecordCount
    // is read.
    rs.MoveLast();
    const qint64 count = rs.RecordCount();
    rs.MoveFirst();
    for (qint64 done = 1; !rs.Eof(); rs.MoveNext(), ++done) {
        if (progress != nullptr)
            progress->SetText(label + platform::Format(platform::Variant(double(done) / double(count)),
                                                       QStringLiteral("###.00 %")));
        const QString number = platform::CStr(GetField(rs, QStringLiteral("NTAXE")));
        const QString padded =
            FourDigitFeeNoteNumber(number, platform::Format(rs.Value(QStringLiteral("DATE")), QStringLiteral("dd/mm/yyyy")));
        if (padded == number)
            continue;
        EditRec(rs);
        SetField(rs, QStringLiteral("NTAXE"), padded);
        UpdateRec(rs, true);
    }
    rs.Close();
    if (progress != nullptr)
        progress->Unload();
    return true;
}

} // namespace kvb
