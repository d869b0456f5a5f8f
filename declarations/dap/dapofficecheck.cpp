#include "declarations/dap/dapofficecheck.h"

#include "core/records/prefs/prefs.h"
#include "core/text/strings/textclean.h"
#include "platform/os/ini/inifile.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

const QString dapofficecheckTail = QStringLiteral(" dans les paramètres généraux !");

} // namespace

QStringList DapIdentityMessages()
{
    QStringList messages;
    const auto fail = [&messages](bool failed, const QString& text) {
        if (failed)
            messages.append(text + dapofficecheckTail);
    };
    const QString siret = KeepDigits(ReadPref(Pref::NumeroSiret));
    const QString siren = KeepDigits(ReadPref(Pref::Siren));
    const QString crpcen = ReadPref(Pref::Crpcen);
    fail(ReadPref(Pref::Adresse1).isEmpty(), QStringLiteral("L'adresse de l'office doit être complétée"));
    fail(KeepDigits(ReadPref(Pref::CodePostal)).left(5).size() < 5,
         QStringLiteral("Le code postal l'office doit être complété sur 5 chiffres"));
    fail(ReadPref(Pref::Localite).isEmpty(), QStringLiteral("Le localité de l'office doit être complétée"));
    fail(KeepDigits(ReadPref(Pref::Telephone)).left(10).size() < 10,
         QStringLiteral("Le numéro de téléphone de l'office doit être complété sur 10 chiffres"));
    fail(KeepDigits(ReadPref(Pref::Fax)).left(10).size() < 10,
         QStringLiteral("Le numéro de télécopie de l'office doit être complété sur 10 chiffres"));
    fail(siret.size() != 14 || siren.size() != 9 || siren != siret.left(9),
         QStringLiteral("La longueur des numéros de SIREN et de SIRET n'est pas correcte (9 caractères et 14 caractères) et/ou "
                        "les 9 premiers caractères du SIREN doivent être les mêmes que ceux du SIRET,"));
    fail(platform::Val(ReadPref(Pref::NumeroCsn)) == 0, QStringLiteral("Le code CSN de l'office doit être complété sur 6 chiffres"));
    fail(crpcen.size() != 5 || crpcen != QStringLiteral("%1").arg(qint64(platform::Val(crpcen)), 5, 10, QLatin1Char('0')),
         QStringLiteral("Le numéro CRPCEN de l'office doit être complété sur 5 chiffres"));
    fail(siret != QStringLiteral("%1").arg(qint64(platform::Val(siret)), 14, 10, QLatin1Char('0')),
         QStringLiteral("Le numéro SIRET de l'office doit être complété sur 14 chiffres"));
    fail(ReadPref(Pref::Email).isEmpty(), QStringLiteral("L'adresse E-Mail de l'office doit être complétée"));
    return messages;
}

void ApplyDapSignatureMode(const QString& iniFile)
{
    const QString section = QStringLiteral("PARAM");
    const QString key = QStringLiteral("DAP_SIGNATURE");
    const QString trusty = QStringLiteral("TRUSTY");
    const QString missing = QStringLiteral("MISSING_CONNECTION");
    const bool cfp = ReadPref(Pref::CodePostal).startsWith(QLatin1String("98"));
    const QString mandatory = ReadPref(Pref::DapEnvoiDematerialiseObligatoire).trimmed();
    const QString current = platform::GetPrivateProfileString(section, key, trusty, iniFile);
    if (!cfp && mandatory == QLatin1String("1")) {
        if (current == missing)
            platform::WritePrivateProfileString(section, key, trusty, iniFile);
    } else if (cfp || mandatory == QLatin1String("0")) {
        if (current == trusty)
            platform::WritePrivateProfileString(section, key, missing, iniFile);
    }
}

int DapDeclarationYear(const QString& accountingDate)
{
    const int year = accountingDate.right(4).toInt();
    if (year > 2016)
        return 2017;
    if (year == 2016 || year == 2015)
        return year;
    return 2014;
}

} // namespace kvb
