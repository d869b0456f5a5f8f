#include "closing/wizard/annualwizard.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "declarations/dap/dapchecks.h"
#include "platform/db/values/daoconstants.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

using platform::db::dbOpenSnapshot;
using platform::ui::vbCritical;

namespace {

int wizardPrefInt(Pref num)
{
    return ReadPref(num).trimmed().toInt();
}

const QString wizardTitle = QStringLiteral("Clôture d'exercice");

} // namespace

bool WizardRestrictedEdition()
{
    return Settings().RentEdition || wizardPrefInt(Pref::ChambreOuCrn) == 1 ||
           wizardPrefInt(Pref::LienLogicielGerance) == 1;
}

bool IsArchivedExercisePath(const QString& databasePath)
{
    const QString path = databasePath.toUpper();
    return path.contains(QStringLiteral("\\ANT\\")) || path.contains(QStringLiteral("/ANT/"));
}

DeclarationFacts ReadDeclarationFacts(bool forClosing)
{
    DeclarationFacts facts;
    facts.forClosing = forClosing;
    facts.option104 = wizardPrefInt(Pref::ImprimerEcritureAReporter);
    facts.propertyEdition = Settings().RentEdition;
    facts.postcode = ReadPref(Pref::CodePostal).trimmed();
    facts.restricted = wizardPrefInt(Pref::ChambreOuCrn) == 1 || wizardPrefInt(Pref::LienLogicielGerance) == 1;
    facts.componentReady = IsDapComponentReady();
    facts.started = wizardPrefInt(Pref(354));
    facts.lastChecked = wizardPrefInt(Pref(355));
    facts.anomalies = wizardPrefInt(Pref(353));
    facts.lastPosted = GetLastNoEcr(false, QString(), true);
    return facts;
}

bool DeclarationChecksPass(const DeclarationFacts& facts, const std::function<bool(const QString&)>& override)
{
    const bool optionApplies =
        facts.forClosing ? facts.option104 == 0 : (facts.option104 != 1 && !facts.propertyEdition);
    if (!optionApplies || facts.postcode.startsWith(QStringLiteral("98")) || facts.restricted || !facts.componentReady)
        return true;
    const QString opening = facts.forClosing ? QStringLiteral("La clôture de l'exercice ne peut avoir lieu")
                                             : QStringLiteral("Cette étape ne peut avoir lieu");
    const QString withoutDeclaration =
        QStringLiteral("Voulez-vous vraiment procéder à la clôture de l'exercice sans passer par la DAP ?");
    // Each blocking check: its error, then the override; a refused one stops the run.
    bool granted = false;
    const auto block = [&](const QString& message, const QString& question) {
        platform::ui::MsgBox(message, vbCritical, wizardTitle);
        granted = override(question);
        return granted;
    };
    if (facts.started == 0 &&
        !block(opening + QStringLiteral(" tant que la 'Déclaration d'activité professionnelle' n'a pas été commencée !"),
               withoutDeclaration))
        return false;
    if (!granted && facts.lastChecked != facts.lastPosted &&
        !block(QStringLiteral("Veuillez d'abord accéder à la 'Déclaration d'activité professionnelle' afin de vous "
                              "assurer qu'elle ne comporte pas d'anomalies."),
               withoutDeclaration))
        return false;
    if (!granted && facts.anomalies > 0) {
        const QString count = QString::number(facts.anomalies);
        const QString question =
            facts.forClosing ? QStringLiteral("Voulez-vous vraiment ignorer l'existence de ") + count +
                                   QStringLiteral(" anomalie(s) dans la 'Déclaration d'activité professionnelle' et "
                                                  "procéder à la clôture de l'exercice ?")
                             : withoutDeclaration;
        if (!block(opening + QStringLiteral(" tant que la 'Déclaration d'activité professionnelle' comporte des "
                                            "anomalies. Elle en comporte ") +
                       count + QStringLiteral(" !"),
                   question))
            return false;
    }
    return true;
}

QString AdvanceEntryBlock(const QDate& reopening, QDate& replacement)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT TOP 1 [DATE] FROM ECR WHERE AVANCE=9 ORDER BY NUM"), dbOpenSnapshot);
    const QDate first = rs.Eof() ? QDate() : RowDate(rs, "DATE");
    rs.Close();
    if (!first.isValid() || reopening <= first)
        return {};
    replacement = first;
    const QString format = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral("La réouverture de l'exercice ne peut pas être faite au ") + reopening.toString(format) +
           QStringLiteral("\r\ncar il y a des écritures saisies d'avance au ") + first.toString(format) +
           QStringLiteral(".");
}

QString ClosingConfirmation(const QString& reopening)
{
    return QStringLiteral("Vous allez clôturer l'exercice. La date de réouverture est le ") + reopening +
           QStringLiteral(".\r\nPour démarrer le traitement cliquez dans 'OK', sinon cliquez dans 'Annuler'.");
}

} // namespace kvb
