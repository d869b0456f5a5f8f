/*
 * Decides whether negative client-funds coverage calls for an alert and writes its texts.
 * ReadCoverageRun counts the latest unbroken run of negative days, CoverageAlertState turns the
 * count into a state, and PrepareCoverageAlert builds labels, subject and body from both. For a
 * long run it also needs the Chamber's address, looked up by CRPCEN number in a directory file
 * whose local path FetchChamberDirectory can provide.
 */
#include "tasks/alerts/coveragealert.h"

#include "core/amounts/amounts.h"
#include "core/mail/download.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/settings/knownfolders.h"
#include "core/settings/programini.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/programfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"

#include <QDir>
#include <QFile>

namespace kvb {

namespace {

// The number of consecutive negative days from which the Chamber is alerted too.
constexpr int coveragealertLongRun = 6;

QString coveragealertAmount(double amount)
{
    return FormatNum(amount, AmountFormat()) + u' ' + Settings().BookCurrency;
}

} // namespace

CoverageRun ReadCoverageRun(const QDate& accountingDate, platform::db::Database db)
{
    if (!db.IsOpen())
        db = MainDb();
    CoverageRun run;
    // The newest day comes first and days after accountingDate are ignored; the loop below depends
    // on this order.
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT DTCOMPTABLE, LIGNEC FROM TDBALERTE WHERE DTCOMPTABLE<=? ORDER BY DTCOMPTABLE DESC"),
        platform::db::dbOpenSnapshot, {platform::Variant(accountingDate)});
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant lineC = rs.Value(1);
        // A day without a value ends the run just as a positive or zero one does. Newest first,
        // -50, -20, 10, -5 gives 2 days: the -5 lies beyond the break and is not counted.
        if (lineC.isNull() || platform::CDbl(lineC) >= 0)
            break;
        // The amount is that of the newest day; older days do not change it.
        if (run.days == 0)
            run.amount = platform::CDbl(lineC);
        ++run.days;
        const platform::Variant day = rs.Value(0);
        // Each older day overwrites since, so it ends as the first day of the run.
        if (day.isDate())
            run.since = platform::DateOfSerial(day.dateSerial()).toString(QStringLiteral("dd/MM/yyyy"));
    }
    rs.Close();
    return run;
}

int CoverageAlertState(int days)
{
    // 0 days gives state 0, 1 to 5 days give 1, and 6 or more give 2.
    return days <= 0 ? 0 : days < coveragealertLongRun ? 1 : 2;
}

bool CoverageAlertActive()
{
    return !Settings().ChambreOrCrn && ReadPref(Pref(175)) != QLatin1String("1");
}

QString ChamberDirectoryName()
{
    return ReadProgramParam(QStringLiteral("TDBALERTE_TEST_FICHIER_TXT"), QStringLiteral("TDB_ALERTE_EMAIL_CH.TXT"));
}

QString CrpcenOnFiveDigits()
{
    // "1234" becomes "01234"; a number longer than five characters is not cut.
    return ReadPref(Pref(16)).trimmed().rightJustified(5, u'0');
}

QString ChamberAddressIn(const QByteArray& directory, const QString& crpcen5)
{
    QString found;
    for (const QByteArray& raw : directory.split('\n')) {
        // Fields are separated by tabs: the first is the code, the third the address. Removing
        // "\r" lets files with Windows line ends be read as well.
        const QStringList fields = QString::fromLatin1(raw).remove(u'\r').split(u'\t');
        if (fields.size() < 3)
            continue;
        QString code = fields[0].trimmed();
        bool numeric = false;
        code.toInt(&numeric);
        // toInt accepts a sign, so signed codes are refused separately; a heading line fails the
        // numeric test.
        if (!numeric || code.startsWith(u'-') || code.startsWith(u'+'))
            continue;
        // A code "1" is read as "01", so it matches "01234" but not "13055".
        if (code.size() == 1)
            code.prepend(u'0');
        // The code is compared with the start of the number, and the search goes on after a match:
        // when several lines fit, the last one gives the address.
        if (crpcen5.startsWith(code))
            found = fields[2].trimmed();
    }
    return found;
}

QString FetchChamberDirectory()
{
    const QString name = ChamberDirectoryName();
    // The name is the INI's: it may not lead outside the folders.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(QLatin1String("..")))
        return QString();
    const QString work = QDir(platform::ProgramFolders::work()).filePath(name);
    const QString regional = platform::MapPath(GetDataFolder() + QStringLiteral("Anx\\POSTE REGIO\\") + name);
    if (QFile::exists(regional)) {
        // QFile::copy does not overwrite, so the earlier work copy has to go before the regional
        // file can replace it.
        QFile::remove(work);
        QFile::copy(regional, work);
    } else {
        const QString address = ReadProgramParam(QStringLiteral("TDBALERTE_ANNUAIRE_URL"), QString()).trimmed();
        // The download is tried when there is no regional file and the INI gives an address; the
        // slash is added if the address lacks it.
        if (!address.isEmpty())
            DownloadFile(address + (address.endsWith(u'/') ? QString() : QStringLiteral("/")) + name, work, 30);
    }
    // The answer rests on the work file being there, not on the result of the copy or the
    // download.
    return QFile::exists(work) ? work : QString();
}

CoverageAlert PrepareCoverageAlert(const CoverageRun& run, const QString& directoryPath)
{
    CoverageAlert alert;
    alert.run = run;
    alert.state = CoverageAlertState(run.days);
    // Without a negative day the alert goes back with its run and state, and no text is composed.
    if (alert.state == 0)
        return alert;
    const QString today = ReadPref(Pref::DateComptable);
    const bool longRun = alert.state == 2;
    // A run of one day has no start worth naming, so label1 is left unset.
    if (run.days > 1)
        alert.label1 = QStringLiteral("et ce, depuis le ") + run.since + QStringLiteral(", soit ") + QString::number(run.days)
                       + QStringLiteral(" journées comptables consécutives.");
    alert.label0 = QStringLiteral("La couverture de fonds (ligne C du tableau de bord) est négative ce %1")
                       .arg(longRun ? today : today + u'.');
    // The %3 mark becomes the mention of the Chamber for a long run and disappears for a short
    // one.
    alert.label2 = QStringLiteral("Pour cette raison,  un e-mail va être adressé %3au(x) notaire(s) titulaire(s) sur leur adresse "
                                  "électronique personnelle, ainsi qu'au comptable.")
                       .replace(QStringLiteral("%3"), longRun ? QStringLiteral("à la Chambre, ") : QString());
    const QString amount = coveragealertAmount(run.amount);
    // A short run does not concern the Chamber, so the directory is not read and the alert is
    // complete here.
    if (!longRun) {
        alert.subject = QStringLiteral("Alerte couverture des fonds clients");
        alert.body = QStringLiteral("La couverture des fonds clients (ligne C du tableau de bord) est négative pour la journée du ") + today
                     + QStringLiteral(" : ") + amount;
        return alert;
    }
    const QString crpcen5 = CrpcenOnFiveDigits();
    if (directoryPath.isEmpty()) {
        alert.chamberAddress = QStringLiteral("<annuaire des adresses e-mail des Chambres inaccessible>");
    } else {
        alert.directoryFound = true;
        QFile file(directoryPath);
        // A directory that cannot be opened is treated as empty text: directoryFound stays true
        // and the address is reported as not found.
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const QString found = ChamberAddressIn(text, crpcen5);
        alert.chamberFound = !found.isEmpty();
        // The placeholder names the five-digit number that was searched for. For a found address,
        // any TDBALERTE_TEST value but "0" puts "test." in front of it.
        if (!alert.chamberFound)
            alert.chamberAddress = QStringLiteral("<adresse e-mail de la Chambre du CRPCEN ") + crpcen5 + QStringLiteral(" introuvable>");
        else
            alert.chamberAddress =
                (ReadProgramParam(QStringLiteral("TDBALERTE_TEST"), QStringLiteral("0")) != QLatin1String("0") ? QStringLiteral("test.")
                                                                                                                : QString())
                + found;
    }
    // The subject shows the CRPCEN number as the parameter holds it, without the zeros added for
    // the search.
    alert.subject = QStringLiteral("Alerte couverture des fonds clients office ") + ReadPref(Pref(17)) + QStringLiteral(", N° de CRPCEN ")
                    + ReadPref(Pref(16));
    alert.body = QStringLiteral("La couverture des fonds clients est négative depuis la journée comptable du ") + run.since
                 + QStringLiteral(" jusqu'à ce ") + today + QStringLiteral(" : ") + amount;
    return alert;
}

} // namespace kvb
