#include "print/layout/letterhead.h"

#include "print/job/printjobwriters.h"

#include "core/records/prefs.h"

namespace kvb {

void PrintJobLetterhead()
{
    constexpr qint32 left = 10;
    constexpr qint32 right = 460;
    constexpr qint32 lineHeight = 16;
    qint32 top = 10;
    const auto line = [&](const QString& text) {
        PrintJobText({left, top, right, top + lineHeight}, text, PrintJobAlign::Left);
        top += lineHeight;
    };

    PrintJobColor(0);
    PrintJobFont(QStringLiteral("Arial"), 10, true, false, false);
    line(ReadPref(1));
    line(ReadPref(9));
    line(ReadPref(10));
    line(ReadPref(11));
    line(ReadPref(12) + u' ' + ReadPref(13));

    PrintJobFont(QStringLiteral("Arial"), 9, false, false, false);
    top += 5;
    line(QStringLiteral("Téléphone : ") + ReadPref(14));
    line(QStringLiteral("Télécopie  : ") + ReadPref(15));
    const QString email = ReadPref(247);
    if (email.size() > 2)
        line(QStringLiteral("E-mail : ") + email);
    line(QStringLiteral("SIRET : ") + ReadPref(165));
}

} // namespace kvb
