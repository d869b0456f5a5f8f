#include "accounts/card/fieldchecks.h"

#include "accounts/bank/bankfieldchecks.h"
#include "accounts/bank/ribhistory.h"
#include "accounts/fiscalyear/fiscalyeardates.h"
#include "accounts/labels/expandlibauto.h"
#include "accounts/records/cptkinds.h"
#include "accounts/saving/autonumbers.h"
#include "accounts/saving/generalnumbers.h"
#include "core/amounts/amounts.h"
#include "core/bank/details/ibanduplicate.h"
#include "core/bank/details/ribkey.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programini.h"
#include "core/users/notaireclercref.h"
#include "core/users/techintervention.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

#include <QRegularExpression>

namespace kvb {

namespace {

// Parameter 330: copy the title into the name of a new class account.
constexpr int fieldchecksTitleIntoName = 330;

bool fieldchecksBankPresent(const CptCard& card)
{
    return (card.isVisible(QStringLiteral("BQ_IBAN")) && !card.value(QStringLiteral("BQ_IBAN")).isEmpty())
           || (card.isVisible(QStringLiteral("BQ_CLE")) && !card.value(QStringLiteral("BQ_CLE")).isEmpty());
}

bool fieldchecksTitle(CptCard& card, QString& message, const CptCheckServices& services)
{
    QString& title = card[QStringLiteral("LIB")];
    if (title.trimmed().isEmpty()) {
        message = QStringLiteral("L'intitulé du compte est obligatoire !");
        return false;
    }
    if (title.trimmed().endsWith(u'*') && services.fromExisting)
        return services.fromExisting(card, message);
    title = platform::UCase(title.trimmed());
    if (ReadPref(Pref(fieldchecksTitleIntoName)) == QLatin1String("1") && !card.classe.isEmpty() && card.isNew
        && card.value(QStringLiteral("JFC_NOM")).isEmpty())
        card[QStringLiteral("JFC_NOM")] = title;
    // A new class account shows the automatic number it would take now; the save takes it again
    // under the posting lock.
    QString& number = card[QStringLiteral("NOCPT")];
    if (!card.classe.isEmpty() && card.numCptForce == 0 && (card.isNew || platform::Val(number.right(6)) == 0)) {
        if (title.startsWith(u'|'))
            title = title.mid(1).trimmed();
        while (!title.isEmpty() && services.titleFits && !services.titleFits(title))
            title = title.chopped(1).trimmed();
        number = card.classe + u'-' + GetNextNCptMeca(title);
    }
    return true;
}

// Postcode or locality: "*" opens the picker; another text is looked up when it changed.
bool fieldchecksPlace(CptCard& card, bool postcode, const CptCheckServices& services)
{
    const QString tag = postcode ? QStringLiteral("JFC_CODPOST") : QStringLiteral("JFC_VILLE");
    const QString other = postcode ? QStringLiteral("JFC_VILLE") : QStringLiteral("JFC_CODPOST");
    QString& text = card[tag];
    QString cp;
    QString loc;
    if (text.trimmed() == QLatin1String("*")) {
        if (!services.pickCpCommune || !services.pickCpCommune(cp, loc)) {
            text.clear();
            return false;
        }
    } else {
        const QString& last = postcode ? card.lastCp : card.lastLoc;
        if (text == last && !card.value(other).isEmpty())
            return true;
        QString searched = text;
        if (!services.pickCodePostal
            || !services.pickCodePostal(postcode ? QStringLiteral("CP") : QStringLiteral("LOC"), searched, cp, loc))
            return true;
    }
    card[QStringLiteral("JFC_CODPOST")] = cp;
    card[QStringLiteral("JFC_VILLE")] = loc;
    card.lastCp = cp;
    card.lastLoc = loc;
    return true;
}

// Bank locality and postcode: with bank details and only one of the two typed, the other is looked
// up; nothing found leaves them as typed.
void fieldchecksBankPlace(CptCard& card, const CptCheckServices& services)
{
    const QString cp = card.value(QStringLiteral("BQ_CP"));
    const QString loc = card.value(QStringLiteral("BQ_LOC"));
    if (!fieldchecksBankPresent(card) || cp.isEmpty() == loc.isEmpty() || !services.pickCodePostal)
        return;
    QString searched = cp.isEmpty() ? loc : cp;
    QString foundCp;
    QString foundLoc;
    if (!services.pickCodePostal(cp.isEmpty() ? QStringLiteral("LOC") : QStringLiteral("CP"), searched, foundCp,
                                 foundLoc))
        return;
    card[QStringLiteral("BQ_CP")] = foundCp;
    card[QStringLiteral("BQ_LOC")] = foundLoc;
}

bool fieldchecksJournal(CptCard& card, QString& message, const CptCheckServices& services)
{
    if (!card.isVisible(QStringLiteral("JL")))
        return true;
    QString& jl = card[QStringLiteral("JL")];
    jl = jl.trimmed();
    static const QRegularExpression twoDigits(QStringLiteral("^[0-9]{2}$"));
    if (!twoDigits.match(jl).hasMatch()) {
        message = QStringLiteral("Le numéro du journal doit être compris entre 00 et 99 !");
        return false;
    }
    if (services.journalCodeTaken && services.journalCodeTaken(jl, card.value(QStringLiteral("NOCPT")))) {
        message = QStringLiteral("Ce numéro de journal existe déjà !");
        return false;
    }
    return true;
}

bool fieldchecksBankLength(CptCard& card, const QString& tag, QString& message)
{
    if (!Settings().EdiSubscriber || card.rentWindow)
        return true;
    const QString text = card.value(tag);
    const bool bank = tag == QLatin1String("BQ_CDBQ");
    const bool emptyTested = !bank && EdiVersionPrefersIban()
                             && card.value(QStringLiteral("BQ_IBAN")).startsWith(QLatin1String("FR"));
    if (text.isEmpty() && !emptyTested)
        return true;
    const QString refusal = RibPartLengthRefusal(tag, text);
    if (refusal.isEmpty())
        return true;
    message = refusal;
    return false;
}

bool fieldchecksRibKey(CptCard& card, QString& message)
{
    const QString joined = card.value(QStringLiteral("BQ_CDBQ")) + card.value(QStringLiteral("BQ_CDGUI"))
                           + card.value(QStringLiteral("BQ_CPT"));
    QString& key = card[QStringLiteral("BQ_CLE")];
    const bool edi = Settings().EdiSubscriber;
    if (joined.length() != 21 || !(edi || !key.isEmpty()))
        return true;
    const QString expected = CalcRibKey(joined);
    if (key != expected) {
        message = QStringLiteral("Clé RIB invalide ! Contrôlez les codes banque et guichet ainsi que le numéro de compte.");
        if (!edi)
            message += QStringLiteral("\rSi le problème persiste, laissez éventuellement la clé vierge afin de la "
                                      "compléter plus tard.");
        if (IsTechMode())
            message += u' ' + expected;
        const bool wasEmpty = key.isEmpty();
        key.clear();
        const bool frenchIban = EdiVersionPrefersIban() && card.value(QStringLiteral("BQ_IBAN")).startsWith(QLatin1String("FR"));
        return wasEmpty && !frenchIban;
    }
    const QString duplicate =
        FindIbanDuplicate(QStringLiteral("CPT"), card.num, card.value(QStringLiteral("BQ_CDBQ")),
                          card.value(QStringLiteral("BQ_CDGUI")), card.value(QStringLiteral("BQ_CPT")), key,
                          card.value(QStringLiteral("BQ_IBAN")));
    if (duplicate.isEmpty())
        return true;
    message = duplicate;
    for (const char* tag : {"BQ_CDBQ", "BQ_CDGUI", "BQ_CPT", "BQ_CLE", "BQ_IBAN", "BQ_BIC"})
        card[QString::fromLatin1(tag)].clear();
    return false;
}

bool fieldchecksBankRequired(CptCard& card, const QString& tag, QString& message)
{
    if (!Settings().EdiSubscriber || card.rentWindow || !fieldchecksBankPresent(card) || !card.value(tag).isEmpty())
        return true;
    if (tag == QLatin1String("BQ_BENEF"))
        card[tag] = card.value(QStringLiteral("NOCPT")).startsWith(u'5') ? ReadPref(Pref::IntituleEtude)
                                                                         : card.value(QStringLiteral("JFC_NOM"));
    card.tab = 1;
    message = QStringLiteral("Ce champ est obligatoire !");
    return false;
}

bool fieldchecksIbanBic(CptCard& card, const QString& tag, QString& message)
{
    if (!card.isVisible(tag))
        return true;
    QString& text = card[tag];
    if (tag == QLatin1String("BQ_IBAN"))
        return CheckIbanText(text, message);
    return CheckBicText(text, card.value(QStringLiteral("BQ_IBAN")), message);
}

// Amounts in the amount format, rates in "##0.00"; below 0.01 emptied. Never refused.
void fieldchecksAmountOrRate(CptCard& card, const QString& tag, bool rate)
{
    QString& text = card[tag];
    const double value = ParseMt(text);
    if (value < 0.01)
        text.clear();
    else
        text = FormatNum(value, rate ? QStringLiteral("##0.00") : AmountFormat());
}

} // namespace

QString CptCard::value(const QString& tag) const
{
    const auto it = fields.find(tag);
    return it == fields.end() ? QString() : it->second;
}

bool CptCard::isVisible(const QString& tag) const
{
    const auto it = visible.find(tag);
    return it == visible.end() || it->second;
}

bool ValidCptField(CptCard& card, const QString& tag, QString& message, const CptCheckServices& services)
{
    message.clear();
    if (tag == QLatin1String("LIB"))
        return fieldchecksTitle(card, message, services);
    if (tag == QLatin1String("NOCPT") && card.classe.isEmpty())
        return ValidGeneralNumber(card[tag], card.typeIndex, message);
    if (tag == QLatin1String("JFC_CODPOST") || tag == QLatin1String("JFC_VILLE"))
        return fieldchecksPlace(card, tag == QLatin1String("JFC_CODPOST"), services);
    if (tag == QLatin1String("JFC_PAYS") && card.classe == cptclass::CdcClients) {
        const QString ref = card.value(tag);
        if (ref.isEmpty() || (ref.length() == 14 && (ref.startsWith(u'A') || ref.startsWith(u'F'))))
            return true;
        message = QStringLiteral("La référence CDC doit commencer par F ou A, suivi de 13 chiffres !");
        return false;
    }
    if (tag == QLatin1String("AFF") && card.value(tag).trimmed().endsWith(u'*')) {
        // The matter stays in its box, expanded, for the user to look at.
        ExpandLibAuto(card[tag]);
        return false;
    }
    if (tag == QLatin1String("PROP_CPTREV") && services.findCpt) {
        const QString text = card.value(tag).trimmed();
        if (text.isEmpty())
            return true;
        const qint32 num = services.findCpt(text);
        if (num < 1) {
            card.numCptRev = 0;
            message = QStringLiteral("Ce compte n'existe pas");
            return false;
        }
        card[tag] = services.accountCaption(num);
        card.numCptRev = num;
        return true;
    }
    if (tag == QLatin1String("REF"))
        return !card.modifRef || VerifRefNotaireClerc(card[tag], message, 0);
    if (tag == QLatin1String("JL"))
        return fieldchecksJournal(card, message, services);
    if (tag == QLatin1String("DERNLC")) {
        const QString ncpt = card.value(QStringLiteral("NOCPT"));
        if (!card.classe.isEmpty() || !(ncpt.startsWith(QLatin1String("442")) || ncpt.startsWith(QLatin1String("40112"))))
            return true;
        QString& date = card[tag];
        date = date.trimmed();
        if (date.isEmpty() || CompleteDateCompta(date))
            return true;
        message = QStringLiteral("Date de début invalide");
        return false;
    }
    if (tag == QLatin1String("PROP_MOIS")) {
        const QString month = card.value(tag).trimmed();
        if (!card.rentWindow || !card.isVisible(tag) || month.isEmpty())
            return true;
        const double value = platform::Val(month);
        if (value >= 1 && value <= 12)
            return true;
        message = QStringLiteral("Numéro de mois invalide");
        return false;
    }
    if (card.rentWindow && (tag == QLatin1String("PROP_FIXE") || tag == QLatin1String("LOC_RAPPEL"))) {
        fieldchecksAmountOrRate(card, tag, false);
        return true;
    }
    if (card.rentWindow && tag.startsWith(QLatin1String("PROP_HONO")) && tag != QLatin1String("PROP_HONO")) {
        fieldchecksAmountOrRate(card, tag, true);
        return true;
    }
    if (tag == QLatin1String("BQ_CDBQ") || tag == QLatin1String("BQ_CDGUI") || tag == QLatin1String("BQ_CPT"))
        return fieldchecksBankLength(card, tag, message);
    if (tag == QLatin1String("BQ_CLE"))
        return fieldchecksRibKey(card, message);
    if (tag == QLatin1String("BQ_BANQUE") || tag == QLatin1String("BQ_BENEF"))
        return fieldchecksBankRequired(card, tag, message);
    if (!card.rentWindow && (tag == QLatin1String("BQ_LOC") || tag == QLatin1String("BQ_CP"))) {
        fieldchecksBankPlace(card, services);
        return true;
    }
    if (tag == QLatin1String("BQ_IBAN") || tag == QLatin1String("BQ_BIC"))
        return fieldchecksIbanBic(card, tag, message);
    return true;
}

} // namespace kvb
