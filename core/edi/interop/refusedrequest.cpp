#include "core/edi/interop/refusedrequest.h"

#include "core/edi/component/ediexchange.h"
#include "core/edi/interop/interopfolders.h"
#include "core/files/operations/dirpath.h"
#include "core/files/operations/filecopy.h"
#include "core/files/operations/filetext.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/knownfolders.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"

#include <QFileInfo>

namespace kvb {

namespace {

const QString refusedrequestReport = QStringLiteral("VRTDEMERR.XML");

bool refusedrequestFromV4()
{
    return ReadPref(Pref::VersionInteropActes).compare(QLatin1String("V4")) >= 0;
}

// Copies the request into "EDI-LOG\ERR\" from where it is found; answers its date and time, Null
// when it is nowhere.
platform::Variant refusedrequestKeepCopy(const QString& name)
{
    for (const QString& folder : {GetDdvDir(), GetDataFolder() + QStringLiteral("EDI-LOG\\DDV\\")}) {
        const QFileInfo request(platform::MapPath(folder + name));
        if (!request.isFile())
            continue;
        const QString copies = GetDataFolder() + QStringLiteral("EDI-LOG\\ERR\\");
        MakeDirPath(copies);
        CopyFileWhole(folder + name, copies + name);
        return platform::Variant(request.lastModified());
    }
    return platform::Variant::Null();
}

void refusedrequestLog(const platform::Variant& date, const QString& name, const QString& motive)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM VRTDEMREFUS WHERE NUM=0"),
                                                        platform::db::dbOpenDynaset);
    AddNewRec(rs);
    SetField(rs, QStringLiteral("DATE"), date);
    SetField(rs, QStringLiteral("NOMFIC"), name);
    SetField(rs, QStringLiteral("MOTIF"), motive);
    UpdateRec(rs, false);
    rs.Close();
}

} // namespace

QString GetVrtDemErrFileName(const QString& name)
{
    QString report = name;
    return report.replace(QLatin1String("_DDV."), QLatin1String("_ERR.")).replace(QLatin1String("_AOP."), QLatin1String("_ERR."));
}

bool SendVrtDemErr(const QString& code, const QString& text, const QString& name, const QString& target)
{
    const bool withRequest = name != QLatin1String(RefusalWithoutRequest);
    const platform::Variant date = withRequest ? refusedrequestKeepCopy(name) : platform::Variant::Null();

    EdiExchange exchange(refusedrequestFromV4() ? QStringLiteral("VRTDEMERR2XML2009") : QStringLiteral("VRTDEMERR2XML"),
                         QStringLiteral("VRTDEMERR.TXT"), {refusedrequestReport});
    exchange.Begin();
    exchange.request().Write(QStringLiteral("ERREUR"), QStringLiteral("CODE"), code);
    exchange.request().Write(QStringLiteral("ERREUR"), QStringLiteral("CPL_LIBELLE"), text);
    const bool answered = exchange.Run();

    const QString xml = exchange.pathBeside(refusedrequestReport);
    const bool written = answered && ExistsFile(xml);
    if (written)
        CopyFileWhole(xml, (target == QLatin1String("***") ? GetErrDir() : target) + GetVrtDemErrFileName(name));
    exchange.Begin();

    refusedrequestLog(date, withRequest ? name : QString(), code + QStringLiteral(" - ") + text);
    return written;
}

std::vector<RequestTypePrefix> RequestTypePrefixes()
{
    std::vector<RequestTypePrefix> prefixes;
    for (const QString& raw : ReadPref(Pref(251)).split(QStringLiteral("\r\n"))) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        QString prefix = line.section(u'=', 0, 0);
        if (!prefix.endsWith(u'_'))
            prefix += u'_';
        prefixes.push_back({prefix, line.section(u'=', 1)});
    }
    return prefixes;
}

QString GetAopFileName(const QString& name)
{
    if (ReadPref(Pref::VersionInteropActes).compare(QLatin1String("2007")) >= 0
        && name.toUpper().endsWith(QLatin1String("_DDV.XML")))
        return name.left(name.size() - 8) + QStringLiteral("_AOP") + name.right(4);
    for (const RequestTypePrefix& type : RequestTypePrefixes()) {
        if (name.toUpper().startsWith(type.prefix.toUpper()))
            return (type.notice.isEmpty() ? type.prefix : type.notice) + name.mid(type.prefix.size());
    }
    return name;
}

} // namespace kvb
