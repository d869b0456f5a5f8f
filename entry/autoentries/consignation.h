// "Consignation..." (DConsig) without its window: a client's funds moved to or from the case's
// 4119 account at the CDC, with the matching money between the DCN and the deposit account (DO).
// Outside the new-DO regime with CDCNet-EDI the operation becomes draft lines for the entry
// grid; inside it, the deposit-transfer engine writes the order and the journal-41 move at once.
#pragma once

#include "entry/autoentries/autoentryaccount.h"
#include "entry/posting/postingline.h"

#include <QString>
#include <vector>

namespace kvb {

// A message of the dialog: its box (text, title, MsgBox style) and what follows it.
struct ConsignationMessage {
    QString text;
    QString title;
    int style = 0;
    int field = -1;        // the field given the focus
    bool openCase = false; // the 4119 account's window opens next
    bool clearAll = false; // the dialog forgets its client and 4119 account
    bool refused() const { return !text.isEmpty(); }
};

// The case's 4119 account as the dialog shows it.
struct ConsignationCase {
    qint32 num = 0;
    QString code; // "4119-" and six digits
    QString name;
    QString affaire;
    QString reference; // JFC_PAYS
    QString motif;     // MOTIF4119
    bool nvDo = false;
    double balance = 0; // CREDIT - DEBIT
};

// A journal row: its NUM, code and title.
struct ConsignationJournal {
    qint32 num = 0;
    QString code;
    QString name;
    QString ncpt;
};

class ConsignationEntry {
public:
    // The opening checks in their order: the first one failing, none when the dialog may open.
    ConsignationMessage Init();

    // The switches as they stand: parameter 241, the new-DO regime, the new-DO period (364 > 0).
    static bool EdiSubscription();
    static bool NewDoRegime();
    static bool NewDoPeriod();
    // The operation goes through CDCNet-EDI: the subscription on and not typed already on CDCNet.
    bool EdiTransmission() const { return EdiSubscription() && !typedOnCdcNet; }

    // Linking the 4119 account to the client: the open client accounts of that title (with
    // that case too when byCase, compared in capitals); "*" and "?" in a title find themselves.
    static int OpenClientsWithTitle(const QString& title, const QString& affaire, bool byCase);
    // The search text of the client's 4119 account: by title, and by case too when sameTitle is
    // not exactly 1 ("[null]" for no case).
    static QString CaseSearchText(const QString& title, const QString& affaire, int sameTitle);
    // "Risque de confusion détecté" when at least two open client accounts share the 4119
    // account's title and case; "" otherwise or when already shown for that 4119 account.
    QString ConfusionWarning();
    // The linked 4119 account has no reference and no case.
    bool CaseMissing() const;
    QString MissingCaseWarning() const;
    // The linked 4119 account is settled on the old DO (kind "ANC", balance 0).
    bool SettledOnOldDo() const;
    // Closes the old 4119 account for entry and makes a new one for the client on the new DO.
    void ReplaceSettledCase();
    // Creates the client's 4119 account ("N" or "Nouveau...").
    void CreateCase();
    static ConsignationCase ReadCase(qint32 num);

    // Field 6: the new DO's journal code in the new-DO period for a new-DO reference, for an
    // empty one on an account opened on the new DO, or without a 4119 account; else the old DO's.
    QString DoJournalCode() const;
    static ConsignationJournal ReadJournal(const QString& code);

    // A user of profile 5 may not leave the debited account beyond his debit threshold.
    QString DebitLimitRefusal(double amount) const;

    // "Ok": the completeness, consistency and pending-request checks in their order (between them
    // the dialog asks about settling without closing, and checks the closing).
    ConsignationMessage OkRefusal(double amount, bool closeCase) const;
    ConsignationMessage CompletenessRefusal(double amount, bool closeCase) const;
    ConsignationMessage ConsistencyRefusal(double amount) const;
    ConsignationMessage PendingRefusal() const;
    // Case closing. "Clôture d'affaire" may be ticked for a new-DO reference when the amount
    // empties the 4119 account (and, withSign, when the amount is 0 or below).
    bool CloseCaseAllowed(double amount, bool withSign) const;
    // The user's right to close a case (USERLIST.COMPTA7), and the IFU module.
    static bool CloseRight();
    static bool IfuModule();
    // With the IFU module, a closing needs the client's beneficiaries to share exactly 100 %, none of
    // them with a share of nothing.
    ConsignationMessage IfuCloseRefusal() const;
    // The draft road's fifth line: the interest credited to the client in the financial journal,
    // marked as closing the 4119 account; its piece and receipt follow the cheques-in-portfolio
    // journal (none: manualPiece, the receipt number typed; receipts printed: a receipt from the
    // CDC). NeedsManualReceipt: that journal is missing, so the number is asked.
    static bool NeedsManualReceipt();
    PostingLine ClosingInterestLine(qint32 n, double interest, const QString& manualPiece) const;

    // The deposit-transfer road is taken (new-DO regime and EDI transmission).
    bool DepositRoad() const { return NewDoRegime() && EdiTransmission(); }
    // The draft road's lines, entry n the first (the entry grid's last number); lot is the
    // owner's lot chosen, if any.
    std::vector<PostingLine> DraftLines(qint32 n, double amount, const QString& motif, const QString& lot) const;
    // The deposit-transfer road under the posting lock, as one transaction: the engine, the
    // centralisation and the reason kept on the 4119 account. False when nothing was written
    // (the lock not obtained, or a failure: error then holds its text).
    bool PostDeposit(double amount, bool closeCase, const QString& motif, QString& error);

    // The dialog's state.
    AutoEntryAccount client;
    QString clientAffaire;
    ConsignationCase deposit;
    ConsignationJournal financial; // field 3
    QString reference;             // field 2
    bool typedOnCdcNet = false;    // chkNonEdi

private:
    bool lineThreeE() const;

    ConsignationJournal journal41_;
    qint32 transit_ = 0;
    QString transitCode_;
    qint32 confusionShownFor_ = 0;
};

} // namespace kvb
