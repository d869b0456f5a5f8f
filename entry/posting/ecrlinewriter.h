// The writer of entry lines that every posting shares: one ECR row per line, through the table
// opened once, with the rules of the entry-table hooks (author, analytic extraction), and the
// account totals gathered per account and written once. It runs inside the
// caller's transaction and under the caller's posting lock; the caller writes the totals
// (WriteTotals) before it commits.
#pragma once

#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/variant.h"

#include <QString>
#include <array>
#include <map>
#include <optional>

namespace kvb {

struct EcrLine {
    int avance = 0;
    qint32 noEcr = 0;
    qint32 numCpt = 0;
    qint32 numJrl = 0;
    platform::Variant date;
    QString voucher;   // "" is written as Null
    QString libelle;
    double mt = 0;   // negative for a debit
    QString codeLf;  // "" is written as Null
    qint32 numLf = 0;
    qint32 numEch = 0; // 0 is written as Null
    QString typeEcr;   // "" is written as Null
    QString refSaisie; // "" is the current user's
};

class EcrLineWriter {
public:
    EcrLineWriter();

    // Writes the row; its amount is added to the account's pending totals unless the line is held
    // out of the balances (advance entry, EDI lines waiting for their transfer).
    void Write(const EcrLine& line, bool countInTotals = true);

    // The rows written so far.
    int Written() const { return written_; }

    // ECR.NUM of the row last written.
    qint32 LastNum();

    // The account's RELANCE is set to level when the totals are written.
    void SetReminderLevel(qint32 numCpt, qint16 level);

    // One statement per account reached: DEBIT grows by the debits, CREDIT by the credits, both
    // rounded to the amount format. Clears what was pending.
    void WriteTotals();

private:
    struct Totals {
        double debit = 0;
        double credit = 0;
        std::optional<qint16> relance;
    };
    enum Field { Avance, NoEcr, NumCpt, NumJrl, Date, Voucher, CodeLf, NumLf, Libelle, Mt, NumEch, TypeEcr, RefSaisie, Centralise,
                 FieldCount };

    void open();

    platform::db::Database db_;
    platform::db::Recordset ecr_;
    std::array<int, FieldCount> fields_{};
    std::map<qint32, Totals> totals_;
    int written_ = 0;
    bool analyticMarked_ = false; // a line written has marked the analytic extraction out of date
};

} // namespace kvb
