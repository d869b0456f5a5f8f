// The lines of the entry grid as posting reads them: the cells the user typed and the values the
// window keeps per line (payment details, links to the dialog that generated the line). The entry
// window holds its lines in this model; posting, its checks and the draft file work on it alone.
#pragma once

#include "core/leases/ownerlots.h"

#include <QString>
#include <array>
#include <vector>

namespace kvb {

// lAutoKind: the dialog a line comes from (a positive value is the MODELE.NUM of a model entry).
namespace autokind {
constexpr qint32 None = 0;
constexpr qint32 NewSchedule = -100;     // supplier invoice with a due date: a new FACTECH row
constexpr qint32 ScheduleSettled = -200; // payment of a scheduled invoice: lAutoLink = FACTECH.NUM
constexpr qint32 ConsignationClosed = -300; // lAutoLink = the consignation account's CPT.NUM
constexpr qint32 LevyPayment = -500;     // lAutoLink = the levy month, YYYYMM
} // namespace autokind

struct PostingLine {
    // Cells.
    QString colJl;   // journal code
    QString colCpt;  // account as typed
    QString colPiece;
    QString colLf;   // rent management code
    QString colNoLf; // text of the lot/lease combo
    QString colLib;
    QString colMt;   // amount; the debit cell in the debit/credit display
    QString colMt2;  // the credit cell in the debit/credit display
    qint32 noEcr = 0; // number shown on the line

    // Per-line values.
    qint32 numJl = 0;  // CPT.NUM of the journal row
    qint32 numCpt = 0; // CPT.NUM of the account
    QString sCptJl;    // NCPT of the journal row (first six characters)
    qint32 numLf = 0;
    bool lotComboShown = false; // the lot/lease combo is shown for the line's account
    std::vector<OwnerLotRow> lotRows; // the combo's list for the line's account
    qint32 lotRowsCpt = 0;            // the account lotRows was read for
    std::array<QString, 6> sAdr; // address lines 1 to 6
    QString sTitre;
    QString sMode;
    QString sNbre;
    // Cheque slots 1 to 3 (index 0 stays empty, as the draft writes it).
    std::array<QString, 4> sChqDate;
    std::array<QString, 4> sChqNo;
    std::array<QString, 4> sChqMt;
    std::array<QString, 4> sChqEtab;
    std::array<QString, 4> sChqOrdre;
    QString sRem;
    QString sRem12345;
    QString sOrd1;
    QString sOrd2;
    qint16 iD2 = 0;
    QString sTiersD2;
    QString sVentil;
    QString sBQ;     // payment-detail string
    QString sBQPrev; // the one before the account last changed
    qint16 iRelance = 0;
    qint32 lAutoKind = autokind::None;
    qint32 lAutoLink = 0;
    qint16 bInfo = 0;

    // The five cell checks passed (journal, account, amount, piece, label).
    std::array<bool, 5> validated{};
};

// The grid: lines[0..n-1] typed, typing the empty line at the end.
struct PostingGrid {
    std::vector<PostingLine> lines;
    PostingLine typing;
    bool advanceMode = false;  // "Saisie d'avance..."
    bool debitCredit = false;  // parameter 222: debit and credit cells
};

// myValMt: the line's signed amount, credit positive, from its cell or its debit/credit cells.
double LineAmount(const PostingLine& line, bool debitCredit);

// The amount cell is blank (both cells in the debit/credit display).
bool AmountBlank(const PostingLine& line, bool debitCredit);

} // namespace kvb
