#include "declarations/ui/profession/colisrealcheck.h"

#include "accounts/records/rowvalues.h"
#include "core/records/declarations/dapdemat.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/settings/officearea.h"
#include "core/settings/programidentity.h"
#include "core/settings/programini.h"
#include "core/users/techintervention.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "core/workstation/posts/workstation.h"
#include "declarations/real/colisrealpurge.h"
#include "declarations/real/colisstore.h"
#include "declarations/ui/profession/fcolisreal.h"
#include "platform/db/recordset/recordset.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/conversions.h"

#include <QPointer>
#include <QThread>

namespace kvb {

namespace {

bool colischeckDue()
{
    return Workstation().MainPost && ReadProgramParam(QStringLiteral("SUSPEND_FICEN"), QString()) != QLatin1String("1")
        && ProgramExeName().compare(QLatin1String("Kvbc"), Qt::CaseInsensitive) != 0
        && !IsTechMode() && platform::Val(ReadPref(Pref(104))) == 0
        && !IsCfpArea() && Settings().TdbFicen && platform::Val(ReadPref(Pref(365))) != 1 && !Settings().RentEdition
        && IsDapDematMandatory();
}

void colischeckUnload()
{
    if (auto* open = platform::ui::FindForm<FColisREAL>())
        open->Unload();
}

// The window shown by the check, waited for while the sending it asks is due.
void colischeckWait(const QPointer<FColisREAL>& window)
{
    while (ColisModalWait() && window && window->IsLoaded()) {
        DoEventsGuarded();
        QThread::msleep(20);
    }
}

// Deleted once unloaded: the caller follows it through the pointer.
QPointer<FColisREAL> colischeckLoad(const QString& caption)
{
    auto* window = new FColisREAL();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Load();
    window->SetCaption(caption);
    return window;
}

} // namespace

void CheckColisRealToSend(bool entry, bool noFaultReport)
{
    if (!colischeckDue())
        return;
    colischeckUnload();
    InitColisCalendar();

    platform::db::Recordset faulty =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM COLISREAL WHERE BAD<>0"), platform::db::dbOpenSnapshot);
    const bool hasFaulty = !faulty.Eof();
    faulty.Close();
    platform::db::Recordset all = MainDb().OpenRecordset(QStringLiteral("SELECT DATECOLIS, ETATCOLIS FROM COLISREAL ORDER BY DATECOLIS"),
                                                         platform::db::dbOpenSnapshot);
    if (all.Eof()) {
        all.Close();
        return;
    }
    all.MoveLast();
    const QDate latest = ValueDate(all.Value("DATECOLIS"));
    const int latestState = all.Value("ETATCOLIS").isNull() ? 0 : platform::CLng(all.Value("ETATCOLIS"));
    all.Close();
    const QDate firstRun = QDate::fromString(ReadPref(Pref(371)), QStringLiteral("dd/MM/yyyy"));
    const bool monthly = !entry && latestState != 100
        && (!firstRun.isValid() || latest.toString(QStringLiteral("yyyyMM")) >= firstRun.toString(QStringLiteral("yyyyMM")));

    if (monthly) {
        const QPointer<FColisREAL> window = colischeckLoad(QStringLiteral("Envoi dématérialisé mensuel"));
        window->init();
        window->SetModeMoisClos();
        if (!window->EnvoiVide()) {
            ColisModalWait() = true;
            window->Show();
            platform::ui::SetHourglass(false);
            colischeckWait(window);
        }
        colischeckUnload();
    } else if (entry || !HasUnsentClosedMonth()) {
        if (hasFaulty && !noFaultReport) {
            PurgeColisRealFromMonth();
            const QPointer<FColisREAL> window = colischeckLoad(QStringLiteral("Envois dématérialisés mensuels"));
            window->init();
            ColisModalWait() = true;
            window->Show();
            platform::ui::SetHourglass(false);
            const QString csn = ReadPref(Pref(17));
            QString tour = window->sTourATour;
            tour[0] = tour[0].toUpper();
            platform::ui::MsgBox(QStringLiteral("Des tableaux de bord dématérialisés antérieurs doivent être réenvoyés au FICEN car le numéro CSN "
                                                "transmis n'a pas été formaté sur 6 positions (\"")
                                     + QString::number(qint64(platform::Val(csn))) + QStringLiteral("\" a été transmis au lieu de \"")
                                     + QStringLiteral("%1").arg(qint64(platform::Val(csn)), 6, 10, QLatin1Char('0'))
                                     + QStringLiteral("\").\r\n\r\n") + tour,
                                 platform::ui::vbInformation, window->Caption() + QStringLiteral(" à réenvoyer"));
            colischeckWait(window);
            colischeckUnload();
        }
        return;
    } else {
        const QPointer<FColisREAL> window = colischeckLoad(QStringLiteral("Envoi dématérialisé des mois antérieurs"));
        window->bModeRappelAnt = true;
        window->init();
        window->Combo1->setCurrentIndex(1);
        window->init();
        window->Show();
        platform::ui::SetHourglass(false);
        bool first = true;
        while (window && window->IsLoaded() && window->isVisible()) {
            if (first) {
                first = false;
                window->bDefaultYes = true;
                window->EnvoiAntInvite();
                if (window)
                    window->bDefaultYes = false;
                continue;
            }
            DoEventsGuarded();
            QThread::msleep(20);
        }
    }
    platform::ui::SetHourglass(true);
}

} // namespace kvb
