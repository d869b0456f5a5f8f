/*
 * Turns plain inputs into yes/no answers and ready French texts for the callers that open the
 * pointing windows. Only the two rights checks reach outside their arguments: they read
 * CurrentUser and show a message box on refusal. Both go through one helper and differ just in the
 * refusal text, so a change to the tested right affects both windows. The other functions keep no
 * state and can be called in any order.
 */
#include "shell/day/reconciliationgate.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "core/users/currentuser.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

constexpr int reconciliationAccountLength = 8;

bool reconciliationRight(const QString& refusal)
{
    // Any nonzero value grants the right, and the return comes before the box, so a permitted user
    // sees nothing.
    if (CurrentUser().COMPTA1 != 0)
        return true;
    platform::ui::MsgBox(refusal, platform::ui::vbCritical, QStringLiteral("Interdit"));
    return false;
}

} // namespace

bool CheckReconciliationRight()
{
    return reconciliationRight(QStringLiteral("Vos droits d'accès n'autorisent pas les rapprochements bancaires !"));
}

bool CheckLandRegistryRight()
{
    return reconciliationRight(QStringLiteral("Vos droits d'accès n'autorisent pas le pointage des hypothèques !"));
}

bool ReconciliationLimitedToLoadedEntry(bool lettersOrReceiptsLeft, bool slipsLeft)
{
    return lettersOrReceiptsLeft || slipsLeft;
}

bool ReconciliationShowsEdiStatement(const QString& bankCode, bool ediSubscriber)
{
    // Trimming lets a padded code such as "40031 " match.
    return ediSubscriber && bankCode.trimmed() == QLatin1String("40031");
}

QString ReconciliationLimitedNotice(qint32 lastLoadedEntry)
{
    return QStringLiteral("Etant donné qu'il reste des lettres-chèques/reçus et/ou des virements à imprimer ou à valider,\r"
                          "le chargement du rapprochement bancaire est limité à l'écriture n°")
           + QString::number(lastLoadedEntry) + QStringLiteral(".");
}

QString JournalsToPointNotice(const QStringList& journals, const QString& statementsDate)
{
    if (journals.isEmpty())
        return {};
    QStringList lines;
    for (const QString& journal : journals)
        lines << QStringLiteral("- ") + journal;
    // Only a readable date is rewritten; any other text goes into the notice as given, so the
    // sentence never has a gap there.
    const QDate parsed = ValueDate(platform::Variant(statementsDate));
    const QString date = parsed.isValid() ? parsed.toString(QStringLiteral("dd/MM/yyyy")) : statementsDate;
    return QStringLiteral("Afin de permettre la transmission des états de rapprochements en date du ") + date
           + QStringLiteral(", le pointage des journaux ci-dessous doit être réalisé :\r\n") + lines.join(QStringLiteral("\r\n"));
}

LandRegistryChoice ChooseLandRegistry(const QString& endDateText, const QString& chosenEntry,
                                      const QString& realDateText)
{
    // The entry "12345678 HYPO" gives the account "12345678"; a shorter entry is taken whole.
    return {.endDate = platform::IsDate(platform::Variant(endDateText)) ? endDateText : QString(),
            .account = chosenEntry.left(reconciliationAccountLength),
            .realCaption = QStringLiteral("Réel hypo au ") + realDateText};
}

QString LandRegistryNoAccountMessage()
{
    return QStringLiteral("Aucun compte hypothèques n'est paramétré pour le pointage.");
}

QString ModuleInUseMessage()
{
    return QStringLiteral("Ce module est utilisé par un autre poste.");
}

} // namespace kvb
