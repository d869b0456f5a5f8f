#include "core/edi/transfers/anfsequence.h"

#include "core/files/operations/dirpath.h"
#include "core/ini/inikeys.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/knownfolders.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <algorithm>

namespace kvb {

namespace {

QString anfsequenceFile()
{
    return GetDataFolder() + QStringLiteral("EDI-LOG\\ANF_NUMSEQ.txt");
}

QString anfsequenceSection()
{
    return QStringLiteral("CRPCEN_") + ReadPref(Pref::Crpcen);
}

QString anfsequenceKey(const platform::Variant& date)
{
    return platform::Format(date, QStringLiteral("DD/MM/YYYY"));
}

platform::db::Recordset anfsequenceRow(const platform::Variant& date, int type)
{
    return MainDb().OpenRecordset(QStringLiteral("SELECT * FROM SEQANF WHERE DTEFFET=?"), type, {date});
}

} // namespace

qint32 GetAnfSeq(const QString& date)
{
    if (!platform::IsDate(date))
        return 0;
    const platform::Variant day = platform::CDate(date);
    platform::db::Recordset rs = anfsequenceRow(day, platform::db::dbOpenSnapshot);
    const qint32 inTable = rs.Eof() ? 0 : qint32(platform::Val(platform::CStr(GetField(rs, QStringLiteral("NOSEQ")))));
    rs.Close();
    const qint32 inFile = qint32(
        platform::Val(ReadIniKey(anfsequenceSection(), anfsequenceKey(day), QStringLiteral("0"), anfsequenceFile())));
    return std::max(inTable, inFile);
}

void SetAnfSeq(const QString& date, qint16 number)
{
    if (!platform::IsDate(date))
        return;
    const platform::Variant day = platform::CDate(date);
    platform::db::Recordset rs = anfsequenceRow(day, platform::db::dbOpenDynaset);
    if (rs.Eof()) {
        AddNewRec(rs);
        SetField(rs, QStringLiteral("DTEFFET"), day);
    } else {
        EditRec(rs);
    }
    SetField(rs, QStringLiteral("NOSEQ"), platform::Variant(qint32(number)));
    UpdateRec(rs, false);
    rs.Close();
    MakeDirPath(GetDataFolder() + QStringLiteral("EDI-LOG"));
    WriteIniKey(anfsequenceSection(), anfsequenceKey(day), QString::number(number), anfsequenceFile());
}

} // namespace kvb
