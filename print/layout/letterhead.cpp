#include "print/layout/letterhead.h"

#include "print/job/format/printjobwriters.h"

#include "core/records/prefs/prefs.h"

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
    line(ReadPref(Pref::IntituleEtude));
    line(ReadPref(Pref::Notaire));
    line(ReadPref(Pref::Adresse1));
    line(ReadPref(Pref::Adresse2));
    line(ReadPref(Pref::CodePostal) + u' ' + ReadPref(Pref::Localite));

    PrintJobFont(QStringLiteral("Arial"), 9, false, false, false);
    top += 5;
    line(QStringLiteral("Téléphone : ") + ReadPref(Pref::Telephone));
    line(QStringLiteral("Télécopie  : ") + ReadPref(Pref::Fax));
    const QString email = ReadPref(Pref::Email);
    if (email.size() > 2)
        line(QStringLiteral("E-mail : ") + email);
    line(QStringLiteral("SIRET : ") + ReadPref(Pref::NumeroSiret));
}

} // namespace kvb
