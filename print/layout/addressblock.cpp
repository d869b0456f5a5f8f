#include "print/layout/addressblock.h"

#include "print/layout/letterhead.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"

#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString addressblockField(const platform::db::Recordset& account, const char* field)
{
    return platform::CStr(GetField(account, QString::fromLatin1(field)));
}

} // namespace

void PrintJobAddressBlock(const platform::db::Recordset& account)
{
    constexpr qint32 left = 375;
    constexpr qint32 right = 675;
    constexpr qint32 lineHeight = 16;

    PrintJobLetterhead();

    PrintJobFont(QStringLiteral("Arial"), 9, true, false, false);
    QString name;
    const qint16 nameLines = WrapPrintText(addressblockField(account, "JFC_NOM"), name, 285, false);
    qint32 top = 145;
    PrintJobText({left, top, right, top + lineHeight * nameLines}, name, PrintJobAlign::Left);
    top += lineHeight * nameLines;

    PrintJobFont(QStringLiteral("Arial"), 9, false, false, false);
    const auto line = [&](const QString& text) {
        PrintJobText({left, top, right, top + lineHeight}, text, PrintJobAlign::Left);
        top += lineHeight;
    };
    line(addressblockField(account, "JFC_ADRESSE"));
    line(addressblockField(account, "JFC_COMPADR1"));
    line(addressblockField(account, "JFC_COMPADR2"));
    line(addressblockField(account, "JFC_CODPOST") + u' ' + addressblockField(account, "JFC_VILLE"));
    // Journals and collective accounts have no country line.
    if (platform::Val(addressblockField(account, "TYPE")) == 0)
        line(addressblockField(account, "JFC_PAYS"));
}

} // namespace kvb
