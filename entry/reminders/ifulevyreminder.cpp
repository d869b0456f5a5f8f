#include "entry/reminders/ifulevyreminder.h"

#include "core/files/operations/dirpath.h"
#include "core/ini/inikeys.h"
#include "core/records/declarations/ifumonthtotals.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/settings/ifumode.h"
#include "core/settings/officefolders.h"
#include "core/users/accessrights.h"
#include "entry/levies/ifuhistorylink.h"
#include "entry/levies/ifuvintage.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// "mois de la dernière télédéclaration 2777 confirmée"
constexpr Pref ifureminderDeclaredMonth = Pref(427);
// "dernier mode de réglement IFU - 1 = en ligne"
constexpr Pref ifureminderLastPayment = Pref(437);

QString ifureminderDataFile()
{
    return OfficeFolders().Ifu + QStringLiteral("IFU_DATA.TXT");
}

QString ifureminderQuoted()
{
    return QStringLiteral("‘") + IfuTaxSite() + QStringLiteral("’");
}

int ifureminderAsk(const QString& text, const QString& caption, bool noByDefault = false)
{
    return platform::ui::MsgBox(text,
                                platform::ui::vbQuestion | platform::ui::vbYesNo | (noByDefault ? platform::ui::vbDefaultButton2 : 0),
                                caption);
}

// The online declaration confirmed, or the aid offered.
void ifureminderDeclaration(const QString& period, const QString& deadline, const QString& caption)
{
    while (ReadPref(ifureminderDeclaredMonth) != period) {
        if (ifureminderAsk(QStringLiteral("Vous devez effectuer sur le site des impôts ") + ifureminderQuoted()
                               + QStringLiteral(" la télédéclaration 2777 du mois ") + period + QLatin1Char(' ') + deadline
                               + QStringLiteral(".\r\n\r\nCette opération a-t-elle été faite ?"),
                           caption, true)
            == platform::ui::vbYes) {
            WritePref(ifureminderDeclaredMonth, period);
            break;
        }
        const QDate reopening = QDate::fromString(ReadPref(Pref::DateReouvertureExercice).trimmed(), QStringLiteral("dd/MM/yyyy"));
        const QDate month = QDate::fromString(QStringLiteral("01/") + period, QStringLiteral("dd/MM/yyyy"));
        if (!reopening.isValid() || month >= QDate(reopening.year(), reopening.month(), 1)) {
            if (VerifDroitAcces(accessfn::DonneesFiscales)
                && ifureminderAsk(QStringLiteral("Voulez-vous imprimer le document 'Aide à la déclaration 2777' afin de saisir "
                                                 "votre déclaration sur le site des impôts ")
                                      + ifureminderQuoted() + QStringLiteral(" ?"),
                                  caption)
                       == platform::ui::vbYes
                && InstalledIfuHistoryLink().print2777)
                InstalledIfuHistoryLink().print2777(period);
        } else {
            platform::ui::MsgBox(QStringLiteral("Veuillez imprimer l'aide à la télédéclaration 2777 depuis l'exercice antérieur."),
                                 platform::ui::vbInformation, caption);
        }
        break;
    }
}

} // namespace

QString IfuTaxSite()
{
    return QStringLiteral("www.impots.gouv.fr");
}

QString IfuReminderPeriod(const QDate& reference)
{
    return reference.addMonths(-1).toString(QStringLiteral("MM/yyyy"));
}

QString IfuReminderDeadline(const QDate& reference)
{
    return QStringLiteral("avant le 15") + reference.toString(QStringLiteral("dd/MM/yyyy")).mid(2);
}

bool VerifIFU(bool advanceMode, const QString& caption, const IfuReminderHooks& hooks)
{
    // Without the office's folders nothing is known of the month's declaration.
    if (OfficeFolders().Ifu.isEmpty() || !IfuMenuFlag() || Settings().RentEdition || ReadPref(Pref::LienLogicielGerance).trimmed() == QLatin1String("1"))
        return true;
    const QString date = ReadPref(advanceMode ? Pref::DateSaisieDAvance : Pref::DateComptable).trimmed();
    const QDate reference = QDate::fromString(date, QStringLiteral("dd/MM/yyyy"));
    if (!reference.isValid())
        return true;
    const QString period = IfuReminderPeriod(reference);
    const QString deadline = IfuReminderDeadline(reference);
    if (GetIfuLevyToPay(period) <= 0)
        return true;
    const QString section = QStringLiteral("01/") + period;
    const QString paymentKind = ReadIniKey(section, QStringLiteral("TYPEPAIEMENT"), QStringLiteral("-1"), ifureminderDataFile());
    const QString paidOnline = ReadIniKey(section, QStringLiteral("PAYE_EN_LIGNE"), QStringLiteral("0"), ifureminderDataFile());
    const QString owed = QStringLiteral("vous devez régler au service des impôts des entreprises (SIE) dont vous dépendez, les "
                                        "prélèvements sur intérêts du mois de ")
                         + period + QLatin1Char(' ') + deadline + QLatin1Char('.');

    if (!IfuMonthlyOnline()) {
        if (platform::Val(paymentKind) == -1) {
            if (ifureminderAsk(QStringLiteral("V") + owed.mid(1)
                                   + QStringLiteral("\r\n\r\nPréalablement, vous devez en avoir saisi la déclaration du mois concerné "
                                                    "sur le site des impôts ")
                                   + ifureminderQuoted()
                                   + QStringLiteral(", en vous servant du document 'Aide à la déclaration 2777'.\r\n\r\nVoulez-vous "
                                                    "imprimer ce document d'aide maintenant ?"),
                               caption)
                != platform::ui::vbYes)
                return true;
            if (InstalledIfuHistoryLink().selectMonth)
                InstalledIfuHistoryLink().selectMonth(period);
            return false;
        }
        if (ifureminderAsk(QStringLiteral("Après avoir saisi sur le site des impôts ") + ifureminderQuoted()
                               + QStringLiteral(" la déclaration 2777, ") + owed
                               + QStringLiteral("\r\n\r\nVoulez-vous effectuer le réglement maintenant ?"),
                           caption)
                == platform::ui::vbYes
            && hooks.openPayment)
            hooks.openPayment();
        return true;
    }

    ifureminderDeclaration(period, deadline, caption);
    if (platform::Val(paidOnline) != 0 || ReadPref(ifureminderDeclaredMonth) != period || !hooks.askPayment)
        return true;
    const IfuPaymentChoice choice =
        hooks.askPayment(period, date, platform::Val(ReadPref(ifureminderLastPayment)) == 1);
    if (choice.button != 0)
        return true;
    if (choice.option == 1) {
        WritePref(ifureminderLastPayment, QStringLiteral("1"));
        if (hooks.openPayment)
            hooks.openPayment();
    } else if (choice.option == 0) {
        MakeDirPath(OfficeFolders().Ifu);
        WriteIniKey(section, QStringLiteral("PAYE_EN_LIGNE"), QStringLiteral("1"), ifureminderDataFile());
        WritePref(ifureminderLastPayment, QStringLiteral("0"));
    } else if (choice.option == 2) {
        WritePref(ifureminderLastPayment, QStringLiteral("0"));
    }
    return true;
}

} // namespace kvb
