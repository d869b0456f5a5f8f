/*
 * Serves lookups, listing and saving of LIBAUTO through one helper that opens an editable dynaset,
 * each caller adding its own WHERE or ORDER BY tail with bound parameters. The lookups answer
 * empty while the main database is closed, whereas saving and deleting go straight to it, so it
 * must be open before they are called.
 */
#include "accounts/labels/libautotable.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

platform::db::Recordset libautoOpen(const QString& where, const QList<platform::Variant>& parameters)
{
    return MainDb().OpenRecordset(QStringLiteral("SELECT * FROM LIBAUTO") + where, platform::db::dbOpenDynaset,
                                  parameters);
}

} // namespace

std::optional<QString> FindLibAuto(const QString& code)
{
    if (!MainDbOpen())
        return std::nullopt;
    platform::db::Recordset rs = libautoOpen(QStringLiteral(" WHERE CODELIB = ?"), {code});
    if (rs.Eof())
        return std::nullopt;
    return platform::CStr(GetField(rs, QStringLiteral("LIB")));
}

std::vector<LibAutoRow> LibAutoRows()
{
    std::vector<LibAutoRow> rows;
    if (!MainDbOpen())
        return rows;
    for (platform::db::Recordset rs = libautoOpen(QStringLiteral(" ORDER BY CODELIB"), {}); !rs.Eof(); rs.MoveNext())
        rows.push_back({qint32(platform::CLng(rs.Value(QStringLiteral("NUM")))),
                        platform::CStr(GetField(rs, QStringLiteral("CODELIB"))),
                        platform::CStr(GetField(rs, QStringLiteral("LIB")))});
    return rows;
}

bool LibAutoCodeExists(const QString& code)
{
    return FindLibAuto(code).has_value();
}

qint32 SaveLibAuto(qint32 num, const QString& code, const QString& lib)
{
    platform::db::Recordset rs = libautoOpen(QStringLiteral(" WHERE NUM = ?"), {num});
    // A num that no longer matches a row is added as a new one, just as 0 is, so the caller must
    // go on with the NUM answered and not with the one it passed.
    if (num != 0 && !rs.Eof())
        EditRec(rs);
    else
        AddNewRec(rs);
    SetField(rs, QStringLiteral("CODELIB"), code);
    SetField(rs, QStringLiteral("LIB"), lib);
    // NUM is read while the record is still being edited or added, before UpdateRec ends that
    // state and the recordset may no longer stand on the row.
    const qint32 saved = qint32(platform::CLng(rs.Value(QStringLiteral("NUM"))));
    UpdateRec(rs, false);
    return saved;
}

void DeleteLibAuto(qint32 num)
{
    MainDb().Execute(QStringLiteral("DELETE FROM LIBAUTO WHERE NUM = ?"), {num});
}

} // namespace kvb
