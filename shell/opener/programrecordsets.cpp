/*
 * Opens the program's recordsets on the main database, or opens them again, and in both cases
 * finishes by filling CPTNUM when it has no rows. The fill walks the model's rows in NUM order and
 * adds one target row for each, while the last numbers come from CPT of the main database and not
 * from the model. The recordsets are put in place before the fill, and the reopening sets up the
 * workstation last.
 */
#include "shell/opener/programrecordsets.h"

#include "core/records/year/maindb.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/recordset/records.h"
#include "core/workstation/posts/workstation.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/format.h"
#include "platform/vb/strings/strings.h"

#include <QFileInfo>

namespace kvb {

namespace {

bool programrecordsetsCptNumEmpty()
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPTNUM"), platform::db::dbOpenSnapshot);
    const bool empty = rs.Eof();
    rs.Close();
    return empty;
}

// The last three digits of the highest auxiliary account whose number starts with prefix.
int programrecordsetsLastNum(const QString& prefix)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM CPT WHERE NCPT LIKE ? AND CLASSE<>'' ORDER BY NCPT DESC"), platform::db::dbOpenSnapshot,
        {platform::LikeLiteral(prefix) + u'*'});
    // The descending order puts the highest account first, so one row is enough: prefix 012 with a
    // highest account 01200457 gives 457.
    const int last = rs.Eof() ? 0 : static_cast<int>(platform::Val(platform::Right(platform::CStr(GetField(rs, QStringLiteral("NCPT"))), 3)));
    rs.Close();
    return last;
}

void programrecordsetsFill(platform::db::Recordset& model, platform::db::Recordset& target, ProgressWindow* progress)
{
    // A dynaset counts only the rows it has visited, so MoveLast comes before RecordCount. It
    // needs at least one row, which the caller checks with Eof.
    model.MoveLast();
    const qint64 total = model.RecordCount();
    model.MoveFirst();
    for (int count = 1; !model.Eof(); ++count, model.MoveNext()) {
        AddNewRec(target);
        SetField(target, QStringLiteral("ALPHA"), model.Value("ALPHA"));
        if (progress)
            progress->SetText(platform::Format(static_cast<double>(count) / static_cast<double>(total),
                                               QStringLiteral("##0.00 %"))
                              + QStringLiteral(" Initialisation NUMCPT"));
        SetField(target, QStringLiteral("NUMINDEX"), count);
        // The row's position is also its account prefix: the seventh row gets NUMINDEX 7 and looks
        // up accounts starting with 007.
        SetField(target, QStringLiteral("LASTNUM"),
                 programrecordsetsLastNum(QStringLiteral("%1").arg(count, 3, 10, QLatin1Char('0'))));
        UpdateRec(target, false);
    }
}

} // namespace

void OpenProgramRecordsets()
{
    InstallMainDb(MainDb());
    InitCptNumFromModel();
}

void ReopenRecordsets()
{
    ReopenMainDbRecordsets();
    InitCptNumFromModel();
    InitWorkstation();
}

void InitCptNumFromModel()
{
    // A CPTNUM that already has a row is left untouched, so calling this at each opening changes
    // nothing once the table is filled.
    if (!programrecordsetsCptNumEmpty() || !QFileInfo::exists(platform::MapPath(CptNumModelPath)))
        return;
    platform::db::Database model = platform::db::Database::Open(platform::MapPath(CptNumModelPath));
    platform::db::Recordset modelRows =
        model.OpenRecordset(QStringLiteral("SELECT * FROM CPTNUM ORDER BY NUM"), platform::db::dbOpenDynaset);
    platform::db::Recordset target =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPTNUM"), platform::db::dbOpenDynaset);
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress)
        progress->Show(QStringLiteral("Initialisation"));
    // Runs after a finished fill and also before an error is passed on, so the progress window is
    // unloaded and the model closed either way.
    const auto release = [&] {
        if (progress)
            progress->Unload();
        // Each close has its own try, so a failure on one recordset does not keep the other, or
        // the model, from being closed.
        for (platform::db::Recordset* rs : {&target, &modelRows}) {
            try {
                rs->Close();
            } catch (const platform::Error&) {
                // Closed with its database.
            }
        }
        model.Close();
    };
    try {
        if (!modelRows.Eof())
            programrecordsetsFill(modelRows, target, progress);
    } catch (const platform::Error&) {
        release();
        throw;
    }
    release();
}

} // namespace kvb
