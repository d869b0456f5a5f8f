// The transfer orders between the office's CDC account (DCN) and a deposit account (DO), with the
// client-side move between the client account and the case's 4119 account. The caller holds the
// posting lock and runs the centralisation afterwards; the orders wait in VIREMENTS (ETAT 0) for
// the EDI transfer validation, which sends and posts them.
#pragma once

#include <QString>

namespace kvb {

// The kinds of MakeVirementDcnDo.
namespace depositmode {
constexpr int Consignation = 1;        // DCN to DO
constexpr int Deconsignation = 2;      // DO to DCN
constexpr int DeconsignationClose = 3; // the whole 4119 balance back, then a case-closing request
constexpr int OldDoInterest = 4;       // interest of the old DO moved to the new DO through the DCN
} // namespace depositmode

// A new auxiliary account of class classe copied from account srcNum (title trimmed, REF and, for
// class "4119", AFF), numbered automatically from its title and created on the accounting date; a
// 4119 made with flagNvDo 1 during the new-DO period is marked NV_DO 1. Answers its NUM, 0 when
// srcNum is no account.
qint32 CreateCpt4119(qint32 srcNum, const QString& classe, int flagNvDo);

// jlDcn, jlDo: journal codes of the DCN and of the DO concerned; numCli, cptCli, libCli: the
// client account (0 and empty in mode 4); num4119, lib4119: the case's 4119 account, created
// from the client account and handed back when it does not exist (modes 1 to 3); cpt4119 is not
// read. amount is credit-positive; 0 takes the client's balance in mode 1 and the 4119 balance
// in mode 2; mode 3 always takes the 4119 balance; 0 in mode 4 writes nothing. motif ends the
// journal-41 labels. Everything is written or nothing: a missing journal raises
// "Le journal <code> n'existe pas." and leaves the database as it was.
void MakeVirementDcnDo(const QString& jlDcn, const QString& jlDo, qint32 numCli, const QString& cptCli,
                       const QString& libCli, qint32& num4119, const QString& cpt4119, QString& lib4119, int mode,
                       double amount, const QString& motif);

// One order of the move of a case from the old to the new DO, through the DCN: a negative amount
// leaves jlDo (the old DO) for the DCN (TYPEKVB 1), another leaves the DCN for jlDo (the new DO,
// TYPEKVB 2). Its label is reason + " - " + cpt4119 + " " + the client's title trimmed; ref is the
// case's CDC reference. The caller holds the posting lock and centralises.
void EDITransfertDO(const QString& jlDcn, const QString& jlDo, const QString& libCli, qint32 num4119,
                    const QString& cpt4119, const QString& lib4119, const QString& ref, double amount, const QString& reason);

} // namespace kvb
