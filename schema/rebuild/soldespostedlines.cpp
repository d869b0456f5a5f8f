#include "schema/rebuild/soldespostedlines.h"

#include "platform/db/statements/nativestatement.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kvb {

namespace {

// Every line but the centralisation lines, with its state: 1 posted, 2 not posted but carrying
// totals or the centralised mark (the rebuild clears them), 0 neither. ?1: the reopening date,
// Null without reopening; the date is read as it is stored, its month taken in memory. The totals
// a line carries are read only when it is centralised already, as only then may it keep them.
const char soldesLinesColumns[] =
    "SELECT E.NOECR, E.NUM, CAST(IFNULL(E.NUMCPT, 0) AS INTEGER), CAST(100 + IFNULL(E.NUMJRL, 0) AS INTEGER), "
    "E.NUMJRL IS NOT NULL, IFNULL(E.MT, 0), E.\"DATE\", E.\"DATE\" < ?1, "
    "CASE WHEN (E.AVANCE = 0 OR E.AVANCE IS NULL) AND E.NOECR <> 0 THEN 1 "
    "WHEN E.CENTRALISE IS NOT 0 OR E.DEBIT_CPT IS NOT 0 OR E.CREDIT_CPT IS NOT 0 OR E.DEBIT_JNL IS NOT 0 "
    "OR E.CREDIT_JNL IS NOT 0 THEN 2 ELSE 0 END, "
    "E.CENTRALISE, E.DEBIT_CPT, E.CREDIT_CPT, E.DEBIT_JNL, E.CREDIT_JNL FROM ECR AS E";
// Every row in the table's own order, the posted lines put in order afterwards.
const char soldesLinesScan[] = " NOT INDEXED WHERE E.NOECR IS NOT 0";
// The posted lines in their order as the engine sorts them, for entry numbers that are not all
// integers.
const char soldesLinesOrdered[] =
    " WHERE (+E.AVANCE = 0 OR +E.AVANCE IS NULL) AND E.NOECR <> 0 ORDER BY E.NOECR, E.NUM";

enum SoldesLineColumn { EntryColumn, NumColumn, AccountColumn, JournalKeyColumn, NamesJournalColumn, AmountColumn,
                        DateColumn, BeforeReopeningColumn, StateColumn, MarkColumn, CarriedColumn };
enum SoldesLineState { OtherLine, PostedLine, MarkedOtherLine };

// Which lines a reading keeps.
enum class SoldesKept { All, Posted, MarkedOthers };

// The month YYYYMM of a date's stored text, as CAST(substr(d, 1, 4) || substr(d, 6, 2) AS INTEGER)
// reads it: characters 1 to 4 and 6 to 7, then the integer they begin with after spaces (0: none).
int soldesMonthOf(QByteArrayView text)
{
    char kept[6 * 4];
    int length = 0;
    int character = 0;
    for (qsizetype at = 0; at < text.size() && character < 7; ++character) {
        qsizetype end = at + 1;
        while (end < text.size() && (uchar(text[end]) & 0xC0) == 0x80)
            ++end;
        for (; at < end; ++at)
            if (character != 4)
                kept[length++] = text[at];
    }
    int at = 0;
    while (at < length && (kept[at] == ' ' || (kept[at] >= '\t' && kept[at] <= '\r')))
        ++at;
    const bool negative = at < length && kept[at] == '-';
    if (at < length && (kept[at] == '-' || kept[at] == '+'))
        ++at;
    int month = 0;
    for (; at < length && kept[at] >= '0' && kept[at] <= '9'; ++at)
        month = month * 10 + (kept[at] - '0');
    return negative ? -month : month;
}

// Reads the lines; when all are kept (the table-order read, sorted in memory afterwards), false as
// soon as a posted line's entry number is not an integer.
bool readSoldesLines(platform::db::Database db, const char* where, const platform::Variant& reopening,
                     int reopeningMonth, SoldesKept kept, SoldesPostedLines& read)
{
    const bool integerEntries = kept == SoldesKept::All;
    platform::db::NativeStatement lines(db, (std::string(soldesLinesColumns) + where).c_str());
    lines.BindValue(1, reopening);
    while (lines.Step()) {
        const qint64 state = lines.Integer(StateColumn);
        if (state == MarkedOtherLine && kept != SoldesKept::Posted)
            read.markedOthers.push_back(int(lines.Integer(NumColumn)));
        if (state != PostedLine || kept == SoldesKept::MarkedOthers)
            continue;
        if (integerEntries && !lines.IsInteger(EntryColumn))
            return false;
        const int month = lines.IsNull(DateColumn)                     ? 0
                          : lines.Integer(BeforeReopeningColumn) == 1 ? reopeningMonth
                                                                       : soldesMonthOf(lines.Utf8(DateColumn));
        SoldesPostedLine line{lines.Integer(EntryColumn),
                              lines.Integer(AccountColumn),
                              lines.Integer(JournalKeyColumn),
                              lines.Number(AmountColumn),
                              int(lines.Integer(NumColumn)),
                              month,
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
    if (readSoldesLines(db, soldesLinesScan, reopening, reopeningMonth, SoldesKept::All, read)) {
        const auto before = [](const SoldesPostedLine& a, const SoldesPostedLine& b) {
            return a.entry < b.entry || (a.entry == b.entry && a.num < b.num);
        };
        if (!std::is_sorted(read.lines.begin(), read.lines.end(), before))
            std::sort(read.lines.begin(), read.lines.end(), before);
        return read;
    }
    read = {};
    readSoldesLines(db, soldesLinesOrdered, reopening, reopeningMonth, SoldesKept::Posted, read);
    readSoldesLines(db, soldesLinesScan, reopening, reopeningMonth, SoldesKept::MarkedOthers, read);
    return read;
}

} // namespace kvb
