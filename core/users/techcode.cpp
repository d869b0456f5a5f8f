#include "core/users/techcode.h"

#include "core/users/passwordhash.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/programini.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "platform/vb/strings/strings.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace kvb {

namespace {

// The key every workstation uses unless its KVB.INI says otherwise.
const QString techcodeDefaultKey = QStringLiteral("KVB-INTERV-7C3E91A5D2");

} // namespace

QString TechCodeKey()
{
    return ReadProgramParam(QStringLiteral("CLETECH"), techcodeDefaultKey);
}

QString MakeTechCode(const platform::Variant& date)
{
    const QString given = date.isNull() ? QString() : platform::Trim(platform::CStr(date));
    const QString day = platform::Format(given.isEmpty() ? platform::Variant(ReadPref(Pref::DateComptable))
                                                         : platform::Variant(given),
                                         QStringLiteral("DD/MM/YYYY"));
    const QByteArray mac = QMessageAuthenticationCode::hash(day.toUtf8(), TechCodeKey().toUtf8(),
                                                            QCryptographicHash::Sha256);
    const quint32 number = (quint32(quint8(mac[0])) << 24) | (quint32(quint8(mac[1])) << 16)
        | (quint32(quint8(mac[2])) << 8) | quint32(quint8(mac[3]));
    return QLatin1Char('$') + QStringLiteral("%1").arg(number % 1000000, 6, 10, QLatin1Char('0'));
}

bool CheckTechCode(const QString& typed)
{
    const QByteArray code = MakeTechCode().toUtf8();
    const QByteArray given = typed.toUtf8();
    // Both comparisons always run, so the time does not tell which form was typed.
    const bool withDollar = SameSecret(given, code);
    const bool withoutDollar = SameSecret(QByteArrayLiteral("$") + given, code);
    return withDollar || withoutDollar;
}

bool IsTechCode(const QString& typed)
{
    return SameSecret(typed.toUtf8(), MakeTechCode().toUtf8());
}

} // namespace kvb
