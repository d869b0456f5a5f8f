#include "letters/batch/batchprintlist.h"

#include "accounts/records/taxeareporter.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/text/accounts/cptcode.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <algorithm>

namespace kvb {

namespace {

QString batchprintField(const platform::db::Recordset& rs, const QString& field)
{
    return platform::CStr(GetField(rs, field));
}

bool batchprintListed(const QList<BatchPrintLine>& lines, qint32 num)
{
    return std::any_of(lines.begin(), lines.end(), [num](const BatchPrintLine& line) { return line.num == num; });
}

} // namespace

bool BatchPrintList::HasAccount(qint32 num) const
{
    return batchprintListed(accounts_, num);
}

QString BatchPrintList::addAccountLine(qint32 num)
{
    for (const BatchPrintLine& line : accounts_) {
        if (line.num == num)
            return line.text;
    }
    platform::db::Recordset account =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const QString text = account.Eof() ? QString() : GetCptCode(account) + u' ' + batchprintField(account, QStringLiteral("LIB"));
    account.Close();
    if (!text.isEmpty())
        accounts_.append({num, text});
    return text;
}

void BatchPrintList::addFeeNotes(qint32 account, const QString& accountText, qint32 only)
{
    platform::db::Recordset notes =
        only > 0 ? MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TAXE WHERE NUM=?"), platform::db::dbOpenSnapshot, {only})
                 : MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TAXE WHERE NUMKVB=? ORDER BY NTAXE"),
                                          platform::db::dbOpenSnapshot, {account});
    while (!notes.Eof()) {
        const qint32 num = qint32(platform::CLng(GetField(notes, QStringLiteral("NUM"))));
        if (!batchprintListed(feeNotes_, num)) {
            const platform::Variant date = GetField(notes, QStringLiteral("DATE"));
            const QString dateText = platform::IsDate(date) ? platform::Format(date, QStringLiteral("dd/mm/yyyy")) : QString();
            feeNotes_.append({num, accountText + QStringLiteral(" - ") + batchprintField(notes, QStringLiteral("NTAXE"))
                                       + QStringLiteral(" - ") + dateText + QStringLiteral(" - ")
                                       + batchprintField(notes, QStringLiteral("OBJET"))});
        }
        notes.MoveNext();
    }
    notes.Close();
}

bool BatchPrintList::AddAccount(qint32 num)
{
    if (HasAccount(num))
        return false;
    const QString text = addAccountLine(num);
    if (text.isEmpty())
        return false;
    addFeeNotes(num, text);
    return true;
}

void BatchPrintList::RemoveAccount(int row)
{
    if (row < 0 || row >= accounts_.size())
        return;
    const QString text = accounts_.takeAt(row).text;
    feeNotes_.removeIf([&text](const BatchPrintLine& note) { return note.text.startsWith(text); });
}

void BatchPrintList::RemoveFeeNotes(QList<int> rows)
{
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (int row : rows) {
        if (row >= 0 && row < feeNotes_.size())
            feeNotes_.removeAt(row);
    }
}

void BatchPrintList::Clear()
{
    accounts_.clear();
    feeNotes_.clear();
}

void BatchPrintList::PreSelect(const QDate& date, BatchPreselection choice)
{
    static const char* const endings[] = {"", " AND DEBIT>CREDIT", " AND DEBIT<CREDIT", " AND DEBIT=CREDIT"};
    const QString sql = QStringLiteral("SELECT * FROM CPT,TAXE,LIGNES_TAXE WHERE LEFT(CLASSE,2)<>'46' AND TAXE.NUMKVB=CPT.NUM "
                                       "AND TERMINE=1 AND LIGNES_TAXE.NUMJTX=TAXE.NUM AND LIGNES_TAXE.DATEKVB=?")
                        + QString::fromLatin1(endings[int(choice)]) + QStringLiteral(" ORDER BY NTAXE");
    QList<std::pair<qint32, qint32>> found;
    platform::db::Recordset rows = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, {date});
    while (!rows.Eof()) {
        found.append({qint32(platform::CLng(GetField(rows, QStringLiteral("CPT.NUM")))),
                      qint32(platform::CLng(GetField(rows, QStringLiteral("TAXE.NUM"))))});
        rows.MoveNext();
    }
    rows.Close();
    for (const auto& [account, note] : found) {
        const QString text = addAccountLine(account);
        if (!text.isEmpty())
            addFeeNotes(account, text, note);
    }
}

QList<qint32> BatchPrintList::FeeNotesOf(int accountRow) const
{
    QList<qint32> notes;
    if (accountRow < 0 || accountRow >= accounts_.size())
        return notes;
    for (const BatchPrintLine& note : feeNotes_) {
        if (note.text.startsWith(accounts_[accountRow].text))
            notes << note.num;
    }
    return notes;
}

bool HasFeesWaitingForPrints()
{
    return HasTaxeAReporter(0);
}

} // namespace kvb
