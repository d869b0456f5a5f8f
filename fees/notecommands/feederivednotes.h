// The notes a fee note derives: the emolument-reduction note ("REMCLI", "REMCOL") and the
// participation note of a fellow office ("NOT2"). Their number, the next one tried when it is
// taken, the sums offered to the reduction dialogs, and the lines the answers put in the new note.
// The dialogs themselves are the window's: their answers come in as plain values.
#pragma once

#include "fees/note/feenote.h"

#include <vector>

namespace kvb {

// The number of the derived note: the current one without its trailing non-digits, then "R" for a
// reduction or "P" for a participation; "" for an empty number.
QString DerivedNoteNumber(const QString& current, bool participation);
// The number tried next when it is refused: its letter moves on for a reduction, back for a
// participation, never to "O".
QString NextDerivedNoteNumber(const QString& number, bool participation);

// The emoluments a reduction can take back: proportional (7062), fees (7064) and the others
// (fixed and formality), each the sum of the lines' totals.
struct FeeEmolumentSums {
    double proportional = 0;
    double fees = 0;
    double fixed = 0;
    bool Empty() const { return proportional == 0 && fees == 0 && fixed == 0; }
};
FeeEmolumentSums EmolumentSums(const FeeNote& note);

// A row the reduction dialog answered, with its rule key ("LIGNES_TAXE.NUM=l - NUMRR=r -
// NUMTAXENOT=a"), "" for a total row.
struct FeeReductionRow {
    QString account;
    QString label;
    double amount = 0; // the reduction as the dialog shows it, 0 or more
    QString ruleKey;
};
// Under the 2016 and 2020 tariffs: the reduction lines of the template are replaced by the rows
// with an amount, at the top in their order: quantity the reduction, coefficient -1, so the line
// totals what its formula gives, the reduction taken off (a credit once saved). The rule keys,
// joined for the save, are returned.
QString FillReductionNote(FeeNote& note, const std::vector<FeeReductionRow>& rows);

// A line the participation dialog answered (texts as typed).
struct FeeParticipationLine {
    QString label;
    QString base;
    QString emolument;
    QString share;
    QString tariff; // tariff reference (2016, 2020) or series (1978)
    QString coefficient;
};
// The lines the participation dialog offers: at most six with a total, on a proportional (7062) or
// fee (7064) account or one of the shared formality articles (70612). A line whose total is not
// its product Qté × Série × Coeff (a minimum applied, a typed amount) is offered on its total alone
// under the 1978 decree, except a proportional line; the share is left for the user.
std::vector<FeeParticipationLine> ParticipationOffer(const FeeNote& note);

// Puts each line with an emolument on the template's share lines (7069) in order, a share line
// duplicated when the template has no more; lines before the first share line are skipped.
void FillParticipationNote(FeeNote& note, const std::vector<FeeParticipationLine>& lines);

// "Profession du client" and "Motif de la remise" are not checked: the save always goes on.
bool VerifMotif();

// "Rem. Emol." ticked by the user marks the note modified, outside the consultation program and
// for an office user only.
void ChkEmolRem(FeeNote& note, bool consultation, bool windowVisible, bool collaborator);

} // namespace kvb
