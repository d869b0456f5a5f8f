#include "entry/numbering/entrygridnumbers.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/entrynumbers/linestates.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

bool IsEdiPiece(const QString& piece)
{
    const QString whole = piece.trimmed();
    return whole == QLatin1String("E") || whole == QLatin1String("M");
}

qint32 FSaisieGetLastEcr(bool edi, bool advanceMode)
{
    if (!advanceMode)
        return GetLastNoEcr(edi, QString(), true);
    const QString sql = edi ? QStringLiteral("SELECT TOP 1 NOECR FROM ECR WHERE AVANCE=%1 AND NOECR>%2 ORDER BY NOECR DESC")
                                  .arg(avance::Advance)
                                  .arg(noecr::AdvanceEdiBand)
                            : QStringLiteral("SELECT TOP 1 NOECR FROM ECR WHERE AVANCE=%1 AND NOECR>0 AND NOECR<%2 "
                                             "ORDER BY NOECR DESC")
                                  .arg(avance::Advance)
                                  .arg(noecr::AdvanceEdiBand);
    platform::db::Recordset rs = MainDb().OpenRecordset(sql);
    const qint32 last = rs.Eof() ? (edi ? noecr::AdvanceEdiBand : 0)
                                 : qint32(platform::CLng(GetField(rs, QStringLiteral("NOECR"))));
    rs.Close();
    return last;
}

void RenumEcrEdi(std::vector<EntryGridLine>& lines, qint32 lastOrdinary, qint32 lastHeld)
{
    int ordinaryUsed = 0;
    int heldUsed = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EntryGridLine& line = lines[i];
        if (i == 0 || line.startsEntry) {
            line.number = line.edi ? lastHeld + ++heldUsed : lastOrdinary + ++ordinaryUsed;
        } else {
            line.number = lines[i - 1].number;
        }
        line.sasVisible = line.edi && (i == 0 || line.startsEntry);
    }
}

void RenumEcrEdi(std::vector<EntryGridLine>& lines, bool advanceMode)
{
    RenumEcrEdi(lines, FSaisieGetLastEcr(false, advanceMode), FSaisieGetLastEcr(true, advanceMode));
}

void RenumEcr(std::vector<EntryGridLine>& lines, qint32 lastOrdinary, qint32 lastHeld)
{
    for (const bool edi : {false, true}) {
        std::size_t first = 0;
        while (first < lines.size() && lines[first].edi != edi)
            ++first;
        if (first == lines.size())
            continue;
        const qint32 last = edi ? lastHeld : lastOrdinary;
        const qint32 shift = last - lines[first].number + 1;
        if (shift == 0)
            continue;
        for (std::size_t i = first; i < lines.size(); ++i) {
            if (lines[i].edi == edi)
                lines[i].number += shift;
        }
    }
}

void RenumEcr(std::vector<EntryGridLine>& lines, bool advanceMode)
{
    RenumEcr(lines, FSaisieGetLastEcr(false, advanceMode), FSaisieGetLastEcr(true, advanceMode));
}

} // namespace kvb
