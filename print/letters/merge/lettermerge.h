// The bracket-field merge of the rich-text letters: "[ADR1]", "[SLD]", "[HIS]"... of a letter
// replaced by the data of one recipient (an account, a third party of the directory, a party of an
// account, or a cheque's payee) and of the office. Each value takes its field's character format.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QTextDocument;

namespace kvb {

// The recipient the letters window keeps; 0 means none.
struct LetterRecipient {
    int account = 0;    // CPT NUM
    int thirdParty = 0; // TIERS NUM
    int party = 0;      // INTERV NUM
};

// The fee note and the participation the next merge carries; both 0 after every merge.
struct LetterMergeInputs {
    int taxeNum = 0;
    int partNum = 0;
};
LetterMergeInputs& LetterInputs();

// The entry lines of a query as tab-separated text lines (item 2 date, 5 piece, 6 label, 9 signed
// amount), installed by the journals feature; without it "[HIS]" stays as written.
using EcrListTextRoutine = std::function<QString(const QString& sql, bool archive, int report)>;
void InstallEcrListText(EcrListTextRoutine routine);
bool EcrListTextInstalled();
// The account's entry lines through the installed routine, each cut into its items; none without
// the routine. The program ini's VISU_ARCHIVE and VISU_REPORT are handed on.
QList<QStringList> EcrListLines(int account);

// An amount that never breaks across lines: formatted, a no-break space and the currency, every
// blank a no-break space, and a no-break space between a leading "-" and the digits.
QString LetterAmountText(double amount, const QString& currency);

// The tariff variable of a participation's VAT rate by its PARTAR.ITYPETAUX: "TVAR" (1, the
// reduced rate), "TVAI" (2), "TVA" otherwise.
QString ParticipationVatVariable(int rateType);

// Merges the letter. history: "[HIS]" is filled. parameter: "", "IFU=<year>..." or
// "CHEQUE=<no>\t<date>\t<amount>\t<address lines 1 to 5>".
void MergeLetterFields(QTextDocument& letter, const LetterRecipient& recipient, bool history,
                       const QString& parameter);

} // namespace kvb
