#include "closing/daily/closingrecord.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "closing/daily/chequesportfolio.h"
#include "closing/daily/editioncloturej.h"
#include "core/files/operations/dirpath.h"
#include "core/files/folders/folderarchives.h"
#include "core/files/zip/ziparchive.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/officefolders.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>

namespace kvb {

namespace {

QString closingrecordPath(int number, const QString& ending)
{
    return OfficeFolders().ClosingPrints + ClojPrintBaseName(number) + ending;
}

// The loose print files a restore may leave in the closing folder.
void closingrecordRemoveLoose()
{
    const QDir folder(platform::MapPath(OfficeFolders().ClosingPrints));
    for (const QString& name : folder.entryList({QStringLiteral("*.IMP")}, QDir::Files))
        QFile::remove(folder.filePath(name));
}

// Whether a numbered archive of the closing folder (or the folder itself) holds the file.
bool closingrecordFiled(const QString& name)
{
    const QDir folder(platform::MapPath(OfficeFolders().ClosingPrints));
    if (folder.exists(name))
        return true;
    for (const QString& archive : folder.entryList({QStringLiteral("*.zip")}, QDir::Files)) {
        const auto names = ZipEntryNames(folder.filePath(archive));
        if (names && names->contains(name, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The prints of this number that a closing stopped before its record left in the archives: the
// closing about to file its own under the same number takes them out first, so that a restore,
// which reads the oldest archive first, never finds the stopped one's.
void closingrecordForgetUnrecorded(int number)
{
    const QDir folder(platform::MapPath(OfficeFolders().ClosingPrints));
    const QString base = ClojPrintBaseName(number);
    const QStringList names{base + QStringLiteral("-COMPLET.IMP"), base + QStringLiteral("-OBLI.IMP"),
                            base + QStringLiteral("-CHQ.IMP")};
    for (const QString& archive : folder.entryList({QStringLiteral("*.zip")}, QDir::Files)) {
        const auto held = ZipEntryNames(folder.filePath(archive));
        if (held && std::any_of(names.cbegin(), names.cend(),
                                [&held](const QString& name) { return held->contains(name, Qt::CaseInsensitive); }))
            RemoveFromZip(folder.filePath(archive), names);
    }
}

} // namespace

int GetNextClojNo()
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT COUNT(*) AS [N] FROM CLOJ"), platform::db::dbOpenSnapshot);
    const int count = rs.Eof() ? 0 : int(rs.Value("N").number());
    rs.Close();
    return count + 1;
}

QString ClojPrintBaseName(int number)
{
    const QString file = QFileInfo(platform::MapPath(MainDb().Name())).completeBaseName();
    return file + QStringLiteral("%1").arg(number, 9, 10, QLatin1Char('0'));
}

int AddClojPrintFiles(const QString& title)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CLOJ WHERE NUM=0"), platform::db::dbOpenDynaset);
    AddNewRec(rs);
    const int number = int(platform::Val(ValueText(rs.Value(u"NUM"))));
    MakeDirPath(OfficeFolders().ClosingPrints);
    SetField(rs, QStringLiteral("DATE"),
             platform::Variant(QDate::fromString(ReadPref(Pref::DateComptable), QStringLiteral("dd/MM/yyyy"))));
    SetField(rs, QStringLiteral("NOECR"), platform::Variant(GetLastNoEcrRenum(QString())));
    SetField(rs, QStringLiteral("TYPEJOURNEE"), platform::Variant(platform::Val(ReadPref(Pref::TypeJourneeEnCours))));
    PrintJobEngineState& engine = PrintJobEngine();
    closingrecordForgetUnrecorded(number);
    ZipToFolderArchive(engine.JobPath, closingrecordPath(number, QStringLiteral("-COMPLET.IMP")), true);
    ZipToFolderArchive(engine.CopyJobFile, closingrecordPath(number, QStringLiteral("-OBLI.IMP")), false);
    // The cheques print bears the closing job's edition time.
    const QDateTime printedAt = engine.JobStartTime;
    OpenPrintJob(title);
    engine.JobStartTime = printedAt;
    ClosingPrintTitle() = title;
    PrintChequesPortefeuille(title);
    ClosingPrintTitle().clear();
    ClosePrintJob();
    ZipToFolderArchive(engine.JobPath, closingrecordPath(number, QStringLiteral("-CHQ.IMP")), false);
    UpdateRec(rs, true);
    rs.Close();
    return number;
}

bool RestoreClojPrint(int number)
{
    return RestoreClojPrintFile(number, QStringLiteral("-COMPLET.IMP"));
}

bool RestoreClojPrintFile(int number, const QString& ending)
{
    const QString job = PrintJobEngine().JobPath;
    QFile::remove(job);
    if (closingrecordFiled(ClojPrintBaseName(number) + ending))
        ZipAndMoveFile(closingrecordPath(number, ending), job);
    closingrecordRemoveLoose();
    return QFileInfo::exists(job);
}

} // namespace kvb
