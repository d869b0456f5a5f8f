/*
 * Decides from the office's settings, the new date and the state kept in an INI file whether to
 * remind the user of last year's declarations. The tests run from the office's situation to the
 * kept state, and each can end the call silently. What remains is either a notice that the
 * declaration is still to be made, or a question whether it was sent, whose Yes ends the reminders
 * for that year.
 */
#include "closing/datechange/ifuannualreminder.h"

#include "core/files/operations/dirpath.h"
#include "core/ini/inikeys.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "core/settings/globalsettings.h"
#include "core/settings/officefolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

#include <QDate>

namespace kvb {

namespace {

const QString ifuannualreminderStatements =
    QStringLiteral("De même, la déclaration papier 2561 TER doit être envoyée à chacun des bénéficiaires pour le 15/02 "
                   "au plus tard.");

// All four conditions must hold; a parameter left empty counts as 0 and so does not exclude the
// office.
bool ifuannualreminderOfficeConcerned()
{
    return platform::Val(ReadPref(Pref::ImprimerEcritureAReporter)) == 0
           && !ReadPref(Pref::CodePostal).startsWith(QLatin1String("98")) && !Settings().ChambreOrCrn
           && !Settings().RentEdition;
}

QString ifuannualreminderCapitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The office's IFU_DATA.TXT, one section per declared year.
class IfuYearData {
public:
    // The year is the declared one: for 2023 the section is "RCM2023".
    explicit IfuYearData(int year)
        : file_(OfficeFolders().Ifu + QStringLiteral("IFU_DATA.TXT")), section_(QStringLiteral("RCM%1").arg(year))
    {
    }

    // A missing key reads as "0" unless the caller gives another default, so a year without a
    // section counts as nothing done.
    QString Read(const QString& key, const QString& defaultValue = QStringLiteral("0")) const
    {
        return ReadIniKey(section_, key, defaultValue, file_);
    }

    void Write(const QString& key, const QString& value) const
    {
        // The folder has to exist before the INI file can be created in it.
        MakeDirPath(OfficeFolders().Ifu);
        WriteIniKey(section_, key, value, file_);
    }

private:
    QString file_;
    QString section_;
};

} // namespace

void RemindIfuAnnualDecl(const QString& date, const QString& ifuHistoryCaption)
{
    // Without the office's folders nothing is known of its declarations.
    if (OfficeFolders().Ifu.isEmpty() || !ifuannualreminderOfficeConcerned())
        return;
    const QDate day = QDate::fromString(date.trimmed(), QStringLiteral("dd/MM/yyyy"));
    // 1 January is excluded, 2 January is the first day that can remind.
    if (!day.isValid() || IsArchiveDatabase(MainDb().Name()) || day.year() < 2016 || day < QDate(day.year(), 1, 2))
        return;
    const QString previous = QString::number(day.year() - 1);
    const IfuYearData data(day.year() - 1);
    if (data.Read(QStringLiteral("ALLDONE")) == QLatin1String("1"))
        return;
    const QString stamp = day.toString(QStringLiteral("yyyyMMdd"));
    // Dates are compared as yyyyMMdd text. With no reminder stored the default is empty and any
    // stamp is greater; with "20240110" stored, 10 January or an earlier day shows nothing and 11
    // January reminds again.
    if (!(stamp > data.Read(QStringLiteral("DATERAPPEL"), QString())))
        return;

    if (data.Read(QStringLiteral("TD-RCM-DONE")) == QLatin1String("0")) {
        // The date is stored before the box opens, so the same date does not remind twice.
        data.Write(QStringLiteral("DATERAPPEL"), stamp);
        platform::ui::MsgBox(
            ifuannualreminderCapitalised(QStringLiteral("la déclaration dématérialisée TD-RCM de l'année ") + previous
                                         + QStringLiteral(" doit être remise aux impôts pour le 15/02 au plus tard.\r\n\r\n")
                                         + ifuannualreminderStatements
                                         + QStringLiteral("\r\n\r\nVeuillez réaliser cette opération par le menu "
                                                          "'Impressions - ")
                                         + ifuHistoryCaption + QStringLiteral("' depuis l'exercice antérieur ")
                                         + previous + QStringLiteral(".")),
            platform::ui::vbInformation, QStringLiteral("Déclarations TD-RCM de l'année ") + previous);
        return;
    }
    // Any value but "0" ends here without storing the date.
    if (data.Read(QStringLiteral("SENT")) != QLatin1String("0"))
        return;
    // Stored before the question, whatever the answer will be.
    data.Write(QStringLiteral("DATERAPPEL"), stamp);
    // Without beneficiaries the subject is empty and the question starts at "de l'année", which is
    // why the capital is set on the joined text.
    const QString subject = platform::Val(data.Read(QStringLiteral("2561-NBENEF"))) > 0
                                ? QStringLiteral("la déclaration dématérialisée TD-RCM ")
                                : QString();
    const int answer = platform::ui::MsgBox(
        ifuannualreminderCapitalised(subject + QStringLiteral("de l'année ") + previous
                                     + QStringLiteral(" a-t-elle bien été envoyée ?"))
            + QStringLiteral("\r\n\r\n") + ifuannualreminderStatements,
        platform::ui::vbQuestion | platform::ui::vbYesNo | platform::ui::vbDefaultButton2,
        QStringLiteral("Déclarations 2561 et 2561 TER de l'année ") + previous);
    // No is the default button, so pressing Enter leaves ALLDONE unset and the question returns at
    // a later date.
    if (answer == platform::ui::vbYes)
        data.Write(QStringLiteral("ALLDONE"), QStringLiteral("1"));
    else
        platform::ui::MsgBox(QStringLiteral("Cette déclaration doit être transmise pour le 15/02 au plus tard."),
                             platform::ui::vbInformation, QStringLiteral("Déclarations 2561 ") + previous);
}

} // namespace kvb
