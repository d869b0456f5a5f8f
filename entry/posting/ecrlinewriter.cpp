/*
 * Appends rows to the ECR table and keeps, in memory, the debit and credit sums of the accounts
 * those rows touch. The first Write opens the table and finds the position of its fields; later
 * ones reuse both. Amounts counted by Write and levels given to SetReminderLevel meet in the same
 * map, which WriteTotals turns into one UPDATE of CPT per account and then empties, so it belongs
 * after the last Write of a posting.
 */
#include "entry/posting/ecrlinewriter.h"

#include "core/amounts/amounts.h"
#include "core/records/recordset/records.h"
#include "core/records/year/maindb.h"
#include "core/users/currentuser.h"
#include "core/settings/officearea.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/field.h"

namespace kvb {

using platform::Variant;

EcrLineWriter::EcrLineWriter() : db_(MainDb()) {}

void EcrLineWriter::open()
{
    static const std::array<QLatin1StringView, FieldCount> names{
        QLatin1StringView("AVANCE"), QLatin1StringView("NOECR"),  QLatin1StringView("NUMCPT"),
        QLatin1StringView("NUMJRL"), QLatin1StringView("DATE"),   QLatin1StringView("PIECE"),
        QLatin1StringView("CODELF"), QLatin1StringView("NUMLF"),  QLatin1StringView("LIBELLE"),
        QLatin1StringView("MT"),     QLatin1StringView("NUMECH"), QLatin1StringView("TYPEECR"),
        QLatin1StringView("REFSAISIE"), QLatin1StringView("CENTRALISE")};
    // Rows are only added: the lines already there are not listed.
    ecr_ = db_.OpenRecordset(QStringLiteral("ECR"), platform::db::dbOpenTable, platform::db::dbAppendOnly);
    const platform::db::FieldCollection fields = ecr_.Fields();
    // Positions start at -1 so that a name the table lacks can't pass for column 0.
    fields_.fill(-1);
    for (int i = 0; i < fields.Count(); ++i) {
        const QString name = fields.Item(i).Name();
        for (size_t f = 0; f < names.size(); ++f) {
            if (name.compare(names[f], Qt::CaseInsensitive) == 0)
                fields_[f] = i;
        }
    }
}

// The table is opened once and its fields found once: the rows of a large posting are written
// without parsing a statement or looking up a name each.
void EcrLineWriter::Write(const EcrLine& line, bool countInTotals)
{
    if (ecr_.isNothing())
        open();
    ecr_.AddNew();
    const auto set = [this](Field field, const Variant& value) { ecr_.SetValue(fields_[field], value); };
    const auto textOrNull = [](const QString& text) { return text.isEmpty() ? Variant::Null() : Variant(text); };
    set(Avance, Variant::Integer(qint16(line.avance)));
    set(NoEcr, line.noEcr);
    set(NumCpt, line.numCpt);
    set(NumJrl, line.numJrl);
    set(Date, line.date);
    set(Voucher, textOrNull(line.voucher.left(8)));
    set(CodeLf, textOrNull(line.codeLf.left(10)));
    set(NumLf, line.numLf < 1 ? 0 : line.numLf);
    set(Libelle, line.libelle.left(120));
    set(Mt, line.mt);
    set(NumEch, line.numEch ? Variant(line.numEch) : Variant::Null());
    set(TypeEcr, textOrNull(line.typeEcr));
    // The rules of the record update's entry-table hooks: a line without an author is the
    // current user's, and the first line that concerns the analytic extraction marks it out of
    // date.
    set(RefSaisie, textOrNull((line.refSaisie.isEmpty() ? CurrentUserRef() : line.refSaisie).left(3)));
    set(Centralise, false);
    // The flag stays set for the life of the writer: after the first hit, the labels and vouchers
    // of later lines are no longer examined.
    if (!analyticMarked_)
        analyticMarked_ = MarkAnalyticExtractionFor(line.libelle, line.voucher);
    ecr_.Update();
    ++written_;
    // A line held out of the balances is still written and counted in written_, but leaves no
    // entry in totals_.
    if (!countInTotals)
        return;
    Totals& totals = totals_[line.numCpt];
    // Debits arrive negative and are subtracted so that the sum grows: -120.50 on a pending debit
    // of 100 gives 220.50. A zero amount takes the credit branch and changes nothing.
    if (line.mt < 0)
        totals.debit = RoundMtFormat(totals.debit - line.mt, 0);
    else
        totals.credit = RoundMtFormat(totals.credit + line.mt, 0);
}

qint32 EcrLineWriter::LastNum()
{
    // The highest NUM is the row last written only while nobody else adds to ECR, hence the need
    // for the caller's posting lock.
    platform::db::Recordset rs = db_.OpenRecordset(QStringLiteral("SELECT MAX(NUM) AS LAST FROM ECR"), platform::db::dbOpenSnapshot);
    const qint32 num = qint32(rs.Value(u"LAST").number());
    rs.Close();
    return num;
}

void EcrLineWriter::SetReminderLevel(qint32 numCpt, qint16 level)
{
    // This creates the account's entry with zero sums if it has none, so WriteTotals updates it
    // all the same. The last level given wins.
    totals_[numCpt].relance = level;
}

void EcrLineWriter::WriteTotals()
{
    const int decimals = IsCfpArea() ? 0 : 2;
    for (const auto& [num, totals] : totals_) {
        // A Null balance is read as 0, because Null plus an amount would stay Null.
        const QString sums = QStringLiteral("UPDATE CPT SET DEBIT=Round(IIf(DEBIT IS NULL, 0, DEBIT)+?, ?), "
                                            "CREDIT=Round(IIf(CREDIT IS NULL, 0, CREDIT)+?, ?)");
        // A level of 0 counts as set and is written; only an account that was given no level keeps
        // its RELANCE.
        if (totals.relance)
            db_.Execute(sums + QStringLiteral(", RELANCE=? WHERE NUM=?"),
                        {totals.debit, decimals, totals.credit, decimals, qint32(*totals.relance), num}, platform::db::dbFailOnError);
        else
            db_.Execute(sums + QStringLiteral(" WHERE NUM=?"), {totals.debit, decimals, totals.credit, decimals, num},
                        platform::db::dbFailOnError);
    }
    // Without this, a second call would add the same sums to the balances again.
    totals_.clear();
}

} // namespace kvb
