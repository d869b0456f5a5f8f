#include "entry/levies/levyparams.h"

#include "core/amounts/amounts.h"
#include "core/bank/details/iban.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"

#include <algorithm>

namespace kvb {

namespace {

QString levyparamsRead(int number) { return ReadPref(static_cast<Pref>(number)); }

void levyparamsWrite(int number, const QString& text) { WritePref(static_cast<Pref>(number), text); }

QString levyparamsRate(const QString& text) { return FormatNum(ParseMt(text), AmountFormat()); }

bool levyparamsLetter(QChar c) { return c >= u'A' && c <= u'Z'; }

} // namespace

IfuParamValues LoadIfuParams()
{
    IfuParamValues values;
    values.account = levyparamsRead(379);
    values.label1 = levyparamsRead(380);
    values.rate1 = levyparamsRead(381);
    values.label2 = levyparamsRead(383);
    values.rate2 = levyparamsRead(384);
    for (int i = 0; i < 5; ++i) {
        values.components[i] = levyparamsRead(385 + i);
        values.nonResidentBank[i] = levyparamsRead(394 + i);
        values.sieBank[i] = levyparamsRead(401 + i);
    }
    return values;
}

void SaveIfuParams(const IfuParamValues& values)
{
    levyparamsWrite(379, values.account);
    levyparamsWrite(380, values.label1);
    levyparamsWrite(381, levyparamsRate(values.rate1));
    levyparamsWrite(382, values.account);
    levyparamsWrite(383, values.label2);
    levyparamsWrite(384, levyparamsRate(values.rate2));
    for (int i = 0; i < 5; ++i)
        levyparamsWrite(385 + i, levyparamsRate(values.components[i]));
    for (int i = 0; i < 5; ++i)
        levyparamsWrite(401 + i, values.sieBank[i].toUpper());
    for (int i = 0; i < 5; ++i)
        levyparamsWrite(394 + i, values.nonResidentBank[i].toUpper());
}

bool ValidIfuRate(QString& text)
{
    const bool digits = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    const double rate = ParseMt(text);
    if (!digits || rate < 0 || rate > 100)
        return false;
    text = FormatNum(rate, QStringLiteral("#0.00"));
    return true;
}

QString IfuSocialTotal(const std::array<QString, 5>& components)
{
    double total = 0;
    for (const QString& component : components)
        total += ParseMt(component);
    return FormatNum(total, AmountFormat());
}

QString CheckIfuIban(const QString& text, bool technician)
{
    const QString compact = FormatIban(text).remove(u' ');
    if (compact.isEmpty())
        return QString();
    if (compact.size() < 2 || !levyparamsLetter(compact.at(0)) || !levyparamsLetter(compact.at(1)))
        return QStringLiteral("Les 2 premiers caractères de l'IBAN correspondent au code pays et doivent être 2 lettres !");
    if (compact.size() <= 4)
        return QStringLiteral("L'IBAN doit contenir au moins 5 caractères !");
    const QString rebuilt = CalcIban(compact.left(2), compact.mid(4));
    if (QString(rebuilt).remove(u' ') == compact)
        return QString();
    QString message = QStringLiteral("Le code de contrôle de l'IBAN n'est pas correct!");
    if (technician)
        message += QStringLiteral("\r\n") + rebuilt;
    return message;
}

} // namespace kvb
