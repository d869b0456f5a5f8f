#include "accounts/bank/rmnanswer.h"

#include "core/ini/exeexchangefile.h"

namespace kvb {

RmnChoice ReadRmnChoice(const QString& file, int office, int account)
{
    const ExeExchangeFile exchange(file);
    const QString officeSection = QStringLiteral("OFFICE%1").arg(office);
    const QString accountSection = QStringLiteral("ACCOUNT%1_%2").arg(office).arg(account);
    const auto fromOffice = [&](const char* key) { return exchange.Read(officeSection, QString::fromLatin1(key)); };
    const auto fromAccount = [&](const char* key) { return exchange.Read(accountSection, QString::fromLatin1(key)); };
    return {fromOffice("CORPORATENAME"), fromOffice("LINE4"),       fromOffice("LINE5"),
            fromOffice("POSTALCODE"),    fromOffice("LOCALITY"),    fromAccount("ACCOUNTTYPE"),
            fromAccount("ACCOUNTLABEL"), fromAccount("ACCOUNTIBANDECOMPOSITION"), fromAccount("ACCOUNTIBANBIC")};
}

std::map<QString, QString> RmnPartyFields(const RmnChoice& c)
{
    return {{QStringLiteral("ADR1"), c.accountLabel},
            {QStringLiteral("ADR2"), c.corporateName},
            {QStringLiteral("ADR3"), c.line4},
            {QStringLiteral("ADR4"), c.line5},
            {QStringLiteral("CP"), c.postcode},
            {QStringLiteral("LOC"), c.locality},
            {QStringLiteral("BQ_BENEF"), c.accountLabel},
            {QStringLiteral("BQ_BANQUE"), QStringLiteral("CDC")},
            {QStringLiteral("BQ_AGENCE"), QString()},
            {QStringLiteral("BQ_CP"), QString()},
            {QStringLiteral("BQ_LOC"), QString()},
            {QStringLiteral("BQ_IBAN"), c.iban},
            {QStringLiteral("BQ_BIC"), c.bic},
            {QStringLiteral("BQ_TYPEIBAN"),
             c.accountType.toUpper() == QLatin1String("CLIENT") ? QStringLiteral("CAV") : QStringLiteral("DCN")}};
}

bool RmnAddressDiffers(const RmnChoice& c, const CptAddress& a)
{
    const auto same = [](const QString& one, const QString& other) {
        return one.trimmed().toUpper() == other.trimmed().toUpper();
    };
    return !same(c.postcode, a.postcode) || !same(c.locality, a.town) || !same(c.line4, a.address)
           || !same(c.line5, a.complement1);
}

QString RmnOldAddressText(const CptAddress& a)
{
    QString text = QStringLiteral("L'ancienne adresse renseignée sera supprimée.\r") + a.address + u'\r';
    for (const QString& line : {a.complement1, a.complement2}) {
        if (!line.isEmpty())
            text += line + u'\r';
    }
    return text + a.postcode + u' ' + a.town;
}

} // namespace kvb
