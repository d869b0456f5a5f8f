/*
 * Tests and normalises what is typed in a dialog field by looking its tag up in a table of rules.
 * CheckQuestField trims the text, finds the rule and hands back its result. The rules are small
 * lambdas over shared helpers, and they answer through questchecksPass or questchecksFail: passed,
 * passed with a warning, or refused with or without a message. The result carries a text even on
 * refusal, sometimes already reformatted. What depends on the open database, such as the
 * accounting date, reaches the rules through the context that OpenDbQuestContext fills, while the
 * amount rules read AmountFormat themselves.
 */
#include "shell/dialogs/questchecks.h"

#include "accounts/labels/expandlibauto.h"
#include "core/amounts/amounts.h"
#include "core/amounts/dates.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/text/addresses/emailaddress.h"
#include "core/users/notaireclercref.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <map>

namespace kvb {

namespace {

// A message given here is a warning: the field still passes. The parameters are text then message,
// but the QuestCheck members are message then text; both are QString, so swapping them would
// compile without a word.
QuestCheck questchecksPass(const QString& text, const QString& message = QString())
{
    return {true, message, text};
}

QuestCheck questchecksFail(const QString& text, const QString& message)
{
    return {false, message, text};
}

bool questchecksDigits(const QString& text, int count)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // The length is compared apart from the pattern, so "0123" fails for a count of 5 while
    // "01234" passes with its leading zero kept.
    return text.size() == count && digits.match(text).hasMatch();
}

// A whole number written plainly: it reads back as itself.
bool questchecksPlainNumber(const QString& text)
{
    // The round trip through a number refuses whatever the number loses: "007" comes back as "7"
    // and "12a" as "12". The empty text is excluded first, so callers may look at the first
    // character after a true answer.
    return !text.isEmpty() && platform::CStr(platform::Val(text)) == text;
}

// "MM/YYYY" when "01/" + text is a date whose month is the one typed (the runtime would read
// "01/13/2024" as the 13th of January).
bool questchecksPeriod(QString& text)
{
    static const QRegularExpression period(QStringLiteral("^([0-9]{1,2})/([0-9]{2}|[0-9]{4})$"));
    // The month is bounded from the captured digits, before the date functions see the text. A
    // month of 0 or 13 therefore never reaches IsDate.
    const QRegularExpressionMatch match = period.match(text);
    if (!match.hasMatch() || match.captured(1).toInt() < 1 || match.captured(1).toInt() > 12)
        return false;
    const QString date = QStringLiteral("01/") + text;
    if (!platform::IsDate(date))
        return false;
    // The text is rewritten only once it is known to be good: "3/2024" is read as 01/3/2024 and
    // becomes "03/2024". On a false answer the caller's text is untouched.
    text = platform::Format(platform::CDate(date), QStringLiteral("mm/yyyy"));
    return true;
}

QuestCheck questchecksRequired(const QString& text, const QString& message)
{
    return text.isEmpty() ? questchecksFail(text, message) : questchecksPass(text);
}

QuestCheck questchecksFiveDigits(const QString& text, const QString& missing, const QString& wrong)
{
    // An empty field gets its own message, so the user can tell a missing code from one of the
    // wrong length or with letters.
    if (text.isEmpty())
        return questchecksFail(text, missing);
    return questchecksDigits(text, 5) ? questchecksPass(text) : questchecksFail(text, wrong);
}

QuestCheck questchecksDate(QString text, const QuestCheckContext& context, bool emptyAllowed, const QString& message)
{
    // Without emptyAllowed an empty text is not refused here; it goes to CompleteDate, which
    // decides.
    if (emptyAllowed && text.isEmpty())
        return questchecksPass(text);
    // CompleteDate works on this function's own copy of the text and runs before either result is
    // built, so the result holds the text as CompleteDate left it, on failure too.
    return CompleteDate(text, context.accountingDate) ? questchecksPass(text) : questchecksFail(text, message);
}

// A deed repertory number: n/m as nn/mmmm, any other number on five digits, a final capital
// letter kept apart as a suffix.
QuestCheck questchecksNoRep(QString text)
{
    QString suffix;
    // The letter is set aside before the number is formatted, because Val stops at the first
    // character that is no digit and the letter would be lost. Only one is taken, and only a
    // capital from A to Z.
    if (!text.isEmpty() && text.back() >= QLatin1Char('A') && text.back() <= QLatin1Char('Z')) {
        suffix = text.back();
        text.chop(1);
    }
    // "12/345B" gives the suffix "B", then "12" and "0345", and so "12/0345B"; "123" has no slash
    // and becomes "00123". Nothing is refused here: an empty text turns into "00000".
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        text = platform::Format(platform::Val(text.left(slash)), QStringLiteral("00")) + QLatin1Char('/') +
               platform::Format(platform::Val(text.mid(slash + 1)), QStringLiteral("0000"));
    else
        text = platform::Format(platform::Val(text), QStringLiteral("00000"));
    return questchecksPass(text + suffix);
}

// A due-notice code: one of the kinds followed by the month "MM/YYYY".
QuestCheck questchecksCode(const QString& text)
{
    if (text.isEmpty())
        return questchecksFail(text, QStringLiteral("Le code est obligatoire !"));
    static const QRegularExpression period(QStringLiteral("^([0-9]{2})/([0-9]{4})$"));
    static const QStringList kinds = {QStringLiteral("F"), QStringLiteral("TVA"), QStringLiteral("DB"),
                                      QStringLiteral("T"), QStringLiteral("H"), QStringLiteral("A")};
    // The month always fills the last seven characters, so the kind is whatever stands before
    // them: "TVA03/2024" splits into "TVA" and "03/2024".
    const QRegularExpressionMatch match = period.match(text.right(7));
    // The length test comes first in the chain, so the kind is never cut with a negative length. A
    // month alone leaves an empty kind, which is not in the list, and the kinds are compared with
    // their case, so "tva03/2024" is refused. Years start at 1999.
    const bool valid = text.size() >= 7 && match.hasMatch() && match.captured(1).toInt() >= 1 &&
                       match.captured(1).toInt() <= 12 && match.captured(2).toInt() >= 1999 &&
                       kinds.contains(text.left(text.size() - 7));
    return valid ? questchecksPass(text) : questchecksFail(text, QStringLiteral("Ce code n'est pas valide !"));
}

QuestCheck questchecksPiece(QString text)
{
    // Apostrophes are dropped before the first letter is read, so "'V12" is accepted and becomes
    // "V0000012". The letter test is case-sensitive.
    text.remove(QLatin1Char('\''));
    const QString first = text.left(1);
    if (first != QLatin1String("V") && first != QLatin1String("L"))
        return questchecksFail(text, QStringLiteral("La pièce doit commencer par 'V' ou 'L' !"));
    return questchecksPass(first + platform::Format(platform::Val(text.mid(1)), QStringLiteral("0000000")));
}

QuestCheck questchecksNumRecu(QString text)
{
    text.remove(QLatin1Char('\''));
    // The "R" is optional when typing, since it is put back below: "12" and "R12" both become
    // "R0000012".
    if (text.startsWith(QLatin1Char('R')))
        text = text.mid(1);
    const double number = platform::Val(text);
    // Val gives 0 for an empty text or one that does not start with a number, so this one test
    // covers a missing and an unreadable receipt number. The refusal returns an empty text, not
    // the typed one.
    if (number == 0)
        return questchecksFail(QString(), QStringLiteral("Le numéro de reçu est obligatoire !"));
    return questchecksPass(QStringLiteral("R") + platform::Format(number, QStringLiteral("0000000")));
}

QuestCheck questchecksSignedAmount(const QString& text, bool negative, const QString& message)
{
    const double amount = ParseMt(text);
    const QString formatted = FormatNum(amount, AmountFormat());
    // Both comparisons are strict, so zero is refused whichever sign is wanted. The formatted
    // amount goes back even on refusal, showing the user how the typing was read.
    const bool good = negative ? amount < 0 : amount > 0;
    return good ? questchecksPass(formatted) : questchecksFail(formatted, message);
}

QuestCheck questchecksPercentage(const QString& text)
{
    const double rate = ParseMt(text);
    if (rate <= 0)
        return questchecksFail(text, QStringLiteral("Le pourcentage est obligatoire !"));
    const QString formatted = FormatNum(rate, AmountFormat() + QStringLiteral("###"));
    // From 100 upwards the rate still passes and the message is only a warning; the refusal above
    // is kept for a rate of zero or less.
    if (rate >= 100)
        return questchecksPass(formatted, QStringLiteral("Le pourcentage ne peut dépasser 100 % !"));
    return questchecksPass(formatted);
}

QuestCheck questchecksPrice(const QString& text)
{
    const double price = ParseMt(text);
    // A price of zero or less passes with a warning and keeps the typed text, unlike the
    // percentage, which is refused in that case.
    if (price <= 0)
        return questchecksPass(text, QStringLiteral("Le cours n'est pas valable !"));
    // The format shows two decimals at least and four at most: 12.5 is written with two, 1.23456
    // is rounded to four.
    return questchecksPass(FormatNum(price, QStringLiteral("#,###,###,##0.00##")));
}

QuestCheck questchecksDepartment(const QString& text, const QuestCheckContext& context)
{
    // A number is written with two digits at least; a code holding a letter ("2A", "2B") is kept
    // as typed, upper-cased, since reading it as a number would make it "02".
    const double number = platform::Val(text);
    const bool digitsOnly = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    const bool lettered = text.size() <= 3 && text.at(0).isDigit() && std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })
                          && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
    // A code that cannot be a department passes with a warning and returns before the query, so
    // the duplicate test sees only well-formed codes.
    if (number <= 0 || (!digitsOnly && !lettered))
        return questchecksPass(text, QStringLiteral("Le numéro de département n'est pas valide !"));
    const QString code = digitsOnly ? platform::Format(number, QStringLiteral("00")) : text.toUpper();
    platform::db::Database db = context.db;
    // The search uses the normalised code: a typed "1" is looked up as "01", the form handed back
    // to the field. Leaving out context.numDEP lets a department be saved again under its own
    // number. The values are bound as parameters, so quotes in them cannot alter the SQL.
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT NUM FROM DEPARTEMENT WHERE NODEP=? AND NUM<>?"), platform::db::dbOpenSnapshot,
        {code, context.numDEP});
    if (!rs.Eof())
        return questchecksFail(code, QStringLiteral("Ce numéro de département existe déjà !"));
    return questchecksPass(code);
}

// A notary/clerk reference: rewritten as checked, or refused with the reason.
QuestCheck questchecksReference(const QString& text)
{
    QString reference = text;
    QString message;
    if (!VerifRefNotaireClerc(reference, message, 0))
        return questchecksFail(reference, message);
    return questchecksPass(reference);
}

// A comment line ending with "*" has the automatic label of its last word expanded; an expansion
// fails the check without a message, so that the user sees the line before going on.
QuestCheck questchecksComment(const QString& text)
{
    if (!text.endsWith(QLatin1Char('*')))
        return questchecksPass(text);
    QString expanded = text;
    ExpandLibAuto(expanded);
    // ExpandLibAuto changes the copy in place, so comparing it with the typed text tells whether
    // anything was expanded. A line it leaves alone passes with its star.
    return expanded == text ? questchecksPass(text) : questchecksFail(expanded, QString());
}

QuestCheck questchecksTariff(const QString& text, const QuestCheckContext& context)
{
    platform::db::Database db = context.db;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NOMVAR FROM VARTAXE WHERE NOMVAR=?"),
                                                          platform::db::dbOpenSnapshot, {text});
    // An empty result is the refusal here, the reverse of the department test: the tariff code
    // must already exist in VARTAXE.
    if (rs.Eof())
        return questchecksFail(text, QStringLiteral("Ce code tarif n'est pas défini dans la liste des variables !"));
    return questchecksPass(text);
}

using QuestchecksRule = std::function<QuestCheck(const QString& text, const QuestCheckContext& context)>;

const std::map<QString, QuestchecksRule>& questchecksRules()
{
    // Static, so the lambdas below can use it without capturing it. The table outlives this call,
    // and a reference captured to an ordinary local would dangle.
    static const QString invalidDate = QStringLiteral("Date invalide. Saisir JJ/MM/AAAA !");
    // Built on the first call and shared by the later ones. A new check needs just an entry here;
    // with a repeated tag, the map would keep the first entry and silently drop the other.
    static const std::map<QString, QuestchecksRule> rules = {
        {QStringLiteral("EMAIL"),
         [](const QString& t, const QuestCheckContext&) {
             if (t.isEmpty())
                 return questchecksFail(t, QStringLiteral("L'adresse e-mail ne peut etre vide !"));
             return IsEmailValid(t) ? questchecksPass(t)
                                    : questchecksFail(t, QStringLiteral("L'adresse e-mail n'est pas valide !"));
         }},
        {QStringLiteral("LIBPART"),
         [](const QString& t, const QuestCheckContext&) {
             return questchecksRequired(t, QStringLiteral("La nature de l'émolument est obligatoire !"));
         }},
        {QStringLiteral("ASSREM"),
         [](const QString& t, const QuestCheckContext&) {
             // No typed text is refused here; the amount is merely rewritten with a format that
             // has no decimal part.
             return questchecksPass(FormatNum(ParseMt(t), QStringLiteral("###,###,###"), true));
         }},
        {QStringLiteral("RACINECPT"),
         [](const QString& t, const QuestCheckContext&) {
             // The order matters: the plain-number test is false on an empty text, so front() is
             // never called on one.
             return questchecksPlainNumber(t) && t.front() != QLatin1Char('-')
                        ? questchecksPass(t)
                        : questchecksFail(t, QStringLiteral("Saisir un numéro de compte ou une racine, entre 1 et 8 chiffres !"));
         }},
        {QStringLiteral("CP"),
         [](const QString& t, const QuestCheckContext&) {
             return questchecksFiveDigits(t, QStringLiteral("Le code postal est obligatoire !"),
                                          QStringLiteral("Un code postal sur 5 chiffres est obligatoire !"));
         }},
        {QStringLiteral("LOC"),
         [](const QString& t, const QuestCheckContext&) {
             return questchecksRequired(t, QStringLiteral("La localité est obligatoire !"));
         }},
        {QStringLiteral("INSEE"),
         [](const QString& t, const QuestCheckContext&) {
             return questchecksFiveDigits(t, QStringLiteral("Le code INSEE est obligatoire !"),
                                          QStringLiteral("Un code INSEE sur 5 chiffres est obligatoire !"));
         }},
        {QStringLiteral("BDIST"),
         [](const QString& t, const QuestCheckContext&) {
             return questchecksRequired(t, QStringLiteral("Le bureau distributeur est obligatoire !"));
         }},
        {QStringLiteral("NOREP"), [](const QString& t, const QuestCheckContext&) { return questchecksNoRep(t); }},
        {QStringLiteral("DUREE"),
         [](const QString& t, const QuestCheckContext&) {
             // Comparing with "0" is enough to exclude zero, since "00" does not read back as
             // itself and already fails the first test.
             return questchecksPlainNumber(t) && t != QLatin1String("0")
                        ? questchecksPass(t)
                        : questchecksFail(t, QStringLiteral("La durée du préavis est obligatoire !"));
         }},
        {QStringLiteral("CODE"), [](const QString& t, const QuestCheckContext&) { return questchecksCode(t); }},
        {QStringLiteral("LIB"),
         [](const QString& t, const QuestCheckContext&) {
             return questchecksRequired(t, QStringLiteral("Le libellé est obligatoire !"));
         }},
        {QStringLiteral("MT"),
         [](const QString& t, const QuestCheckContext&) { return questchecksPass(FormatNum(ParseMt(t), AmountFormat())); }},
        {QStringLiteral("PIECE"), [](const QString& t, const QuestCheckContext&) { return questchecksPiece(t); }},
        {QStringLiteral("NUMRECU"), [](const QString& t, const QuestCheckContext&) { return questchecksNumRecu(t); }},
        {QStringLiteral("LIBECR"),
         [](const QString& t, const QuestCheckContext&) {
             return questchecksRequired(t, QStringLiteral("Le libellé est obligatoire !"));
         }},
        {QStringLiteral("MTECRNEG"),
         [](const QString& t, const QuestCheckContext&) {
             return questchecksSignedAmount(t, true, QStringLiteral("Le montant doit être négatif !"));
         }},
        {QStringLiteral("MTPOS"),
         [](const QString& t, const QuestCheckContext&) {
             return questchecksSignedAmount(t, false, QStringLiteral("Le montant est obligatoire !"));
         }},
        {QStringLiteral("DATEVAR"),
         [](const QString& t, const QuestCheckContext& c) {
             // An empty date is accepted, and the message says so ("ou rien"); DATELIB accepts it
             // too but shows the general message.
             return questchecksDate(t, c, true, QStringLiteral("Date invalide. Saisir JJ/MM/AAAA ou rien !"));
         }},
        {QStringLiteral("DATE"), [](const QString& t, const QuestCheckContext& c) { return questchecksDate(t, c, false, invalidDate); }},
        {QStringLiteral("DATELIB"), [](const QString& t, const QuestCheckContext& c) { return questchecksDate(t, c, true, invalidDate); }},
        {QStringLiteral("PERIODE"),
         [](const QString& t, const QuestCheckContext&) {
             if (t.isEmpty())
                 return questchecksFail(t, QStringLiteral("La période est obligatoire. Saisir MM/AAAA !"));
             // questchecksPeriod rewrites its argument and t is const, hence the copy. On refusal
             // the typed text is returned.
             QString period = t;
             return questchecksPeriod(period) ? questchecksPass(period)
                                              : questchecksFail(t, QStringLiteral("Période invalide. Saisir MM/AAAA !"));
         }},
        {QStringLiteral("NACTE"),
         [](const QString& t, const QuestCheckContext&) {
             // Zero is a valid count here, unlike for DUREE, but an empty field is not.
             return questchecksPlainNumber(t) ? questchecksPass(t)
                                              : questchecksFail(t, QStringLiteral("Complétez obligatoirement le nombre d'actes."));
         }},
        {QStringLiteral("NDECL"),
         [](const QString& t, const QuestCheckContext&) {
             return questchecksPlainNumber(t)
                        ? questchecksPass(t)
                        : questchecksFail(t, QStringLiteral("Complétez obligatoirement le nombre de déclaration de succession."));
         }},
        {QStringLiteral("PERFERM"),
         [](const QString& t, const QuestCheckContext& c) {
             // The same field is a full date or a month depending on the context, so the flag must
             // be set before the check runs.
             if (c.farmInvoicedByDay)
                 return questchecksDate(t, c, false, invalidDate);
             QString period = t;
             return questchecksPeriod(period) ? questchecksPass(period)
                                              : questchecksFail(t, QStringLiteral("Période invalide. Saisir MM/AAAA !"));
         }},
        {QStringLiteral("PRC1"), [](const QString& t, const QuestCheckContext&) { return questchecksPercentage(t); }},
        {QStringLiteral("PRC2"), [](const QString& t, const QuestCheckContext&) { return questchecksPercentage(t); }},
        {QStringLiteral("LIBDEN"),
         [](const QString& t, const QuestCheckContext&) {
             // An empty label draws a warning but passes, whereas LIB and LIBECR refuse it.
             return questchecksPass(t, t.isEmpty() ? QStringLiteral("Le libellé de la denrée est obligatoire !") : QString());
         }},
        {QStringLiteral("COURS"), [](const QString& t, const QuestCheckContext&) { return questchecksPrice(t); }},
        {QStringLiteral("COURSANT"), [](const QString& t, const QuestCheckContext&) { return questchecksPrice(t); }},
        {QStringLiteral("NODEP"), [](const QString& t, const QuestCheckContext& c) { return questchecksDepartment(t, c); }},
        {QStringLiteral("LIBDEP"),
         [](const QString& t, const QuestCheckContext&) {
             return questchecksPass(t, t.isEmpty() ? QStringLiteral("Le nom du département est obligatoire !") : QString());
         }},
        {QStringLiteral("NLCR"),
         [](const QString& t, const QuestCheckContext&) {
             // Looser than the plain-number test: "007" is numeric and stays as typed. An empty
             // text is not numeric, which is why the message speaks of a missing number.
             return platform::IsNumeric(t) ? questchecksPass(t)
                                           : questchecksFail(t, QStringLiteral("Le numéro est obligatoire !"));
         }},
        {QStringLiteral("TARIF"), [](const QString& t, const QuestCheckContext& c) { return questchecksTariff(t, c); }},
        {QStringLiteral("REF"), [](const QString& t, const QuestCheckContext&) { return questchecksReference(t); }},
        {QStringLiteral("REM1"), [](const QString& t, const QuestCheckContext&) { return questchecksComment(t); }},
        {QStringLiteral("REM2"), [](const QString& t, const QuestCheckContext&) { return questchecksComment(t); }},
        {QStringLiteral("REM3"), [](const QString& t, const QuestCheckContext&) { return questchecksComment(t); }},
        {QStringLiteral("REM4"), [](const QString& t, const QuestCheckContext&) { return questchecksComment(t); }},
        {QStringLiteral("REM5"), [](const QString& t, const QuestCheckContext&) { return questchecksComment(t); }},
    };
    return rules;
}

} // namespace

QuestCheck CheckQuestField(const QString& tag, const QString& text, const QuestCheckContext& context)
{
    // Trimming once here lets the rules treat a field of spaces as empty.
    const QString trimmed = text.trimmed();
    const auto rule = questchecksRules().find(tag);
    // The tag must match a key exactly, case included. Otherwise nothing is checked and only the
    // outer spaces are removed.
    if (rule == questchecksRules().end())
        return questchecksPass(trimmed);
    return rule->second(trimmed, context);
}

QuestCheckContext OpenDbQuestContext(qint32 numDEP)
{
    // Val reads an empty or non-numeric setting as 0, so farm invoicing stays by period unless the
    // setting is 1. Designated initializers must follow the member order of QuestCheckContext.
    return {.accountingDate = ReadPref(Pref::DateComptable),
            .farmInvoicedByDay = platform::Val(ReadPref(Pref::FacturationFermageAuJour)) == 1,
            .numDEP = numDEP,
            .db = MainDb()};
}

} // namespace kvb
