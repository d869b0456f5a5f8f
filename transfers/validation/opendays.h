// The days the interbank systems are closed (Saturdays, Sundays and the holidays of section
// [FERIE] of "Anx\Teleactes.ini" in the data folder) and the check that asks for the effective
// date of the transfers validated on such a day, or on a day the CDC's own system is closed.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace kvb {

// Closed: a Saturday, a Sunday, or a date "YYYYMMDD" with a non-empty value in [FERIE] (the
// holiday's name, given in holiday).
bool IsClosedBankDay(const QDate& day, QString* holiday = nullptr);

// The first day after day that is not closed.
QDate NextOpenBankDay(const QDate& day);

// The date dialog: caption, label, proposed date "DD/MM/YYYY" → the typed text, nothing when
// cancelled.
using AskDate = std::function<std::optional<QString>(const QString& caption, const QString& label, const QString& proposed)>;

// The question of closed bank systems, asked once per series of ticked transfers.
class OpenDayCheck {
public:
    // cdcDate: the CDC's processing date of the validator's authentication ("" when none).
    // True when the validation may go on; the effective date chosen is then in EffectiveDate().
    bool Confirm(const QString& cdcDate, const AskDate& askDate);

    // The series is over, or the validator list emptied.
    void Reset();

    const QString& EffectiveDate() const { return effectiveDate_; }
    bool Answered() const { return answered_; }

private:
    bool confirmCdcDate(const QString& cdcDate);
    bool askNextOpenDay(const QDate& today, const AskDate& askDate);

    bool answered_ = false;
    QString effectiveDate_;
};

} // namespace kvb
