#include "accounts/bank/rmnrequest.h"

#include "core/edi/component/ediexchangefolder.h"
#include "core/edi/component/edigateway.h"
#include "core/ini/exeexchangefile.h"
#include "core/settings/programini.h"

namespace kvb {

namespace {

// The length of a criterion once its wildcards are left out.
int rmnLengthWithoutStars(const QString& text)
{
    return int(QString(text).remove(u'*').trimmed().size());
}

QString rmnOfficeSection(int office)
{
    return QStringLiteral("OFFICE%1").arg(office);
}

QString rmnAccountSection(int office, int account)
{
    return QStringLiteral("ACCOUNT%1_%2").arg(office).arg(account);
}

} // namespace

QStringList RmnAccountTypes()
{
    return {QString(), QStringLiteral("Compte CAV - 512 Office"), QStringLiteral("Compte DCN - 5421")};
}

QString VerifRmnCriteria(const RmnCriteria& c)
{
    if (c.officeName.trimmed().isEmpty() && c.crpcen.trimmed().isEmpty())
        return QStringLiteral("Le nom de l'étude ou le code CRPCEN doit obligatoirement être renseigné.");
    if (!c.officeName.trimmed().isEmpty() && rmnLengthWithoutStars(c.officeName) < 3)
        return QStringLiteral("Le critère nom de l'étude doit comporter au moins 3 caractères hors *.");
    if (!c.crpcen.trimmed().isEmpty() && c.crpcen.trimmed().size() < 5)
        return QStringLiteral("Le critère CRPCEN doit comporter 5 caractères");
    if (!c.postcode.trimmed().isEmpty() && rmnLengthWithoutStars(c.postcode) < 2)
        return QStringLiteral("Le critère code postal doit comporter au moins 2 caractères hors *.");
    if (!c.city.trimmed().isEmpty() && rmnLengthWithoutStars(c.city) < 2)
        return QStringLiteral("Le critère ville doit comporter au moins 2 caractères hors *.");
    if (!c.address.trimmed().isEmpty() && rmnLengthWithoutStars(c.address) < 2)
        return QStringLiteral("Le critère adresse doit comporter au moins 2 caractères hors *.");
    return {};
}

QString RmnManufacturer()
{
    return ReadProgramParam(QStringLiteral("RMN_MANUFACTURER"), QStringLiteral("sju#FMP-BHA/ECQA#N6.66"));
}

QString RmnAnswerFile()
{
    return EdiExchangeFolder() + QStringLiteral("RMN.TXT");
}

qint32 SendRmnRequest(const RmnCriteria& c, const QString& file)
{
    const ExeExchangeFile exchange(file);
    exchange.Delete();
    const QString dem = QStringLiteral("DEM");
    exchange.Write(dem, QStringLiteral("MANUFACTURER"), RmnManufacturer());
    exchange.Write(dem, QStringLiteral("CRPCEN"), c.crpcen);
    exchange.Write(dem, QStringLiteral("OFFICENAME"), c.officeName);
    exchange.Write(dem, QStringLiteral("ACCOUNTTYPE"),
                   c.accountType == 2 ? QStringLiteral("OFFICE") : c.accountType == 1 ? QStringLiteral("CLIENT") : QString());
    exchange.Write(dem, QStringLiteral("POSTALCODE"), c.postcode);
    exchange.Write(dem, QStringLiteral("CITY"), c.city);
    exchange.Write(dem, QStringLiteral("ADDRESS"), c.address);
    return RunEdiCommand(QStringLiteral("RMNIBAN+KVB-WIN/IBAN-V1.00"), file);
}

QString RmnRequestFailure(const QString& file)
{
    const ExeExchangeFile exchange(file);
    if (!exchange.Succeeded())
        return QStringLiteral("La requête RMN n'a pas aboutie. \r\n") + exchange.Read(QStringLiteral("EXE"), QStringLiteral("EXEERR"));
    if (exchange.TypeMsg() == QLatin1String("ERR"))
        return exchange.Read(QStringLiteral("MSG"), QStringLiteral("LIBMSG"));
    return {};
}

int RmnOfficeCount(const QString& file)
{
    return ExeExchangeFile(file).Read(QStringLiteral("OFFICE"), QStringLiteral("COUNT"), QStringLiteral("0")).toInt();
}

int RmnAccountCount(const QString& file, int office)
{
    return ExeExchangeFile(file).Read(rmnOfficeSection(office), QStringLiteral("COUNT"), QStringLiteral("0")).toInt();
}

QStringList RmnOfficeRow(const QString& file, int office)
{
    const ExeExchangeFile exchange(file);
    const QString section = rmnOfficeSection(office);
    const auto read = [&](const char* key) { return exchange.Read(section, QString::fromLatin1(key)); };
    return {QStringLiteral("%1").arg(read("CRPCEN").toLongLong(), 6, 10, QLatin1Char('0')),
            read("OFFICENAME"),
            read("CORPORATENAME"),
            read("LOCALITY"),
            read("LINE4") + u' ' + read("LINE5"),
            read("POSTALCODE"),
            QString::number(office)};
}

QStringList RmnAccountRow(const QString& file, int office, int account)
{
    const ExeExchangeFile exchange(file);
    const QString section = rmnAccountSection(office, account);
    const auto read = [&](const char* key) { return exchange.Read(section, QString::fromLatin1(key)); };
    const bool client = read("ACCOUNTTYPE") == QLatin1String("CLIENT");
    const QString type = client ? QStringLiteral("CAV") : QStringLiteral("DCN");
    const QString kind = !client                                          ? QStringLiteral("5421 - CDC Etude")
                         : read("ACCOUNTBANKCODE") == QLatin1String("40031") ? QStringLiteral("512 - CDC Office")
                                                                             : QStringLiteral("512 - Office");
    return {type,
            kind,
            read("ACCOUNTLABEL"),
            read("ACCOUNTBANKCODE"),
            read("ACCOUNTCOUNTERCODE"),
            read("ACCOUNTNUMBER"),
            read("ACCOUNTRIBKEY"),
            read("ACCOUNTCURRENCY"),
            read("ACCOUNTIBANDECOMPOSITION"),
            read("ACCOUNTIBANBIC")};
}

} // namespace kvb
