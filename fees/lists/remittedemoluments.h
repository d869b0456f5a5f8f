// The remitted emoluments of the accounting year: the reduction notes (templates "REMCLI" and
// "REMCOL") with a non-zero line dated in the chosen period, each with the note it reduces and the
// contributions due on the amount remitted.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kvb {

// "Exercice en cours", then the four quarters.
enum class RemittedPeriod { Year, Q1, Q2, Q3, Q4 };

// The period's first and last days in year; the whole year has no upper bound in the list.
QDate RemittedPeriodStart(RemittedPeriod period, int year);
QDate RemittedPeriodEnd(RemittedPeriod period, int year);

struct RemittedNoteSide {
    qint32 num = 0;
    QString ntaxe;
    QDate date;
    QString objet;
    QString desc;
    qint32 account = 0;
};

struct RemittedNote {
    RemittedNoteSide note;
    QString canevas;
    bool total = false; // TYPEREM 1
    QString profession;
    QString motif;
    double remitted = 0; // the reduction lines' sum as stored (negative)
    std::optional<RemittedNoteSide> source;
};

// The list, by date and number; the source as the grid finds it.
QList<RemittedNote> LoadRemittedNotes(RemittedPeriod period, int year);

// The source note: forGrid looks at the base-plus-letter notes only when more than one note
// begins with the base; the statement always prefers them.
std::optional<RemittedNoteSide> RemittedSource(const RemittedNoteSide& reduction, bool forGrid);

// The client's account code and title; both empty when the account is gone.
struct RemittedClient {
    QString code;
    QString title;
};
RemittedClient RemittedClientOf(qint32 account);

// One row of the statement, each amount rounded to cents.
struct RemittedAmounts {
    double remitted = 0; // positive
    double crpcen = 0;
    double csn = 0;
    double chamber = 0;
    double regional = 0;
};
// accountingDate: where the CRPCEN rate is read when the note has no source.
RemittedAmounts RemittedAmountsOf(const RemittedNote& note, const QDate& accountingDate);

} // namespace kvb
