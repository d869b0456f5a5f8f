// The reopening date of the new exercise: either the accounting day jumps to 31/12 with a zero
// line so that the year closes at 31/12 ("Cas général"), or the year closes at the current date
// and reopens the next day ("Cas particulier").
#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace kvb {

// The answers of the reopening-date dialog.
enum class ReopeningAnswer { Stop = 0, DailyClosing = 1, Wizard = 2 };

// A message that stops a button of the dialog, with its box title; empty when the way is open.
struct ReopeningStop {
    QString message;
    QString title;
    bool stops() const { return !message.isEmpty(); }
};

// The menu asks for the reopening date when the accounting date lies from 20/12 to 30/12 and
// the open database is not an archived exercise (its path holds "\ANT\" or "/ANT/").
bool AsksReopeningDate(const QDate& accountingDate, const QString& databasePath);

// "Passer automatiquement au 31/12...": the advance-entry day before 31/12 that holds advance
// entries, then the first day after the accounting date and before 31/12 with validated
// transfers still to carry from 41430000. Nothing is written.
ReopeningStop GeneralCaseStop(const QDate& accountingDate);

// The question of the general case, asked once the checks pass.
QString GeneralCaseQuestion();

// "Poursuivre la procédure...": an advance-entry day with entries later than nextDay stops;
// one on or before it asks confirmation (question set, message empty).
struct ParticularCaseCheck {
    ReopeningStop stop;
    QString question;
};
ParticularCaseCheck ParticularCaseCheckAt(const QDate& nextDay);

// Journal 95 and the general account 47520000, created when missing ("INCOMPATIBILITES", the
// journal on account 47510000); the NUM of 47520000, or 0 when one of them cannot be had.
qint32 ZeroLineAccount();

// The accounting date becomes 31/12 of its year and one zero line is posted that day in journal
// 95 on 47520000 with the next entry number; then the centralisation, the dispatch of 41430000
// at 31/12 and the centralisation again, and afterDateChange (the main window's timer taking
// notice of the new date). False, with nothing written, when the accounts cannot be had.
bool PostZeroLineAt3112(const QDate& accountingDate, const std::function<void()>& afterDateChange);

// The accounts could not be had: the zero line was not posted.
QString ZeroLineFailedMessage();

} // namespace kvb
