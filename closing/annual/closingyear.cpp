/*
 * Holds the reads and writes on ECR and CPT that the carry-forwards build on: adding an opening
 * line, clearing or keeping the old ones, and setting an account's totals. An amount is signed,
 * negative for debit and positive for credit. Posted lines are those whose AVANCE is 0 or Null,
 * and advance entries are neither summed nor deleted here. Amounts go through RoundMtFormat as
 * they are read or added up, so that sums of doubles do not drift.
 */
#include "closing/annual/closingyear.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/variant.h"

#include <vector>

namespace kvb {

QString AnnualClosingCaption()
{
    return QStringLiteral("Clôture d'exercice");
}

void AddCarryLine(const CarryLine& line)
{
    // The order must follow the question marks of the insert, as parameters are matched by
    // position; NUM is the last column so that it can simply be appended.
    QList<platform::Variant> values{line.journal, line.numCpt, line.day, line.label, RoundMtFormat(line.mt, 0),
                                    line.pointed.isValid() ? platform::Variant(line.pointed) : platform::Variant::Null(),
                                    line.codeLf, line.numLf};
    QString sql = QStringLiteral("INSERT INTO ECR (NOECR, AVANCE, NUMJRL, NUMCPT, [DATE], PIECE, LIBELLE, MT, CENTRALISE, "
                                 "DTPT2, CODELF, NUMLF%1) VALUES (1, 0, ?, ?, ?, '', ?, ?, FALSE, ?, ?, ?%2)");
    // A positive num is imposed on the new line; otherwise the column is left out and the database
    // numbers the line.
    if (line.num > 0) {
        sql = sql.arg(QStringLiteral(", NUM"), QStringLiteral(", ?"));
        values.append(line.num);
    } else {
        sql = sql.arg(QString(), QString());
    }
    MainDb().Execute(sql, values, platform::db::dbFailOnError);
}

void AddToSide(double mt, double& debit, double& credit)
{
    // An amount of -120 raises the debit by 120, and 80 raises the credit by 80. Zero falls to the
    // credit side and changes nothing.
    if (mt < 0)
        debit = RoundMtFormat(debit - mt, 0);
    else
        credit = RoundMtFormat(credit + mt, 0);
}

QHash<qint32, double> PostedBalances()
{
    // An account without posted lines has no entry, so a lookup must take a missing one as 0. A
    // debit balance is negative.
    QHash<qint32, double> balances;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUMCPT, SUM(MT) AS SOLDE FROM ECR WHERE AVANCE=0 OR AVANCE IS NULL GROUP BY NUMCPT"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant sum = GetField(rs, QStringLiteral("SOLDE"));
        balances.insert(qint32(platform::CLng(GetField(rs, QStringLiteral("NUMCPT")))),
                        sum.isNull() ? 0.0 : RoundMtFormat(platform::CDbl(sum), 0));
    }
    rs.Close();
    return balances;
}

void DeletePostedLines(qint32 numCpt)
{
    MainDb().Execute(QStringLiteral("DELETE * FROM ECR WHERE (AVANCE=0 OR AVANCE IS NULL) AND NUMCPT=?"), {numCpt},
                     platform::db::dbFailOnError);
}

void SetAccountTotals(qint32 numCpt, double debit, double credit)
{
    MainDb().Execute(QStringLiteral("UPDATE CPT SET DEBIT=?, CREDIT=? WHERE NUM=?"), {debit, credit, numCpt},
                     platform::db::dbFailOnError);
}

double KeepDetailLines(qint32 numCpt, const std::function<bool(const platform::db::Recordset&)>& stays, double& debit,
                       double& credit)
{
    struct Line {
        qint32 num;
        double mt;
        bool stays;
    };
    // Every line is read, and stays asked about it, before anything is written. stays gets the
    // recordset placed on the line and can read only the columns selected below; it must not move
    // it.
    std::vector<Line> lines;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, NOECR, PIECE, MT, NUMLF, LIBELLE, [DATE] FROM ECR WHERE (AVANCE=0 OR AVANCE IS NULL) "
                       "AND NUMCPT=? ORDER BY NOECR, [DATE], NUM"),
        platform::db::dbOpenSnapshot, {numCpt});
    for (; !rs.Eof(); rs.MoveNext())
        lines.push_back({qint32(platform::CLng(GetField(rs, QStringLiteral("NUM")))),
                         RoundMtFormat(platform::CDbl(GetField(rs, QStringLiteral("MT"))), 0), stays(rs)});
    rs.Close();
    double removed = 0;
    // With -100 kept and 60 and 40 refused, two lines are deleted, debit grows by 100 and the
    // result is 100. debit and credit are added to, not reset, so the caller sets their starting
    // values.
    for (const Line& line : lines) {
        if (!line.stays) {
            MainDb().Execute(QStringLiteral("DELETE * FROM ECR WHERE NUM=?"), {line.num}, platform::db::dbFailOnError);
            removed += line.mt;
            continue;
        }
        // A kept line becomes an opening line of the new year, in entry 1 and not centralised,
        // with its own date, document and label.
        MainDb().Execute(QStringLiteral("UPDATE ECR SET NUMJRL=0, NOECR=1, AVANCE=0, MT=?, CENTRALISE=FALSE WHERE NUM=?"),
                         {line.mt, line.num}, platform::db::dbFailOnError);
        AddToSide(line.mt, debit, credit);
    }
    return RoundMtFormat(removed, 0);
}

} // namespace kvb
