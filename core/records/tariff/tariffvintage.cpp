/*
 * Decides which decree applies to a note and gives the texts that name it. An explicit decree
 * option is settled first; only the automatic option looks at the deed date, then at the
 * accounting date and the 2020 settings. Option numbers and millesime numbers are different codes:
 * option 2 means millesime 0, and option 3 means millesime 2.
 */
#include "core/records/tariff/tariffvintage.h"

#include "core/records/year/archivenames.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "platform/vb/variant/error.h"

#include <QDate>

namespace kvb {

namespace {

int tariffvintageAfter2016(const QDate& date)
{
    const QDate start2020 = ArchTextDate(Settings().Tariff2020Start);
    // Tariff 1 is the fallback: it holds when the 2020 tariff is off, when its start is no valid
    // date, and when date itself is invalid, since an invalid QDate sorts before every valid one.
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
    // A deed of 30/04/2016 gives 0 and one of 01/05/2016 goes on to the 2020 test. A valid deed
    // date never falls through to the accounting date.
    if (deed.isValid())
        return deed < QDate(2016, 5, 1) ? 0 : tariffvintageAfter2016(deed);
    return tariffvintageAfter2016(ArchTextDate(ReadPref(Pref::DateComptable)));
}

bool IsNouveauTarif(int decreeOption, const QString& deedDate)
{
    if (decreeOption == 1 || decreeOption == 3)
        return true;
    if (decreeOption == 2)
        return false;
    const QDate deed = ArchTextDate(deedDate);
    // A deed of 15/04/2016 gives true here although GetMillesimeSuivantDate gives it 0, so neither
    // answer can be derived from the other.
    return !deed.isValid() || deed >= QDate(2016, 3, 1);
}

QString GetLibDecretSuivantMillesime(int millesime, bool dated)
{
    switch (millesime) {
    case 0:
        return dated ? QStringLiteral("décret du 08/03/1978") : QStringLiteral("décret du 8 mars 1978");
    case 1:
        return dated ? QStringLiteral("décret du 26/02/2016") : QStringLiteral("décret du 26 février 2016");
    case 2:
        return dated ? QStringLiteral("décret du 28/02/2020") : QStringLiteral("décret du 28 février 2020");
    default:
        // Nothing is returned on this path, so Raise has to leave the function.
        platform::Raise(platform::err::InvalidProcedureCall, QStringLiteral("GetLibDecretSuivantMillesime : millesime non valide"));
    }
}

QString GetLibDecretSuivantPrefixe(const QString& prefix)
{
    return prefix == u"D2016_" ? QStringLiteral("Décret du 26/02/2016") : QStringLiteral("Décret du 28/02/2020");
}

QList<DecretChoice> DecretChoices(bool mayHide2020, bool project)
{
    // The rows are not in the order of their options (0, 3, 1, 2), so a selection must be read
    // from option and not from its position.
    QList<DecretChoice> choices = {
        {QStringLiteral("automatique, en fonction ?1")
             .replace(u"?1"_qs, project ? QStringLiteral("de la date du projet") : QStringLiteral("de la date de l'acte")),
         0},
        {QStringLiteral("décret du 28 février 2020"), 3},
        {QStringLiteral("décret du 26 février 2016"), 1},
        {QStringLiteral("décret du 8 mars 1978, modifié"), 2},
    };
    // The index 1 is the 2020 row of the list above and must follow any change in its order.
    if (mayHide2020 && !Settings().Tariff2020On && !project)
        choices.removeAt(1);
    return choices;
}

} // namespace kvb
