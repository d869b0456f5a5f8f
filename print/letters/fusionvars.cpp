#include "print/letters/fusionvars.h"

#include "core/records/maindb.h"
#include "core/records/records.h"
#include "core/settings/globalsettings.h"
#include "core/workstation/workstation.h"
#include "platform/db/daoconstants.h"
#include "platform/db/workspace.h"
#include "platform/vb/error.h"
#include "platform/vb/conversions.h"
#include "print/letters/rtfmerge.h"

#include <exception>

namespace kvb {

namespace {

constexpr int fusionNameLength = 20;

int fusionUser()
{
    return Workstation().WorkstationNo;
}

} // namespace

FusionLetterWrites::FusionLetterWrites()
    : exceptionsAtStart_(std::uncaught_exceptions())
{
    platform::db::Workspace::Default().BeginTrans();
}

FusionLetterWrites::~FusionLetterWrites()
{
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    try {
        if (std::uncaught_exceptions() > exceptionsAtStart_)
            workspace.Rollback();
        else
            workspace.CommitTrans();
    } catch (const platform::Error&) {
        // The letter is merged already: variables not kept on the disk lose nothing of it.
    }
}

void ClearFusionVars()
{
    MainDb().Execute(QStringLiteral("DELETE * FROM FUSION WHERE USER=? OR USER=0"), {fusionUser()});
}

void SetFusionVar(const QString& name, const QString& text)
{
    const QString var = name.left(fusionNameLength);
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM FUSION WHERE VAR=? AND USER=?"),
                                                        platform::db::dbOpenDynaset, {var, fusionUser()});
    if (rs.Eof()) {
        AddNewRec(rs);
    } else if (!EditRec(rs)) {
        rs.Close();
        return;
    }
    SetField(rs, QStringLiteral("VAR"), var);
    // The table of some years refuses empty texts: an empty value is kept as Null.
    SetField(rs, QStringLiteral("TXT"), text.isEmpty() ? platform::Variant::Null() : platform::Variant(text));
    SetField(rs, QStringLiteral("USER"), fusionUser());
    UpdateRec(rs, false);
    rs.Close();
}

std::optional<QString> FusionVar(const QString& name)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT TXT FROM FUSION WHERE VAR=? AND USER=?"),
                               platform::db::dbOpenSnapshot, {name.left(fusionNameLength), fusionUser()});
    std::optional<QString> value;
    if (!rs.Eof())
        value = platform::CStr(GetField(rs, QStringLiteral("TXT")));
    rs.Close();
    return value;
}

QString ReplaceRtfFields(QString& text)
{
    SetFusionVar(QStringLiteral("DEV1"), Settings().BookCurrency);
    SetFusionVar(QStringLiteral("DEV2"), Settings().OtherCurrency);
    text = ReplaceRtfFieldsWith(text, true, FusionVar);
    return text;
}

} // namespace kvb
