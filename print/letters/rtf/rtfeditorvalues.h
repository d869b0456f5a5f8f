// The merge of the letters of the RTF editor: the recipient and the values of the current merge,
// and the value of each field the editor asks for (addresses, office, balance, bank details,
// fee note, participation detail and account history as RTF tables, DAS2 amount).
#pragma once

#include "print/letters/merge/lettermerge.h"
#include "print/letters/merge/recipientaddress.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kvb {

// The rows of a recipient its fields take their values from; only the one its kind reads is set.
struct RtfRecipientRows {
    LetterRecipient recipient; // whose rows they are
    std::optional<AccountLetterData> account;
    std::optional<RecipientAddress> thirdParty;
    std::optional<RecipientAddress> party;
};

// The values of the current merge.
struct RtfLetterMerge {
    QStringList address = QStringList(5);
    QString salutation;
    QString chequeNo;
    QString chequeDate;
    QString chequeAmount;
    QString ifuYear;
    // Set by the recipient step, for the e-mail output of the letter's print.
    QString mailTo;
    QString mailSubject;
    // While a RtfLetterReads lives: the recipient's rows, read at the letter's first field.
    bool keepRows = false;
    std::optional<RtfRecipientRows> keptRows;

    // The merge values a merge parameter gives: "IFU=<year>", "CHEQUE=<no>\t<date>\t<amount>\t<address
    // lines 1 to 5>", anything else clears them.
    void TakeParameter(const QString& parameter);
};

// The fields of one letter read its recipient's rows once while it lives; without it each field
// reads them again, so a change made between two fields shows.
class RtfLetterReads {
public:
    explicit RtfLetterReads(RtfLetterMerge& merge);
    ~RtfLetterReads();
    RtfLetterReads(const RtfLetterReads&) = delete;
    RtfLetterReads& operator=(const RtfLetterReads&) = delete;

private:
    RtfLetterMerge& merge_;
};

// The value of a field for the current merge, nothing for a field that has none. textWidthCm: the
// width of the letter's text, which the tables fill. A value beginning "RTF=" is an RTF fragment.
// The history table warns when the account's balance differs from its history's.
std::optional<QString> RtfLetterFieldValue(RtfLetterMerge& merge, const LetterRecipient& recipient, const QString& field,
                                           double textWidthCm);

// The participation's detail, "RTF=" and three tables spliced; nothing when no line has an amount.
std::optional<QString> ParticipationDetailRtf(int partNum, double textWidthCm);

struct AccountHistoryTable {
    QString rtf;
    double balance = 0;
};
// The account's history as an RTF table with its totals and balance rows.
AccountHistoryTable AccountHistoryRtf(int account, double textWidthCm);

} // namespace kvb
