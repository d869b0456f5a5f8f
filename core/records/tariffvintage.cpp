/*
 * Chooses the tariff number from the decree option, or for the automatic option from the deed
 * date, with the accounting date as a substitute.
 */
#include "core/records/tariffvintage.h"

#include "core/records/archivenames.h"
#include "core/records/prefs.h"
#include "core/settings/globalsettings.h"

#include <QDate>

namespace kvb {

namespace {

int tariffvintageAfter2016(const QDate& date)
{
    const QDate start2020 = ArchTextDate(Settings().Tariff2020Start);
    // Any doubt about the 2020 tariff gives 1: switched off, start not a date, or an invalid date,
    // which QDate sorts before valid ones.
    return !Settings().Tariff2020On || !start2020.isValid() || date < start2020 ? 1 : 2;
}

} // namespace

int GetMillesimeSuivantDate(int decreeOption, const QString& deedDate)
{
    if (decreeOption == 1)
        return 1;
    if (decreeOption == 2)
        return 0;
    if (decreeOption != 0)
        return 2;
    const QDate deed = ArchTextDate(deedDate);
    if (deed.isValid())
        return deed < QDate(2016, 5, 1) ? 0 : tariffvintageAfter2016(deed);
    return tariffvintageAfter2016(ArchTextDate(ReadPref(Pref::DateComptable)));
}

} // namespace kvb
