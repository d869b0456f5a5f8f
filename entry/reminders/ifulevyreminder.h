// The start-of-day reminder of the month's levies on interest (VerifIFU): before the 15th the
// previous month's levies must be declared on the tax administration's site and paid to the
// office's tax office (SIE). The questions lead to the declaration aid of the IFU history window
// or to the monthly payment; the answers are kept in parameters 427 and 437 and in the month's
// section of IFU_DATA.TXT.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace kvb {

// The tax administration's site the texts name.
QString IfuTaxSite();

// The month before the reference date, "MM/YYYY", and "avant le 15/MM/YYYY" of the reference
// date's month.
QString IfuReminderPeriod(const QDate& reference);
QString IfuReminderDeadline(const QDate& reference);

// What the payment dialog answered: its button (0 "Ok", 1 "Annuler", -1 closed) and the option
// chosen (0 paid online, 1 transfer now, 2 transfer later, -1 none).
struct IfuPaymentChoice {
    int button = -1;
    int option = -1;
};

struct IfuReminderHooks {
    // The automatic-entry menu's monthly levy payment; none when the program has no such entry.
    std::function<void()> openPayment;
    // DAlertIFURglt for the period and the date, the transfer option preselected or not.
    std::function<IfuPaymentChoice(const QString& period, const QString& date, bool transferPreselected)> askPayment;
};

// VerifIFU: false when the user chose to print the declaration aid from the pre-2018 question
// (the caller then closes the entry window), true otherwise.
bool VerifIFU(bool advanceMode, const QString& caption, const IfuReminderHooks& hooks);

} // namespace kvb
