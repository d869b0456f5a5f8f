// What is checked and asked before a transfer is sent, on the row the user validates or ticks
// first in a series: the ceiling of the simplified validation, the effective date (moved past the
// cut-off of VGM transfers), the cut-off and ceiling of urgent transfers, the accounting date
// against today or the advance date, and the accounting date confirmed; the duplicates are asked
// after these (ConfirmeSuspect).
#pragma once

#include "transfers/validation/opendays.h"

#include <QDate>
#include <QString>
#include <functional>

namespace kvb {

// The transfer of the current row as the detail pane shows it.
struct ValidationRequest {
    qint32 noEcr = 0;
    double amount = 0;
    int type = 0;                   // the EDI transfer type
    bool urgent = false;            // "Virement urgent" ticked
    QString effectiveDate;          // the pane's "Date d'effet"; an accepted new date is put back here
    bool askAccountingDate = false; // a single validation, or a series that asks again
};

struct ValidationConfirmHost {
    bool simplified = false;
    double vgmLimit = 0;
    // The CDC date of the authenticated validators, "" when none.
    std::function<QString()> cdcDate;
    // "Ajouter" of the validators' frame, run when a VGM date is asked without a CDC date.
    std::function<void()> addValidator;
    AskDate askDate;
    // The accounting-date dialog in advance-entry mode on the proposed date: True when confirmed,
    // the date then holding the chosen one.
    std::function<bool(QString& date)> askAdvanceDate;
};

class ValidationConfirmation {
public:
    // True when the validation may go on; every refusal said why, except a dialog cancelled.
    bool Confirm(ValidationRequest& request, const ValidationConfirmHost& host);

    // The series is over: the advance date is asked again at the next validation.
    void Reset();

    // The transfers are validated in advance, at AdvanceDate().
    bool AdvanceOn() const { return advanceOn_; }
    const QDate& AdvanceDate() const { return advanceDate_; }

private:
    bool vgmCutOff(ValidationRequest& request, const ValidationConfirmHost& host, const QDate& accounting);
    bool datesAllow(const ValidationConfirmHost& host, const QDate& accounting);

    bool advanceChosen_ = false;
    bool advanceOn_ = false;
    QDate advanceDate_;
};

} // namespace kvb
