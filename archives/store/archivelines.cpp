/*
 * Finds the last movement of an account by walking its lines once and keeping the latest valid
 * date, with ArchLineDate choosing the date of each line.
 */
#include "archives/store/archivelines.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/archivenames.h"

namespace kvb {

QDate ArchLineDate(const platform::db::Recordset& ecr)
{
    const QString label = RowText(ecr, "LIBELLE");
    if (label.startsWith(QLatin1String("R*"))) {
        // Takes the ten characters after the two of the mark; text that gives no valid date falls
        // through to the line's own DATE.
        const QDate carried = ArchTextDate(label.mid(2, 10));
        if (carried.isValid())
            return carried;
    }
    return RowDate(ecr, "DATE");
}

platform::Variant ArchLastMovement(platform::db::Recordset ecr)
{
    QDate last;
    for (; !ecr.Eof(); ecr.MoveNext()) {
        const QDate date = ArchLineDate(ecr);
        if (date.isValid() && (!last.isValid() || date > last))
            last = date;
    }
    return last.isValid() ? platform::Variant(last) : platform::Variant::Null();
}

} // namespace kvb
