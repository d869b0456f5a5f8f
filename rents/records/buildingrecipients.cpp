#include "rents/records/buildingrecipients.h"

#include "accounts/records/rowvalues.h"

namespace kvb {

LetterRecipient FindLetterRecipient(platform::db::Database db, qint32 num)
{
    LetterRecipient recipient;
    if (num <= 0)
        return recipient;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NUM, REF FROM TIERS WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    if (!rs.Eof())
        recipient = {qint32(RowNumber(rs, "NUM")), RowText(rs, "REF")};
    rs.Close();
    return recipient;
}

std::vector<LetterRecipient> BuildingRecipients(platform::db::Database db, qint32 building)
{
    std::vector<LetterRecipient> recipients;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT SYNDICNUM, IMPOT1NUM, IMPOT2NUM FROM IMMEUBLE WHERE NUM=?"),
                                                  platform::db::dbOpenSnapshot, {building});
    if (rs.Eof()) {
        rs.Close();
        return recipients;
    }
    const qint32 nums[] = {qint32(RowNumber(rs, "SYNDICNUM")), qint32(RowNumber(rs, "IMPOT1NUM")), qint32(RowNumber(rs, "IMPOT2NUM"))};
    rs.Close();
    for (const qint32 num : nums) {
        const LetterRecipient recipient = FindLetterRecipient(db, num);
        if (recipient.num > 0)
            recipients.push_back(recipient);
    }
    return recipients;
}

} // namespace kvb
