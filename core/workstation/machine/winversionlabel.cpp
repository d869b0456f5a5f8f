#include "core/workstation/machine/winversionlabel.h"

#include "core/settings/programini.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

namespace {

// What GetVersion answers on the Windows after 7 to a program that does not declare them:
// major 6, minor 2, build 9200.
constexpr quint32 winversionReported = 6u | (2u << 8) | (9200u << 16);

} // namespace

QString GetWinVersionText()
{
    const quint32 v = winversionReported;
    return QString::number(v & 0xFFu) + QLatin1Char('.')
           + QStringLiteral("%1").arg(((v & 0xFFFFu) - (v & 0xFFu)) / 100u, 2, 10, QLatin1Char('0')) + QLatin1Char('.')
           + QString::number(v / 0x10000u);
}

QString WinVersionLabel(QString& version)
{
    if (version.isEmpty())
        version = GetWinVersionText();
    static const struct {
        const char* pattern;
        const char* label;
    } labels[] = {
        {"10.*", "10 ou supérieur"},
        {"6.03*", "8.1/2012 server R2"},
        {"6.02*", "7 SP1/8/2012 server ou 10"},
        {"6.01*", "7/2008 server R2"},
        {"6.00*", "Vista/2008 server"},
        {"6.0*", "supérieur à 8.1"},
        {"5.*", "2000/XP/2003 server"},
        {"4.1*", "9x"},
        {"4.0*", "NT4"},
        {"3.0*", "NT3"},
        {"3.1*", "3.1"},
    };
    for (const auto& entry : labels) {
        if (platform::Like(version, QLatin1String(entry.pattern)))
            return QString::fromUtf8(entry.label);
    }
    return QString();
}

bool NeedsSendKeysComponent()
{
    QString version = GetWinVersionText();
    if (ReadProgramParam(QStringLiteral("TRACESENDKEYS"), QStringLiteral("0")) == QLatin1String("1")) {
        QString shown = version;
        platform::ui::MsgBox(QStringLiteral("Windows Version: ") + version + QStringLiteral(" / ") + WinVersionLabel(shown));
    }
    if (platform::Like(version, QStringLiteral("10.*")))
        return true;
    return platform::Like(version, QStringLiteral("6.0*")) && !platform::Like(version, QStringLiteral("6.00*"))
           && !platform::Like(version, QStringLiteral("6.01*")) && !platform::Like(version, QStringLiteral("6.02*"));
}

} // namespace kvb
