#include "schema/rebuild/soldespostedlines.h"

#include "platform/db/nativestatement.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kvb {

namespace {

// The posted lines with the month each is centralised in (?1: the reopening date, ?2 its month,
// both Null without reopening); the totals a line carries are read only when it is centralised
// already, as only then may it keep them.
const char soldesLinesColumns[] =
    "SELECT E.NOECR, E.NUM, CAST(IFNULL(E.NUMCPT, 0) AS INTEGER), CAST(100 + IFNULL(E.NUMJRL, 0) AS INTEGER), "
    "E.NUMJRL IS NOT NULL, IFNULL(E.MT, 0), "
    "CASE WHEN E.\"DATE\" IS NULL THEN NULL WHEN E.\"DATE\" < ?1 THEN ?2 "
    "ELSE CAST(substr(E.\"DATE\", 1, 4) || substr(E.\"DATE\", 6, 2) AS INTEGER) END, "
    "E.CENTRALISE, E.DEBIT_CPT, E.CREDIT_CPT, E.DEBIT_JNL, E.CREDIT_JNL FROM ECR AS E";
// Every row in the table's own order, put in the lines' order afterwards.
const char soldesLinesScan[] = " NOT INDEXED WHERE (E.AVANCE = 0 OR E.AVANCE IS NULL) AND E.NOECR <> 0";
// In the lines' order as the engine sorts them, for entry numbers that are not all integers.
const char soldesLinesOrdered[] =
    " WHERE (+E.AVANCE = 0 OR +E.AVANCE IS NULL) AND E.NOECR <> 0 ORDER BY E.NOECR, E.NUM";

enum SoldesLineColumn { EntryColumn, NumColumn, AccountColumn, JournalKeyColumn, NamesJournalColumn, AmountColumn,
                        MonthColumn, MarkColumn, CarriedColumn };

// Reads the lines; false as soon as an entry number is not an integer when integers are asked for.
bool readSoldesLines(platform::db::Database db, const char* where, const platform::Variant& reopening,
                     int reopeningMonth, bool integerEntries, SoldesPostedLines& read)
{
    platform::db::NativeStatement lines(db, (std::string(soldesLinesColumns) + where).c_str());
    if (reopening.isNull()) {
        lines.BindNull(1);
        lines.BindNull(2);
    } else {
        lines.BindValue(1, reopening);
        lines.BindInteger(2, reopeningMonth);
    }
    while (lines.Step()) {
        if (integerEntries && !lines.IsInteger(EntryColumn))
            return false;
        SoldesPostedLine line{lines.Integer(EntryColumn),
                              lines.Integer(AccountColumn),
                              lines.Integer(JournalKeyColumn),
                              lines.Number(AmountColumn),
                              int(lines.Integer(NumColumn)),
                              int(lines.Integer(MonthColumn)),
                              -1,
                              lines.Integer(NamesJournalColumn) != 0};
        if (!lines.IsNull(MarkColumn) && lines.Number(MarkColumn) == -1) {
            SoldesCarriedTotals& carried = read.carried.emplace_back();
            for (int i = 0; i < 4; ++i)
                carried.totals[i] = lines.IsNull(CarriedColumn + i) ? std::nan("") : lines.Number(CarriedColumn + i);
            line.carried = int(read.carried.size() - 1);
        }
        read.lines.push_back(line);
    }
    return true;
}

} // namespace

SoldesPostedLines ReadSoldesPostedLines(platform::db::Database db, const platform::Variant& reopening,
                                        int reopeningMonth)
{
    SoldesPostedLines read;
    if (readSoldesLines(db, soldesLinesScan, reopening, reopeningMonth, true, read)) {
        const auto before = [](const SoldesPostedLine& a, const SoldesPostedLine& b) {
            return a.entry < b.entry || (a.entry == b.entry && a.num < b.num);
        };
        if (!std::is_sorted(read.lines.begin(), read.lines.end(), before))
            std::sort(read.lines.begin(), read.lines.end(), before);
        return read;
    }
    read = {};
    readSoldesLines(db, soldesLinesOrdered, reopening, reopeningMonth, false, read);
    return read;
}

} // namespace kvb
