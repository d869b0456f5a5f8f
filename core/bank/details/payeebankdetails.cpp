#include "core/bank/details/payeebankdetails.h"

#include "core/bank/details/iban.h"
#include "core/ini/inikeys.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

struct PayeeKeys {
    QString file;
    QString section;

    QString operator()(const char* key, const QString& defaultValue = QString()) const
    {
        return ReadIniKey(section, QString::fromLatin1(key), defaultValue, file).trimmed();
    }
};

PayeeKeys payeeKeys(const QString& requestIni, int section)
{
    return {requestIni, QStringLiteral("DESTINATAIRE") + QString::number(section)};
}

void payeeNames(const PayeeKeys& keys, PayeeBankDetails& details)
{
    details.bankName = keys("BANQUE");
    details.agency = keys("AGENCE");
    details.holder = keys("TITULAIRE");
}

} // namespace

bool PayeeIbanMode(const QString& ediVersion)
{
    return platform::Val(ediVersion) >= 9.2;
}

PayeeBankDetails PayeeForParty(const QString& requestIni, int section, bool ibanMode)
{
    const PayeeKeys keys = payeeKeys(requestIni, section);
    PayeeBankDetails details;
    payeeNames(keys, details);
    const QString bban = keys("CODE_BBAN");
    details.country = keys("CODE_PAYS");
    details.bban = !bban.isEmpty() ? bban : keys("CODE_BANQUE") + keys("CODE_GUICHET") + keys("NO_COMPTE") + keys("CLE_RIB");
    if (ibanMode) {
        if (!bban.isEmpty()) {
            details.iban = FormatIban(keys("CODE_PAYS", QStringLiteral("??")) + keys("CODE_CONTROLE", QStringLiteral("??")) + bban);
        } else {
            details.iban = FormatIban(CalcIban(details.country.isEmpty() ? QStringLiteral("FR") : details.country, details.bban));
        }
        details.bic = FormatIban(keys("CODEBIC"));
        return details;
    }
    if (!bban.isEmpty()) {
        details.bank = bban.mid(0, 5);
        details.branch = bban.mid(5, 5);
        details.account = bban.mid(10, 11);
        details.key = bban.mid(21, 2);
    } else {
        details.bank = keys("CODE_BANQUE");
        details.branch = keys("CODE_GUICHET");
        details.account = keys("NO_COMPTE");
        details.key = keys("CLE_RIB");
    }
    return details;
}

PayeeBankDetails PayeeForAccount(const QString& requestIni, int section)
{
    const PayeeKeys keys = payeeKeys(requestIni, section);
    PayeeBankDetails details;
    payeeNames(keys, details);
    details.bank = keys("CODE_BANQUE");
    details.branch = keys("CODE_GUICHET");
    details.account = keys("NO_COMPTE");
    details.key = keys("CLE_RIB");
    details.iban = FormatIban(keys("CODE_PAYS") + keys("CODE_CONTROLE") + details.bank + details.branch + details.account
                              + details.key);
    return details;
}

bool PayeeDetailsPresent(const PayeeBankDetails& details)
{
    for (const QString* field : {&details.bank, &details.branch, &details.account, &details.key, &details.bankName,
                                 &details.agency, &details.holder}) {
        if (!field->trimmed().isEmpty())
            return true;
    }
    return false;
}

namespace {

QString payeeBlock(const PayeeBankDetails& details)
{
    const QString end = QStringLiteral("\r\n");
    return QStringLiteral("- Code banque : ") + details.bank + end + QStringLiteral("- Code guichet : ") + details.branch
           + end + QStringLiteral("- N° de compte : ") + details.account + end + QStringLiteral("- Clé : ") + details.key
           + end + QStringLiteral("- Bénéficiaire : ") + details.holder + end + QStringLiteral("- Banque : ")
           + details.bankName + end + QStringLiteral("- Agence : ") + details.agency + end;
}

} // namespace

QString ReplaceRibQuestion(const PayeeBankDetails& current, const PayeeBankDetails& requested)
{
    return QStringLiteral("Cette fiche contient actuellement le RIB suivant :\r\n\r\n") + payeeBlock(current)
           + QStringLiteral("\r\n\r\nLa demande de virement en cours présente le RIB suivant : \r\n\r\n")
           + payeeBlock(requested)
           + QStringLiteral("\r\n\r\nVoulez-vous remplacer le RIB de la fiche par celui fourni dans la demande de virement ?");
}

QString PayeeThirdPartyCode(const QString& holder)
{
    return holder.toUpper().trimmed().section(QLatin1Char(' '), 0, 0);
}

} // namespace kvb
