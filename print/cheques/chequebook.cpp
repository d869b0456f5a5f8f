#include "print/cheques/chequebook.h"

#include "core/ini/inikeys.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/programini.h"
#include "core/workstation/posts/workstation.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

namespace {

// The journal's row, the first when several carry the code; at its end when there is none.
platform::db::Recordset chequebookJournalRow(const QString& journal)
{
    return MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=?"), 0, {journal});
}

// The chequebook field the workstation uses for the account.
QString chequebookField(const platform::db::Recordset& rs)
{
    const QString ncpt = platform::CStr(GetField(rs, QStringLiteral("NCPT")));
    const bool receipts = ncpt.startsWith(QLatin1String("511")) || ncpt.startsWith(QLatin1String("541"));
    const int book = receipts ? Workstation().ReceiptLayout : Workstation().ChequeLayout;
    return book >= 3 ? QStringLiteral("DERNLC3") : book == 2 ? QStringLiteral("DERNLC2") : QStringLiteral("DERNLC");
}

} // namespace

qint16 GetChequeCopies(const QString& journal)
{
    platform::db::Recordset rs = chequebookJournalRow(journal);
    double copies = 1;
    if (!rs.Eof())
        copies = std::nearbyint(platform::Val(platform::CStr(GetField(rs, QStringLiteral("NCOPIES")))));
    rs.Close();
    return copies >= 1 && copies <= 9 ? qint16(copies) : qint16(1);
}

QString GetChequePrinter(const QString& journal)
{
    platform::db::Recordset rs = chequebookJournalRow(journal);
    QString printer;
    if (!rs.Eof()) {
        const QString ini = FindProgramIni();
        if (ReadIniKey(QStringLiteral("LCR"), QStringLiteral("MODE"), QString(), ini).toUpper() == QLatin1String("INI"))
            printer = ReadIniKey(QStringLiteral("LCR"), QStringLiteral("JL") + platform::CStr(GetField(rs, QStringLiteral("JL"))),
                                 QString(), ini);
        else
            printer = platform::CStr(GetField(rs, QStringLiteral("NOMIMP")));
    }
    rs.Close();
    return printer;
}

QString GetNextChequeNo(const QString& journal)
{
    platform::db::Recordset rs = chequebookJournalRow(journal);
    if (rs.Eof()) {
        rs.Close();
        return QString();
    }
    const qint64 last = qint64(platform::Val(platform::CStr(GetField(rs, chequebookField(rs)))));
    rs.Close();
    return QStringLiteral("%1").arg((last + 1) % 10000000, 7, 10, QLatin1Char('0'));
}

void SetLastChequeNo(const QString& journal, const QString& number)
{
    platform::db::Recordset rs = chequebookJournalRow(journal);
    if (!rs.Eof()) {
        const QString field = chequebookField(rs);
        EditRec(rs);
        SetField(rs, field, platform::Val(number));
        UpdateRec(rs, true);
    }
    rs.Close();
}

} // namespace kvb
