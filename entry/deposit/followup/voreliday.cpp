/*
 * Holds two session flags, shared by the whole program and false at start, and builds the test and
 * texts around the compulsory run. The flags are plain variables without locking, and setting one
 * does not change the other.
 */
#include "entry/deposit/followup/voreliday.h"

#include "core/records/books/depositaccountmode.h"
#include "core/records/prefs/prefs.h"

namespace kvb {

namespace {
bool voreliMandatory = false;
bool voreliEntryBlock = false;
} // namespace

bool VoreliMandatory()
{
    return voreliMandatory;
}

void SetVoreliMandatory(bool on)
{
    voreliMandatory = on;
}

bool VoreliEntryBlock()
{
    return voreliEntryBlock;
}

void SetVoreliEntryBlock(bool on)
{
    voreliEntryBlock = on;
}

// An empty parameter means no pending run, which is the state SearchDormantClients and
// ExecuteDormantActions leave behind when the day's work is over.
bool VoreliDayRunDue()
{
    return ReadPref(Pref::TraitementComptesAConsignerEnCours) == QLatin1String("1")
        && ReadPref(Pref::TypeJourneeEnCours) != QLatin1String("1") && NewDepositAccountMode();
}

// Only builds the text; whether the window closes is up to the caller.
QString VoreliCloseRefusal(const QString& button, bool ignored)
{
    QString text = QStringLiteral("Ce module ne peut être fermé qu'en cliquant dans le bouton '") + button
        + QStringLiteral("' situé dans le bas de la fenêtre.");
    if (ignored)
        text += QStringLiteral("\r\n\r\nATTENTION :\r\nEn présence de AUDIT2021_IGNORE_OBLIGATION_VRT_DO=1 cette "
                               "obligation est ignorée.");
    return text;
}

QString ResumeTransfertDoQuestion(const QString& caption)
{
    return QStringLiteral("La saisie d'écritures n'est pas permise tant que le traitement du module '") + caption
        + QStringLiteral("' n'a pas été achevé !\r\n\r\nVoulez-vous accéder à ce module ?");
}

} // namespace kvb
