/*
 * Copies a set of rates from an INI file into the preferences, once per date of application. After
 * the opening tests it writes the rates one by one, then their total, and finally the date that
 * makes later calls return at once.
 */
#include "shell/day/ifuratechange.h"

#include "core/amounts/amounts.h"
#include "core/ini/inikeys.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/knownfolders.h"

#include <QDate>

namespace kvb {

namespace {

constexpr int ifuratechangeApplied = 431;
constexpr int ifuratechangeFirstComponent = 385;

QDate ifuratechangeDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("d/M/yyyy"));
}

} // namespace

void ApplyIfuRateChange()
{
    const QString file = GetDataFolder() + QStringLiteral("ANX\\IFU\\IFU-CHGT-TAUX.TXT");
    const QString section = QStringLiteral("PARAM");
    const QString application = ReadIniKey(section, QStringLiteral("DATE_APPLICATION"), QStringLiteral("***"), file);
    const QDate applicationDate = ifuratechangeDate(application);
    // The accounting date must be strictly later: a set dated 01/07/2024 applies from 02/07/2024.
    // The stored date is compared as raw text, so it has to be written back exactly as read.
    if (application == QLatin1String("***") || application == ReadPref(Pref(ifuratechangeApplied))
        || !applicationDate.isValid() || !(ifuratechangeDate(ReadPref(Pref::DateComptable)) > applicationDate))
        return;
    const auto rate = [&](const char* key) {
        return FormatNum(ParseMt(ReadIniKey(section, QString::fromLatin1(key), QString(), file)), AmountFormat());
    };
    WritePref(Pref::IfuTauxPrelevementObligatoire, rate("PRELOBLI"));
    // 385 CSG, 386 CRDS, 387 social levy, 388 additional contribution, 389 RSA.
    const char* components[] = {"CSG", "CRDS", "PREL", "CA", "RSA"};
    double social = 0;
    // The order of the array gives the preference number, 385 plus the index; moving a name would
    // store its rate under another levy.
    for (int i = 0; i < 5; ++i) {
        const Pref pref = Pref(ifuratechangeFirstComponent + i);
        WritePref(pref, rate(components[i]));
        social += ParseMt(ReadPref(pref));
    }
    WritePref(Pref::IfuTauxPrelevementsSociaux, FormatNum(social, AmountFormat()));
    // Written last, so a run interrupted earlier starts again at the next call.
    WritePref(Pref(ifuratechangeApplied), application);
}

} // namespace kvb
