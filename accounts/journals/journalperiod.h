// The periods of the journal consultation: their bounds, captions and moves.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

// The period kinds, in the order of the window's list.
enum class JlPeriodKind { Jour = 0, Semaine = 1, Mois = 2, Annee = 3 };

struct JlPeriod {
    QDate min;
    QDate max;
    bool operator==(const JlPeriod&) const = default;
};

// The period of the kind that ends on last (the week spans eight days).
JlPeriod JlPeriodEnding(const QDate& last, JlPeriodKind kind);

// " Précédent" and "Suivant": the period before and after; the year does not move.
JlPeriod JlPeriodPrevious(const JlPeriod& period, JlPeriodKind kind);
JlPeriod JlPeriodNext(const JlPeriod& period, JlPeriodKind kind);

// "Journée du 05/03/2024", "Journées du … au …", "Mois de mars", "Mois d'avril", "Toute l'année".
QString JlPeriodCaption(const JlPeriod& period, JlPeriodKind kind);

// A date as the window keeps it, "DD/MM/YYYY".
QString JlDateText(const QDate& date);

} // namespace kvb
