#include "closing/annual/annualclosing.h"

#include "accounts/bank/rbqrebuild.h"
#include "archives/store/archivedb.h"
#include "closing/advance/advanceposting.h"
#include "closing/annual/closingsteps.h"
#include "closing/purges/linked4119.h"
#include "core/files/filedelete.h"
#include "core/files/filetext.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "core/settings/knownfolders.h"
#include "core/workstation/workstation.h"
#include "platform/db/daoconstants.h"
#include "platform/db/nativestatement.h"
#include "platform/db/transaction.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvb {

namespace {

using namespace platform::ui;

const QString annualTitle = QStringLiteral("Clôture d'exercice");
const QString annualDateFormat = QStringLiteral("dd/MM/yyyy");

QString annualMarkerPath()
{
    return GetDataFolder() + QStringLiteral("CLOAN.TXT");
}

void annualTimer(const AnnualClosingHost& host, bool enabled)
{
    if (host.setTimer1Enabled)
        host.setTimer1Enabled(enabled);
}

// A consistent copy of the open database, then the copy loses the letter-cheque and receipt rows
// dated after the closing date. Empty when it succeeded, else the message to show.
QString annualCopyYear(const QString& copyPath, const QDate& closing)
{
    QDir().mkpath(QFileInfo(copyPath).absolutePath());
    if (QFileInfo::exists(copyPath) && !QFile::remove(copyPath))
        return QStringLiteral("\"Le fichier ne peut pas être supprimé\" en suppression de ") + copyPath;
    try {
        platform::db::NativeStatement copy(MainDb(), "VACUUM INTO ?1");
        const platform::Variant target(QDir::toNativeSeparators(QFileInfo(copyPath).absoluteFilePath()));
        copy.BindValue(1, target);
        copy.Run();
        platform::db::Database year = platform::db::Database::Open(copyPath);
        year.Execute(QStringLiteral("DELETE * FROM LCRI WHERE [DATE]>?"), {closing}, platform::db::dbFailOnError);
        year.Close();
    } catch (const platform::Error& failure) {
        QFile::remove(copyPath);
        return QLatin1Char('"') + failure.description() + QStringLiteral("\" en copie de ") + MainDb().Name();
    }
    return QString();
}

void annualCloseArchive(ClosingYear& year)
{
    if (!year.archive.isNothing())
        year.archive.Close();
}

} // namespace

QString ClosingCopyPath(const QString& databasePath, const QString& closingDate)
{
    const QFileInfo database(databasePath);
    const QString name = database.fileName();
    return database.absolutePath() + QStringLiteral("/ANT/") + name.left(name.size() - 4)
           + QString(closingDate).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".mdb");
}

bool ClotureA(const QString& reopeningDate, const AnnualClosingHost& host)
{
    annualTimer(host, false);
    if (host.otherPostsRunning && host.otherPostsRunning()) {
        MsgBox(QStringLiteral("Les autres postes de SAISIE et les postes de CONSULTATION/PRE-TAXE doivent quitter le "
                              "programme durant toute la clôture !"),
               vbCritical, annualTitle);
        annualTimer(host, true);
        return false;
    }
    ClosingYear year;
    const QString closingText = ReadPref(Pref::DateComptable);
    year.closing = QDate::fromString(closingText, annualDateFormat);
    year.reopening = QDate::fromString(reopeningDate.trimmed(), annualDateFormat);
    if (!year.closing.isValid() || !year.reopening.isValid() || year.reopening <= year.closing) {
        MsgBox(QStringLiteral("La date de réouverture ") + reopeningDate + QStringLiteral(" doit suivre la date comptable ")
                   + closingText + QStringLiteral("."),
               vbCritical, annualTitle);
        annualTimer(host, true);
        return false;
    }
    SetIs4119Flags();
    RebuildRbq();
    if (!PrepareAccountArchive()) {
        annualTimer(host, true);
        return false;
    }
    WritePref(Pref::ExerciceClotureSousWindows, QStringLiteral("1"));
    WritePref(Pref::DateClotureExercicePrecedent, closingText);
    WritePref(Pref::DapDebutPeriode, ReadPref(Pref::DateReouvertureExercice));
    WritePref(Pref::DapFinPeriode, closingText);
    const QString copyPath = ClosingCopyPath(MainDb().Name(), closingText);
    if (const QString failure = annualCopyYear(copyPath, year.closing); !failure.isEmpty()) {
        MsgBox(failure, vbCritical, annualTitle);
        annualTimer(host, true);
        return false;
    }
    WriteFileText(QString::number(Workstation().WorkstationNo), annualMarkerPath());
    year.archive = OpenArchDb();
    try {
        platform::db::RunInTransaction([&year] { CarryForwardAndPurge(year); });
        annualCloseArchive(year);
    } catch (const platform::Error& failure) {
        annualCloseArchive(year);
        KillFile(annualMarkerPath());
        MsgBox(QStringLiteral("La clôture d'exercice n'a pas eu lieu :\r") + failure.description()
                   + QStringLiteral("\rL'exercice est resté tel qu'il était ; sa copie d'archivage est ") + copyPath
                   + QStringLiteral("."),
               vbCritical, annualTitle);
        annualTimer(host, true);
        return false;
    }
    FinishReopening(year, host.reopenDatabase);
    PostEcrAvance(ReadPref(Pref::DateComptable), true);
    CheckArchiveAfterReopening();
    MsgBox(QStringLiteral("La réouverture d'exercice est terminée.\r\n") + ClosingEndSentence(), vbInformation,
           QStringLiteral("Clôture terminée"));
    KillFile(annualMarkerPath());
    if (host.quit)
        host.quit();
    return true;
}

} // namespace kvb
