#include "core/edi/transfers/edirequestnumber.h"

#include "core/ini/inikeys.h"
#include "core/records/year/maindb.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programini.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <QList>
#include <algorithm>
#include <exception>

namespace kvb {

namespace {

// "EDI_" + the open database's file name.
QString edirequestnumberSection()
{
    const QString path = MainDb().Name();
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return QStringLiteral("EDI_") + path.mid(cut + 1);
}

qint32 edirequestnumberHighest(const QString& sql)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot);
    const platform::Variant value = rs.Eof() ? platform::Variant() : rs.Value(0);
    rs.Close();
    return value.isNull() || value.isEmpty() ? 0 : qint32(platform::Val(platform::CStr(value)));
}

qint32 edirequestnumberIniMark()
{
    return qint32(platform::Val(
        ReadIniKey(edirequestnumberSection(), QStringLiteral("NOEDI"), QStringLiteral("***"), ProgramIniPath())));
}

} // namespace

qint32 GetLastNoEdi(bool withIni)
{
    qint32 last = std::max(
        edirequestnumberHighest(QStringLiteral("SELECT MAX(NOEDI) FROM VRTVALID")),
        edirequestnumberHighest(QStringLiteral("SELECT MAX(NOEDI) FROM VIREMENTS WHERE PIECE LIKE 'E*' OR PIECE LIKE 'M*'")));
    if (withIni)
        last = std::max(last, edirequestnumberIniMark());
    return last;
}

void RenumberDuplicateNoEdi()
{
    platform::db::Database db = MainDb();
    QList<qint32> heads;
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT NUM FROM VIREMENTS WHERE (PIECE LIKE 'E*' OR PIECE LIKE 'M*') AND INDICE=1 "
                       "ORDER BY NOEDI,NUM"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        heads.append(platform::CLng(rs.Value(0)));
    rs.Close();

    qint32 next = GetLastNoEdi(false);
    platform::Variant previous = platform::Variant::Null();
    for (const qint32 head : heads) {
        // Read afresh: a head moved with the one before it is compared with that one's new number.
        rs = db.OpenRecordset(QStringLiteral("SELECT NOEDI FROM VIREMENTS WHERE NUM=?"), platform::db::dbOpenSnapshot,
                              {head});
        platform::Variant current = rs.Eof() ? platform::Variant::Null() : rs.Value(0);
        rs.Close();
        const bool numbered = !current.isNull() && !current.isEmpty();
        if (numbered && !previous.isNull() && platform::CLng(current) == platform::CLng(previous)) {
            ++next;
            db.Execute(QStringLiteral("UPDATE VIREMENTS SET NOEDI=? WHERE NOEDI=? AND NUM>=?"),
                       {platform::Variant(next), current, platform::Variant(head)});
            current = platform::Variant(next);
        }
        previous = numbered ? current : platform::Variant::Null();
    }
}

void SaveLastNoEdi(qint32 number)
{
    try {
        if (number > edirequestnumberIniMark())
            WriteIniKey(edirequestnumberSection(), QStringLiteral("NOEDI"), QString::number(number), ProgramIniPath());
    } catch (const std::exception&) {
        // The mark is a help against duplicates, which the validation renumbers anyway.
    }
}

void RefreshNoEdi()
{
    if (Settings().EdiSubscriber)
        SaveLastNoEdi(GetLastNoEdi(false));
}

} // namespace kvb
