/*
 * Takes a party form from its raw boxes to a written record, halting at the first step that
 * refuses. Preparation rewrites the bank boxes in the form itself, and the field, key, country and
 * duplicate checks then read those boxes, so it has to run before them. ValidAndSaveParty reports
 * through one outcome: a refused check names a box, while a declined question, or a declaration
 * list not yet shown, leaves the box and message empty with saved false. PartyFieldShown limits
 * the field checks to the boxes the current layout displays.
 */
#include "accounts/parties/party/partyvalidsave.h"

#include "accounts/bank/bankfieldchecks.h"
#include "accounts/bank/countrylist.h"
#include "accounts/parties/levies/ifubenefcopy.h"
#include "core/bank/details/iban.h"
#include "core/bank/details/ibanduplicate.h"
#include "core/settings/globalsettings.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb {

namespace {

const QStringList& partyvalidsaveRibFields()
{
    static const QStringList fields = {QStringLiteral("BQ_CDBQ"), QStringLiteral("BQ_CDGUI"), QStringLiteral("BQ_CPT"),
                                       QStringLiteral("BQ_CLE")};
    return fields;
}

void partyvalidsaveBankPrepare(PartyForm& form)
{
    // Locked bank details stay exactly as they are: neither the RIB parts nor the country is
    // rewritten.
    if (form.bankLocked)
        return;
    // In IBAN entry the four RIB boxes are not on display, so they are derived from the IBAN here.
    // Without this, the key check and the duplicate search would read parts left from an earlier
    // entry.
    if (form.bankFormat == 1) {
        const RibParts parts = RibPartsOfIban(FormatIban(form.value(QStringLiteral("BQ_IBAN"))));
        form[QStringLiteral("BQ_CDBQ")] = parts.bank;
        form[QStringLiteral("BQ_CDGUI")] = parts.branch;
        form[QStringLiteral("BQ_CPT")] = parts.account;
        form[QStringLiteral("BQ_CLE")] = parts.key;
    }
    QString& country = form[QStringLiteral("BQ_PAYSBENEF")];
    country = country.trimmed().isEmpty() ? DefaultBankCountry() : country.trimmed();
}

bool partyvalidsaveAsk(const QString& first)
{
    // The second button, No, is the default, so pressing Enter does not save.
    const int style = platform::ui::vbQuestion + platform::ui::vbYesNo + platform::ui::vbDefaultButton2;
    return platform::ui::MsgBox(first + QStringLiteral("\r\n\r\nVoulez-vous malgré tout l'enregistrer ?"), style,
                                QStringLiteral("Enregistrer"))
           == platform::ui::vbYes;
}

// The same details on another record: the codes, IBAN and BIC are emptied.
bool partyvalidsaveDuplicate(PartyForm& form)
{
    // The search runs for EDI subscribers only, and not on locked details, which this function
    // would otherwise have to empty.
    if (form.bankLocked || !Settings().EdiSubscriber)
        return false;
    const auto text = [&form](const char* field) { return form.value(QString::fromLatin1(field)); };
    const QString found = FindIbanDuplicate(QStringLiteral("INTERV"), form.num, text("BQ_CDBQ"), text("BQ_CDGUI"),
                                            text("BQ_CPT"), text("BQ_CLE"), text("BQ_IBAN"));
    if (found.isEmpty())
        return false;
    for (const QString& field : partyvalidsaveRibFields())
        form[field].clear();
    form[QStringLiteral("BQ_IBAN")].clear();
    form[QStringLiteral("BQ_BIC")].clear();
    // The message is shown here, which is why the caller stops with a box to focus but no text: a
    // second message would repeat this one.
    platform::ui::MsgBox(found, platform::ui::vbCritical, QStringLiteral("Doublon d'IBAN"));
    return true;
}

} // namespace

// The order of the tests matters: the RIB, IBAN, BIC and country boxes must be sorted out before
// the general BQ_ test, which accepts the rest. With bankFormat 0, BQ_CPT is shown and BQ_IBAN is
// not, while BQ_BENEF is shown in either format. Fields with neither prefix belong to parties that
// are not beneficiaries.
bool PartyFieldShown(const PartyForm& form, const QString& field)
{
    if (form.hidden.count(field))
        return false;
    if (field.startsWith(QLatin1String("IFU_")))
        return form.beneficiary;
    if (partyvalidsaveRibFields().contains(field))
        return form.bankFormat == 0;
    if (field == QLatin1String("BQ_IBAN") || field == QLatin1String("BQ_BIC") || field == QLatin1String("BQ_PAYSBENEF"))
        return form.bankFormat == 1;
    if (field.startsWith(QLatin1String("BQ_")))
        return true;
    return !form.beneficiary;
}

PartyValidSave ValidAndSaveParty(PartyForm& form, const PartyLinks& links, bool declarationShown, bool quiet)
{
    PartyValidSave outcome;
    partyvalidsaveBankPrepare(form);
    outcome.anomalies = ValidAllParty(form);
    // Returns the outcome with saved still false and the anomaly lists already filled in, so a
    // refused save also brings them up to date.
    const auto stop = [&outcome](const QString& field, const QString& message) {
        outcome.field = field;
        outcome.message = message;
        return outcome;
    };
    // The first invalid box in PartyFormFields order is the one reported. BQ_CLE is left out, to
    // be checked once the others have passed.
    for (const QString& field : PartyFormFields()) {
        if (field == QLatin1String("BQ_CLE") || !PartyFieldShown(form, field))
            continue;
        const PartyCheck check = CheckPartyField(form, field, true);
        if (!check.valid)
            return stop(field, check.message);
    }
    // Checked even when its box is hidden: in IBAN entry the key came from the IBAN, so the focus
    // goes to BQ_IBAN, the box the user can correct.
    const PartyCheck key = CheckPartyField(form, QStringLiteral("BQ_CLE"), true);
    if (!key.valid)
        return stop(form.bankFormat == 1 ? QStringLiteral("BQ_IBAN") : QStringLiteral("BQ_CLE"), key.message);
    const QString disagreement = BankCountryDisagreement(form.value(QStringLiteral("BQ_PAYSBENEF")),
                                                         form.value(QStringLiteral("BQ_IBAN")),
                                                         form.value(QStringLiteral("BQ_BIC")));
    if (!disagreement.isEmpty())
        return stop(QStringLiteral("BQ_PAYSBENEF"), disagreement);
    if (partyvalidsaveDuplicate(form))
        return stop(form.bankFormat == 1 ? QStringLiteral("BQ_IBAN") : QStringLiteral("BQ_CDBQ"), QString());
    // Takes two calls when a beneficiary has declaration anomalies: the first, with
    // declarationShown false, returns the lists without asking; the next, with it true, asks
    // whether to save all the same.
    const bool declarationNow = form.beneficiary && !outcome.anomalies.declaration.isEmpty();
    if (declarationNow && !declarationShown)
        return outcome;
    if (declarationNow && !partyvalidsaveAsk(QStringLiteral("Cette fiche contient des anomalies empêchant la déclaration annuelle !")))
        return outcome;
    // A resident whose IFU_PAYS is not exactly "FRANCE" needs a confirmation. The quiet flag skips
    // this question but not the declaration one above.
    if (form.beneficiary && form.resident == ResidentOui && form.value(QStringLiteral("IFU_PAYS")) != QLatin1String("FRANCE")
        && !quiet
        && !partyvalidsaveAsk(QStringLiteral("Cette fiche indique que le bénéficiaire est fiscalement résident, mais son pays "
                                             "n'est pas la France !")))
        return outcome;
    // An exception from the write leaves before saved is set. The IFU copy comes after it because
    // a new party's number is known only from the result.
    outcome.result = SavePartyRecord(form, links, outcome.anomalies);
    outcome.saved = true;
    CopyIfuBenefToCurrentYear(outcome.result.numInterv);
    return outcome;
}

} // namespace kvb
