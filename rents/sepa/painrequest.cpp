#include "rents/sepa/painrequest.h"

#include "core/bank/details/iban.h"
#include "core/bank/services/sagesimport.h"
#include "platform/os/ini/inistorage.h"
#include "platform/os/ini/inivalues.h"
#include "platform/os/paths/paths.h"
#include "rents/sepa/sepatext.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace kvb {

namespace {

using PainSection = platform::IniValues::Section;

QString painNoSpace(const QString& text)
{
    // A text without blanks is shared, not copied.
    QString kept = text;
    kept.removeIf([](QChar c) { return c.isSpace(); });
    return kept;
}

bool painAsciiUpper(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool painAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString painCompact(const QString& text)
{
    return painNoSpace(text).toUpper();
}

// "DD/MM/YYYY", read by hand: a request holds thousands of dates, and a format string is parsed
// again at each call.
QDate painDate(const QString& text)
{
    const QString date = text.trimmed();
    if (date.size() != 10 || date.at(2) != u'/' || date.at(5) != u'/')
        return {};
    for (const int at : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (date.at(at) < u'0' || date.at(at) > u'9')
            return {};
    }
    return QDate(QStringView(date).right(4).toInt(), QStringView(date).mid(3, 2).toInt(), QStringView(date).left(2).toInt());
}

// An identifier of the EPC rules: Latin characters, 1 to 35 of them, no "/" at either end, no "//".
bool painIdentifierValid(const QString& id)
{
    return !id.isEmpty() && id.size() <= 35 && IsSepaLatinText(id) && !id.startsWith(u'/') && !id.endsWith(u'/')
           && !id.contains(QStringLiteral("//"));
}

// How a debit is named in a message: its number, holder and reference.
QString painNamed(int n, const PainSection& values)
{
    QString who = values.value(u"TITULAIRE").trimmed();
    if (who.isEmpty())
        who = QStringLiteral("titulaire inconnu");
    return QStringLiteral("Prélèvement n° %1 (%2, %3) : ").arg(n).arg(who, values.value(u"PMTINFID").trimmed());
}

QString painReadTransaction(int n, const PainSection& values, PainTransaction& out)
{
    // The debit is named only when it is refused: thousands of sound ones need no message.
    const auto refused = [&](const QString& why) { return painNamed(n, values) + why; };
    out.seqTp = values.value(u"SEQTP").trimmed().toUpper();
    if (out.seqTp != QLatin1String("FRST") && out.seqTp != QLatin1String("RCUR"))
        return refused(QStringLiteral("le type de séquence doit être FRST ou RCUR."));
    out.pmtInfId = values.value(u"PMTINFID").trimmed();
    if (SepaLatin(out.pmtInfId).isEmpty())
        return refused(QStringLiteral("la référence du prélèvement est absente."));
    out.cents = PainAmountCents(values.value(u"MT"));
    if (out.cents < 1)
        return refused(QStringLiteral("le montant est invalide (de 0,01 à 999 999 999,99 euros)."));
    out.date = painDate(values.value(u"DATE"));
    if (!out.date.isValid())
        return refused(QStringLiteral("la date de prélèvement est invalide."));
    out.mandateId = painNoSpace(values.value(u"MANDAT_ID"));
    if (!painIdentifierValid(out.mandateId))
        return refused(QStringLiteral("la référence unique du mandat est invalide."));
    out.mandateDate = painDate(values.value(u"MANDAT_DATE"));
    if (!out.mandateDate.isValid())
        return refused(QStringLiteral("la date de signature du mandat est invalide."));
    out.holder = SepaLatin(values.value(u"TITULAIRE")).left(70);
    if (out.holder.isEmpty())
        return refused(QStringLiteral("le titulaire du compte est absent."));
    out.iban = painCompact(values.value(u"IBAN"));
    if (!PainIbanValid(out.iban))
        return refused(QStringLiteral("l'IBAN est invalide."));
    out.bic = painCompact(values.value(u"BIC"));
    if (!PainBicValid(out.bic))
        return refused(QStringLiteral("le BIC est invalide."));
    return QString();
}

QString painReadHeader(const PainSection& header, PainRequest& out)
{
    const QString named = QStringLiteral("En-tête de la demande : ");
    bool ok = false;
    out.grpMax = header.value(u"GRPMAX").trimmed().toInt(&ok);
    if (!ok || out.grpMax < 1)
        return named + QStringLiteral("le nombre maximal de lots par fichier (GRPMAX) est invalide.");
    out.msgId = SepaLatin(header.value(u"MSGID"));
    if (out.msgId.isEmpty())
        return named + QStringLiteral("l'identifiant du message (MSGID) est absent.");
    out.initiatingName = SepaLatin(header.value(u"INITIATING_NAME")).left(70);
    if (out.initiatingName.isEmpty())
        return named + QStringLiteral("le nom du créancier est absent.");
    out.initiatingIban = painCompact(header.value(u"INITIATING_IBAN"));
    if (!PainIbanValid(out.initiatingIban))
        return named + QStringLiteral("l'IBAN du créancier est invalide.");
    out.initiatingBic = painCompact(header.value(u"INITIATING_BIC"));
    if (!PainBicValid(out.initiatingBic))
        return named + QStringLiteral("le BIC du créancier est invalide.");
    out.initiatingIcs = painCompact(header.value(u"INITIATING_ICS"));
    if (!PainIcsValid(out.initiatingIcs))
        return named + QStringLiteral("l'identifiant créancier SEPA (ICS) est invalide.");
    return QString();
}

} // namespace

// Checked by hand, not by a pattern: a request holds thousands of IBANs and BICs.
bool PainIbanValid(const QString& iban)
{
    // Two letters, two digits, then 1 to 30 letters or digits.
    const QString compact = painCompact(iban);
    if (compact.size() < 5 || compact.size() > 34)
        return false;
    for (qsizetype i = 0; i < compact.size(); ++i) {
        const QChar c = compact[i];
        const bool ok = i < 2 ? painAsciiUpper(c) : i < 4 ? painAsciiDigit(c) : painAsciiUpper(c) || painAsciiDigit(c);
        if (!ok)
            return false;
    }
    return IbanCheckDigitsValid(compact);
}

bool PainBicValid(const QString& bic)
{
    // Six letters, a letter or a digit from 2, a letter but "O" or a digit, then three letters or
    // digits or none.
    const QString compact = painCompact(bic);
    if (compact.size() != 8 && compact.size() != 11)
        return false;
    for (qsizetype i = 0; i < compact.size(); ++i) {
        const QChar c = compact[i];
        const bool ok = i < 6    ? painAsciiUpper(c)
                        : i == 6 ? painAsciiUpper(c) || (c >= u'2' && c <= u'9')
                        : i == 7 ? (painAsciiUpper(c) && c != u'O') || painAsciiDigit(c)
                                 : painAsciiUpper(c) || painAsciiDigit(c);
        if (!ok)
            return false;
    }
    return true;
}

bool PainIcsValid(const QString& ics)
{
    // Country, two check digits, three free characters of the creditor's business, then the
    // national identifier; the check digits cover the identifier and the country, not the business code.
    static const QRegularExpression form(QStringLiteral("^[A-Z]{2}[0-9]{2}[A-Z0-9]{3}[A-Z0-9]{1,28}$"));
    const QString compact = painCompact(ics);
    if (!form.match(compact).hasMatch())
        return false;
    const QStringView number(compact);
    const int check = 98 - IbanMod97(u"00", IbanMod97(number.left(2), IbanMod97(number.mid(7))));
    return check == compact.mid(2, 2).toInt();
}

qint64 PainAmountCents(const QString& text)
{
    // 1 to 9 digits of euros, then "," or "." and 1 or 2 digits of cents, or nothing; read by hand.
    const QString plain = painNoSpace(text);
    qint64 euros = 0;
    qsizetype at = 0;
    while (at < plain.size() && painAsciiDigit(plain[at]))
        euros = euros * 10 + (plain[at++].unicode() - u'0');
    if (at < 1 || at > 9)
        return -1;
    if (at == plain.size())
        return euros * 100;
    if (plain[at] != u',' && plain[at] != u'.')
        return -1;
    const QStringView cents = QStringView(plain).sliced(at + 1);
    if (cents.isEmpty() || cents.size() > 2 || !std::all_of(cents.begin(), cents.end(), painAsciiDigit))
        return -1;
    return euros * 100 + (cents[0].unicode() - u'0') * 10 + (cents.size() == 2 ? cents[1].unicode() - u'0' : 0);
}

PainRequestRead ReadPainRequest(const QString& path)
{
    PainRequestRead read;
    const QString native = platform::MapPath(path);
    if (!QFileInfo(native).isFile()) {
        read.error = QStringLiteral("Le fichier de demande de prélèvements est introuvable (%1).").arg(path);
        return read;
    }
    const platform::IniValues sections = platform::LoadIniDocument(native, platform::TextEncoding::Windows1252).values();
    const PainSection header = sections.section(u"GRPHDR");
    bool ok = false;
    const qint64 count = header.value(u"NTRANSACTION").trimmed().toLongLong(&ok);
    if (!ok || count < 1) {
        read.error = QStringLiteral("Le fichier de demande ne contient aucun prélèvement (NTRANSACTION).");
        return read;
    }
    read.error = painReadHeader(header, read.request);
    if (!read.error.isEmpty())
        return read;
    // A count beyond the sections present stops at the first missing one, whatever its size.
    for (qint64 n = 1; n <= count; ++n) {
        const PainSection section = sections.section(QString(QStringLiteral("TRANSACTION") + QString::number(n)));
        if (!section.exists()) {
            read.error = QStringLiteral("Le prélèvement n° %1 est absent du fichier de demande.").arg(n);
            return read;
        }
        PainTransaction transaction;
        read.error = painReadTransaction(int(n), section, transaction);
        if (!read.error.isEmpty())
            return read;
        read.request.transactions.push_back(std::move(transaction));
    }
    return read;
}

} // namespace kvb
