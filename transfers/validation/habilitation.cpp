#include "transfers/validation/habilitation.h"

#include "core/amounts/importamounts.h"
#include "platform/os/ini/inidocument.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/ini/inistorage.h"

#include <QDate>
#include <QFile>

namespace kvb {

namespace {

const QString habSection = QStringLiteral("HAB");
const QString noLimit = QStringLiteral("99999999999");

QString habKey(const QString& file, const QString& key, const QString& defaultValue)
{
    return platform::GetPrivateProfileString(habSection, key, defaultValue, file);
}

// An amount of the answer, read strictly: one that is not an amount reads as the default and
// names itself in fault (the first one met), so that the answer is not taken.
double habAmount(const QString& file, const QString& key, const QString& defaultValue, QString& fault)
{
    const QString text = habKey(file, key, defaultValue);
    const std::optional<double> amount = ReadImportAmount(text, ImportAmountFormat{u' ', QStringLiteral(","), 2, true, 1e12});
    if (amount)
        return *amount;
    if (fault.isEmpty()) {
        const platform::IniDocument document = platform::LoadIniDocument(file, platform::TextEncoding::Windows1252);
        fault = RefusedAmountText(file, document.lineOf(habSection, key), text);
    }
    return ReadImportAmount(defaultValue, FrenchFileAmounts()).value_or(0);
}

// A limit of 0 or less means none: the component's own "no limit".
double readLimit(const QString& file, const QString& key, QString& fault)
{
    const double limit = habAmount(file, key, noLimit, fault);
    return limit <= 0 ? 999999999.0 : limit;
}

QString yesAsOne(const QString& value) { return value == QLatin1String("Oui") || value == QLatin1String("1") ? QStringLiteral("1") : value; }

QString wholeFile(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

} // namespace

QString NormaliseRole(const QString& role)
{
    return role.toUpper().replace(QLatin1String("VALIDATEUR"), QLatin1String("VALIDEUR"));
}

Habilitation ReadHabilitation(const QString& file)
{
    Habilitation read;
    read.identity = habKey(file, QStringLiteral("IDVAL"), QString());
    read.surname = habKey(file, QStringLiteral("NOMVAL"), QString());
    read.firstName = habKey(file, QStringLiteral("PREVAL"), QString());
    read.role = NormaliseRole(habKey(file, QStringLiteral("ROLE"), QString()));
    read.amountLimit = readLimit(file, QStringLiteral("limiteMontant"), read.fault);
    read.forceReauthentication = habKey(file, QStringLiteral("forceReauthentification"), QStringLiteral("0")).toInt();
    read.operationCodes = habKey(file, QStringLiteral("limiteCodeOperation"), QString());
    read.dcnOpening = yesAsOne(habKey(file, QStringLiteral("ouvertureCptDCN"), QStringLiteral("Oui")));
    const QString closing = yesAsOne(habKey(file, QStringLiteral("clotureAff"), QStringLiteral("Oui")));
    read.matterClosing = closing == QLatin1String("1") ? closing : QStringLiteral("0");
    read.derogationThreshold = habAmount(file, QStringLiteral("seuilDerogatoireValidation"), QStringLiteral("0"), read.fault);
    read.maxInternal = habAmount(file, QStringLiteral("limiteMontantMaxInt"), noLimit, read.fault);
    read.maxExternal = habAmount(file, QStringLiteral("limiteMontantMaxExt"), noLimit, read.fault);
    for (const char* windowWide : {"limiteVGM", "limiteSEPA"})
        readLimit(file, QLatin1String(windowWide), read.fault);
    read.answerText = wholeFile(file);
    return read;
}

HabilitationLimits ReadHabilitationLimits(const QString& file)
{
    HabilitationLimits read;
    QString fault; // ReadHabilitation of the same answer tells it
    read.vgm = readLimit(file, QStringLiteral("limiteVGM"), fault);
    read.sepa = readLimit(file, QStringLiteral("limiteSEPA"), fault);
    read.maxCountInternal = habKey(file, QStringLiteral("nbVirtMaxInt"), QStringLiteral("999")).toInt();
    read.maxCountExternal = habKey(file, QStringLiteral("nbVirtMaxExt"), QStringLiteral("999")).toInt();
    return read;
}

QString ReadCdcDate(const QString& file, const QDate& today)
{
    const QString text = habKey(file, QStringLiteral("DTTC"), today.toString(QStringLiteral("yyyy-MM-dd")));
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace kvb
