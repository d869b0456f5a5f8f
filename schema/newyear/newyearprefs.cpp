#include "schema/newyear/newyearprefs.h"

#include "core/records/prefnames.h"

namespace kvb {

QList<std::pair<qint32, QString>> NewYearPrefs(const NewYearFacts& facts)
{
    const QString date = facts.accountingDate.toString(QStringLiteral("dd/MM/yyyy"));
    const QDate reopening = facts.reopeningDate.isValid() ? facts.reopeningDate : QDate(facts.accountingDate.year(), 1, 1);
    QList<std::pair<qint32, QString>> prefs;
    prefs += {
        {qint32(Pref::IntituleEtude), facts.office},
        {qint32(Pref::DateComptable), date},
        {qint32(Pref::DateReouvertureExercice), reopening.toString(QStringLiteral("dd/MM/yyyy"))},
        {qint32(Pref::ExerciceClotureSousWindows), QStringLiteral("1")},
        // A new office asks for its passwords until it chooses otherwise in its parameters.
        {qint32(Pref::SansMotsDePasse), QStringLiteral("0")},
        {qint32(Pref::EtatBasculementEuro), QStringLiteral("2")},
        {qint32(Pref::DateBasculementEuro), QStringLiteral("01/01/2002")},
    };
    return prefs;
}

} // namespace kvb
