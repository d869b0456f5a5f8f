// The account field of the automatic-entry dialogs, validated as all of them do it: a class code
// alone waits for the number, the search of the account, an ordinary account only, the dialog's
// own check, the journal's compatibility, the 4119 accounts kept for the consignation; then its
// balance as the entry grid sees it.
#pragma once

#include "entry/grid/entrygrid.h"

#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace kvb {

struct AutoEntryAccountShown {
    qint32 num = 0;
    QString code; // as shown: GetCptCode
    QString name; // CPT.LIB
    BalanceTexts texts;
    double balance = 0; // the balance shown
    double advance = 0; // the amount of its entries in advance
    QString tasks;      // its task alert (GetTaskTabCaption)
};

// The dialog's own check of an account (its NUM and code): the message refusing it, "" to accept.
using AutoEntryAccountCheck = std::function<QString(qint32 num, const QString& code)>;

// The account typed into field, on validation; nothing when the field is not valid (its message,
// if any, already shown over dialog). The field shows the account's code once valid. notFound is
// the dialog's own words for an account the search does not find.
std::optional<AutoEntryAccountShown> ValidAutoEntryAccount(QWidget& dialog, QLineEdit& field, const QString& journal,
                                                           const QString& journalAccount,
                                                           const AutoEntryAccountCheck& ownCheck, EntryGrid& grid,
                                                           const QString& notFound = QString());

// The task alert of an account slot: its caption, shown only when there is one; a double-click on
// it opens the tasks of account (its NUM).
void ShowAutoEntryTasks(QLabel& alert, const QString& caption, qint32 account);

// The tool tip of a "Solde J+1 :" value: the balance caption as an equation, the balance shown and
// the amount of the account's entries in advance.
QString AdvanceBalanceTip(const QString& balanceCaption, const QString& shown, double advance);

} // namespace kvb
