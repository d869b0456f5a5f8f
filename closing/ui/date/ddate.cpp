#include "closing/ui/date/ddate.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "closing/advance/advanceposting.h"
#include "closing/datechange/datechangechecks.h"
#include "core/dialogs/askvalue.h"
#include "core/edi/edititle.h"
#include "core/edi/transfers/transferstate.h"
#include "entry/days/daytype.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/programidentity.h"
#include "core/users/currentuser.h"
#include "core/workstation/posts/lockfile.h"
#include "core/workstation/posts/workstation.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "rents/insurance/insurancerun.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace kvb {

namespace {

using namespace platform::ui;

const QString ddateFormat = QStringLiteral("dd/MM/yyyy");
// Held by the CDCNet-EDI transfer-validation window while it is open on a workstation.
constexpr int ddateEdiValidationLockRec = 23;
constexpr int ddateSimplifiedProfile = 5;

QDate ddateDay(const QString& text)
{
    return QDate::fromString(text.trimmed(), ddateFormat);
}

QString ddateText(const QDate& day)
{
    return day.toString(ddateFormat);
}

bool ddatePrefIsOne(Pref num)
{
    return ReadPref(num) == QLatin1String("1");
}

// The advance draft file is empty; opening it for the test makes it when missing.
bool ddateDraftEmpty(const QString& path)
{
    if (path.isEmpty())
        return true;
    QFile draft(path);
    if (!draft.open(QIODevice::ReadWrite))
        return true;
    return draft.size() == 0;
}

// The advance entries due by day are posted at that date; a failure is told and changes nothing.
bool ddatePostAdvanceEntries(const QDate& day)
{
    try {
        return PostEcrAvance(ddateText(day), false);
    } catch (const platform::Error& failure) {
        MsgBox(QStringLiteral("Les écritures saisies d'avance n'ont pas pu être comptabilisées :\r")
                   + failure.description() + QStringLiteral("\rLa date comptable n'a pas été changée."),
               vbCritical, QStringLiteral("Saisie d'avance"));
        return false;
    }
}

} // namespace

dDate::dDate()
    : Window(QStringLiteral("dDate")),
      Label1(new QLabel(QStringLiteral("Saisie en date comptable du :"), this)),
      Label2(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Saisie des écritures"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 2);
    QFont big = Label2->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    Label2->setFont(big);
    Label2->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label2, 1, 0, 1, 2);
    const std::pair<int, const char*> buttons[] = {
        {3, "Jour précédent"}, {2, "Jour suivant"}, {0, "Ok"}, {1, "Annuler"}};
    int position = 0;
    for (const auto& [index, caption] : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(index));
        Command1.Add(index, button);
        layout->addWidget(button, 2 + position / 2, position % 2);
        ++position;
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    }
    Command1[0].setDefault(true);
    Command1[0].setFocus();
}

QDate dDate::chosen() const
{
    return ddateDay(Label2->text());
}

QDate dDate::original() const
{
    return ddateDay(DateOri);
}

void dDate::setChosen(const QDate& day)
{
    Label2->setText(ddateText(day));
}

void dDate::MaintainCommand()
{
    if (!Workstation().MainPost && CurrentUser().COMPTA5 != 1) {
        Command1[2].setEnabled(false);
        Command1[3].setEnabled(false);
        return;
    }
    Command1[2].setEnabled(true);
    Command1[3].setEnabled(chosen() > original());
}

void dDate::Command1_Click(int index)
{
    const QDate before = chosen();
    bool rulesRun = true;
    switch (index) {
    case 0:
        accept();
        break;
    case 1:
        cancel();
        break;
    case 2:
        rulesRun = nextDay();
        break;
    case 3:
        previousDay();
        break;
    default:
        return;
    }
    if (rulesRun)
        monthAndYearRules(before);
    MaintainCommand();
}

void dDate::cancel()
{
    res = QStringLiteral("0");
    Hide();
}

void dDate::previousDay()
{
    setChosen(chosen().addDays(-1));
}

bool dDate::nextDay()
{
    const QDate day = chosen();
    if (!Workstation().MainPost && !host.advanceMode) {
        MsgBox(QStringLiteral("Vous ne pouvez pas changer la date comptable, seul le poste principal peut changer la date "
                              "comptable."),
               vbCritical);
        return false;
    }
    if (ddatePrefIsOne(Pref::EdiAutoriserValidationSimplifiee)) {
        MsgBox(QStringLiteral("Le changement de date n'est pas autorisé en l'absence du comptable !"), vbCritical,
               QStringLiteral("Comptable absent"));
        return false;
    }
    if (!host.advanceMode
        && GetLastNoEcr(false, QString(), true) > qint32(platform::Val(ReadPref(Pref::NoEcrDerniereEcrCloturee)))) {
        if (ddatePrefIsOne(Pref::ObligationClotureJournaliere)) {
            MsgBox(QStringLiteral("Vous ne pouvez pas changer la date sans clôturer la journée en cours !"), vbCritical,
                   QStringLiteral("Changement de date"));
            return false;
        }
        if (day == original()
            && MsgBox(QStringLiteral("La dernière journée n'est pas clôturée ! Voulez-vous vraiment passer à la journée "
                                     "suivante sans clôturer ?"),
                      vbYesNo | vbExclamation | vbDefaultButton2, QStringLiteral("Attention"))
                   == vbNo)
            return false;
    }
    const QDate advanceDay = ddateDay(ReadPref(Pref::DateSaisieDAvance));
    if (host.advanceMode) {
        if (HasAdvanceLinesBefore(day.addDays(1))) {
            MsgBox(QStringLiteral("Il y a des écritures saisies d'avance en date du ") + ddateText(advanceDay)
                       + QStringLiteral(".\rElles doivent être comptabilisées avant saisir d'avance à une date ultérieure."),
                   vbCritical, QStringLiteral("Saisie d'avance"));
            return false;
        }
    } else {
        if (ddatePrefIsOne(Pref::ObligationCentralisationTaxe) && HasFeesToCarryOver()) {
            MsgBox(QStringLiteral("Veuillez d'abord reporter les taxes."), vbCritical,
                   QStringLiteral("Saisie des écritures"));
            return false;
        }
        if (ddatePrefIsOne(Pref::AbonneCdcnetEdi) && HasUndispatchedEdiTransfers(day)) {
            MsgBox(QStringLiteral("Des virements CDCNet-EDI ont été validés le ") + ddateText(day)
                       + QStringLiteral(" et comptabilisés sur le compte 41430000.\r\nVous devez obligatoirement ouvrir "
                                        "cette journée comptable pour générer automatiquement les écritures dans le(s) "
                                        "compte(s) client(s) concerné(s)."),
                   vbCritical, EdiTitle);
            return false;
        }
        if (HasAdvanceLinesBefore(day.addDays(1)) && advanceDay.isValid() && advanceDay < day.addDays(1)) {
            MsgBox(QStringLiteral("Il y a des écritures saisies d'avance en date du ") + ReadPref(Pref::DateSaisieDAvance)
                       + QStringLiteral(".\rVous devez d'abord ouvrir cette journée pour les comptabiliser."),
                   vbCritical, QStringLiteral("Saisie d'avance"));
            return false;
        }
    }
    setChosen(day.addDays(1));
    return true;
}

void dDate::accept()
{
    const QDate day = chosen();
    const QDate from = original();
    if (day > from && !HoldsLockRec(ddateEdiValidationLockRec) && IsLockRecBusy(ddateEdiValidationLockRec)) {
        MsgBox(QStringLiteral("Vous ne pouvez pas changer la date comptable, un autre utilisateur est actuellement sur la "
                              "fenetre de validation des virements CDCNet-EDI."),
               vbInformation, QStringLiteral("Attention !"));
        return;
    }
    if (day != from) {
        if (!IsConsultationPost() && !ddateDraftEmpty(host.advanceDraftPath)) {
            MsgBox(QStringLiteral("Veuillez d'abord enregistrer les écritures du brouillard de la saisie d'avance !"),
                   vbInformation, QStringLiteral("Changement de date"));
            return;
        }
        if (!host.advanceMode && HasPendingVrt(false)
            && MsgBox(QStringLiteral("Il y a des virements en attente de validation.\r\nSi vous changez de date, ces "
                                     "virements seront reportés à la date du ")
                          + ddateText(day) + QStringLiteral(".\r\n\r\nVoulez-vous vraiment changer de date ?"),
                      vbYesNo | vbQuestion, QStringLiteral("Attention !"))
                   == vbNo) {
            setChosen(from);
            return;
        }
        bool confirmed = false;
        if (host.advanceMode) {
            const QDate accounting = ddateDay(ReadPref(Pref::DateComptable));
            const QString warning = day > accounting.addDays(1)
                ? QStringLiteral("Attention, vous ne pourrez pas ouvrir de journée comptable entre le ")
                      + ddateText(accounting) + QStringLiteral(" et le ") + ddateText(day) + QStringLiteral(" !")
                : QStringLiteral("Attention, vous ne pourrez pas revenir à la date précédente !");
            confirmed = AskAlerteRouge(QStringLiteral("Saisie d'avance"),
                                       QStringLiteral("Etes-vous sûr de vouloir saisir d'avance au ") + ddateText(day)
                                           + QStringLiteral(" ?\n\r") + warning)
                == vbYes;
        } else {
            const QDate advanceDay = ddateDay(ReadPref(Pref::DateSaisieDAvance));
            if (advanceDay.isValid() && advanceDay > day && HasAdvanceLinesOn(advanceDay)) {
                MsgBox(QStringLiteral("Votre prochaine journée comptable doit obligatoirement être le ")
                           + ReadPref(Pref::DateSaisieDAvance)
                           + QStringLiteral(" étant donné qu'il s'agit de la journée d'avance !"),
                       vbInformation, QStringLiteral("Saisie d'avance"));
                return;
            }
            confirmed = MsgBox(QStringLiteral("Etes-vous sûr de vouloir passer au ") + ddateText(day)
                                   + QStringLiteral(" ?\n\rAttention, vous ne pourrez pas revenir à la date précédente !"),
                               vbYesNo | vbDefaultButton2, QStringLiteral("Changement de date"))
                == vbYes;
        }
        if (!confirmed) {
            setChosen(from);
            Command1[3].setEnabled(false);
            return;
        }
        if (!host.advanceMode) {
            // The held lines take the new day only once the day is taken: a refused or failed
            // posting of the advance entries leaves the accounting date, and them, as they were.
            if (!ddatePostAdvanceEntries(day)) {
                setChosen(from);
                Command1[3].setEnabled(false);
                if (UpdatePendingFlag()) {
                    UpdatePendingFlag() = false;
                    cancel();
                }
                return;
            }
            RedateHeldEdiLines(day);
        }
    }
    res = QStringLiteral("1");
    Hide();
}

void dDate::monthAndYearRules(const QDate& before)
{
    const QDate day = chosen();
    if (!before.isValid() || !day.isValid())
        return;
    if (day.year() > before.year()) {
        MsgBox(QStringLiteral("Vous ne pouvez pas changer d'année sans faire une clôture d'exercice"), vbOKOnly,
               QStringLiteral("Changement d'année"));
        setChosen(before);
        return;
    }
    if (day.month() <= before.month() || host.advanceMode)
        return;
    if (IsConsultationPost()) {
        MsgBox(QStringLiteral("Le changement de mois ne peut être fait qu'à partir d'un poste de SAISIE COMPTABLE."),
               vbInformation, QStringLiteral("Changement de mois"));
        previousDay();
        return;
    }
    if (CurrentUser().PROFIL == ddateSimplifiedProfile) {
        MsgBox(QStringLiteral("Vos droits d'accès n'autorisent pas le changement de mois !\r\n\r\nCette opération est "
                              "réservée au profil 'comptable'"),
               vbInformation, QStringLiteral("Changement de mois interdit"));
        previousDay();
        return;
    }
    QDate closedDay;
    if (LastClosedDayIsSimplified(closedDay)) {
        // Offered the zero entry that makes the day normal; either way the month stays until the
        // day is closed again, which follows at once when the entry was posted.
        const bool madeNormal = CheckJourneeSimplifiee(closedDay, false);
        if (madeNormal)
            UnlockRec(lockrec::DateChange);
        cancel();
        if (madeNormal && host.runDailyClosing)
            host.runDailyClosing();
        return;
    }
    if (MsgBox(QStringLiteral("Avant d'ouvrir le mois suivant, vous devez faire une sauvegarde mensuelle.\r\n\r\nVoulez-vous "
                              "effectuer la sauvegarde mensuelle ?"),
               vbYesNo, QStringLiteral("Changement de mois"))
        == vbYes) {
        if (host.quitForMonthlyBackup)
            host.quitForMonthlyBackup();
        return;
    }
    if (InsuranceRunInit(true, false) > 0) {
        MsgBox(QStringLiteral("Le calcul mensuel des assurances 'loyers' n'a pas été effectué !"), vbOKOnly,
               QStringLiteral("Changement de mois impossible"));
        cancel();
        return;
    }
    if (!host.monthEndPrintsOffered || !host.monthEndPrintsOffered())
        return;
    if (MsgBox(QStringLiteral("Avez-vous effectué les éditions de fin de mois"), vbYesNo,
               QStringLiteral("Changement de mois"))
        == vbYes)
        bChgtMois = true;
    else
        cancel();
}

} // namespace kvb
