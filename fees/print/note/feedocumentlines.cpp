#include "fees/print/note/feedocumentlines.h"

#include "core/amounts/amounts.h"
#include "core/records/feenotes/feeformula.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/records/tariff/tariffvintage.h"
#include "core/settings/officearea.h"
#include "entry/feeaccounts/feecategories.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <cmath>

namespace kvb {

namespace {

const QString feedocumentlinesBlankZero = QStringLiteral("###,###,##0.00;;\\");

QString feedocumentlinesText(const platform::db::Recordset& rs, const char* field)
{
    return platform::CStr(GetField(rs, QString::fromLatin1(field)));
}

// An amount as the document keeps it: through its printed form, so rounded to the cent.
double feedocumentlinesRounded(double amount)
{
    return ParseMt(FormatNum(amount, feedocumentlinesBlankZero));
}

QString feedocumentlinesDate(const platform::Variant& value, const QString& format)
{
    return value.isDate() ? platform::Format(value, format) : QString();
}

bool feedocumentlinesDirect(const QString& account)
{
    const double number = platform::Val(account);
    const QChar last = account.isEmpty() ? QChar() : account.back();
    return (number < 10000000 || number > 99999999) && last != u'X' && last != u'Y';
}

// A base formula replaced by its value, whole numbers without decimals.
QString feedocumentlinesBaseValue(const QString& base)
{
    if (base.startsWith(QLatin1String("TOT")))
        return base;
    const double value = EvalTaxeFormula(base, nullptr, QString());
    const bool whole = value == std::floor(value);
    return platform::Format(value, whole ? QStringLiteral("### ### ###") : QStringLiteral("### ### ##0.00")).trimmed();
}

// The current amount of a direct line in a statement: base times price at the deed date, raised
// to its minimum, whole units on the treasury's registration accounts.
double feedocumentlinesDirectAmount(const FeeDocumentData& doc, const QString& baseFormula, const QString& price,
                                    const QString& minimum)
{
    const double floorAmount = minimum.trimmed().isEmpty() ? 0 : EvalTaxeFormula(minimum, nullptr, doc.deedDate);
    double amount = EvalTaxeFormula(baseFormula + u'*' + price, nullptr, doc.deedDate) * doc.sign;
    if (floorAmount > amount && !baseFormula.isEmpty() && !minimum.isEmpty())
        amount = floorAmount;
    const QString& account = doc.entries.back().account;
    const platform::Variant deed = doc.note.Value(u"DATE");
    const bool francYear = deed.isDate() && platform::DateOfSerial(deed.dateSerial()).year() < 2002 && IsSwitchedToEuro();
    if ((account.startsWith(QLatin1String("44211")) || account.startsWith(QLatin1String("4422"))) && !price.isEmpty()
        && !francYear)
        amount = std::floor(amount + 0.5);
    return feedocumentlinesRounded(amount);
}

void feedocumentlinesAddEntry(FeeDocumentData& doc, const QString& account, const QString& label,
                              const QString& baseFormula, const QString& price, const QString& stat, const QString& series,
                              const QString& minimum, int uniqueId, int vatType)
{
    FeeDocumentEntry entry;
    entry.account = account;
    entry.label = label;
    entry.base = feedocumentlinesBaseValue(baseFormula);
    entry.series = series;
    entry.stat = stat;
    entry.price = FeeDocumentVatPrice(price, vatType);
    entry.uniqueId = uniqueId;
    entry.direct = feedocumentlinesDirect(account);
    int column = 0;
    FeeStatementColumns columns;
    GetColCptTaxe(account, column, entry.category, columns);
    doc.entries.append(entry);
    if (doc.IsStatement() && entry.direct)
        doc.entries.back().amount = feedocumentlinesDirectAmount(doc, baseFormula, entry.price, minimum);
}

void feedocumentlinesDefinitions(FeeDocumentData& doc, qint32 noteNum)
{
    const int vatType = int(platform::Val(feedocumentlinesText(doc.note, "ITYPETVA")));
    platform::db::Recordset rows = MainDb().OpenRecordset(
        doc.notaryAccount ? QStringLiteral("SELECT * FROM LIGNES_TAXE WHERE NUMJTX=? AND NUMFAC='' ORDER BY NUM")
                          : QStringLiteral("SELECT * FROM LIGNES_TAXE WHERE NUMJTX=? AND NUMFAC='' ORDER BY UNIQUE_ID"),
        platform::db::dbOpenSnapshot, {noteNum});
    for (; !rows.Eof(); rows.MoveNext())
        feedocumentlinesAddEntry(doc, feedocumentlinesText(rows, "CPT"), feedocumentlinesText(rows, "LIB"),
                                 feedocumentlinesText(rows, "QTBASE"), feedocumentlinesText(rows, "PRIX").trimmed(),
                                 feedocumentlinesText(rows, "STAT"), feedocumentlinesText(rows, "SERIE"),
                                 feedocumentlinesText(rows, "MIN"), int(platform::Val(feedocumentlinesText(rows, "UNIQUE_ID"))),
                                 vatType);
    rows.Close();
    if (vatType == 2)
        feedocumentlinesAddEntry(doc, QStringLiteral("4457"), QStringLiteral("TVA"), QStringLiteral("TOT7"),
                                 QStringLiteral("TVA"), QString(), QString(), QString(), 9999, vatType);
}

// A base invoiced: "TOT…" as it is, two numbers joined by "+" as their sum.
double feedocumentlinesInvoicedBase(const QString& base)
{
    double sum = 0;
    for (const QString& part : base.split(u'+'))
        sum += platform::Val(part);
    return sum;
}

void feedocumentlinesInvoiced(FeeDocumentData& doc, qint32 noteNum)
{
    QString sql = QStringLiteral("SELECT * FROM LIGNES_TAXE WHERE NUMJTX=? AND NUMFAC<>''");
    QList<platform::Variant> parameters = {noteNum};
    if (!doc.IsStatement()) {
        sql = QStringLiteral("SELECT * FROM LIGNES_TAXE WHERE NUMJTX=? AND NUMFAC=?");
        parameters.append(doc.invoice.number);
        if (doc.invoice.dates != FeeInvoiceSelector::Dates::All) {
            sql += doc.invoice.dates == FeeInvoiceSelector::Dates::On ? QStringLiteral(" AND DATEKVB=?")
                                                                      : QStringLiteral(" AND DATEKVB>=?");
            parameters.append(doc.invoice.date);
        }
    }
    sql += QStringLiteral(" ORDER BY NUMFAC,NUM");
    const int vatType = int(platform::Val(feedocumentlinesText(doc.note, "ITYPETVA")));
    QStringList invoices;
    QStringList creditNotes;
    QString previous;
    platform::Variant lastDate;
    platform::db::Recordset rows = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    for (; !rows.Eof(); rows.MoveNext()) {
        const QString number = feedocumentlinesText(rows, "NUMFAC");
        if (number != previous) {
            if (!number.startsWith(u'F'))
                creditNotes << number;
            else if (platform::Val(number.mid(1)) > 0)
                invoices << number;
            previous = number;
        }
        lastDate = rows.Value(u"DATEKVB");
        const int uniqueId = int(platform::Val(feedocumentlinesText(rows, "UNIQUE_ID")));
        const auto entry = std::find_if(doc.entries.begin(), doc.entries.end(),
                                        [uniqueId](const FeeDocumentEntry& e) { return e.uniqueId == uniqueId; });
        if (entry == doc.entries.end())
            continue;
        const QString base = feedocumentlinesText(rows, "QTBASE");
        if (base.startsWith(QLatin1String("TOT")))
            entry->base = base;
        else
            entry->base = QString::number(FeeDocumentBaseValue(entry->base) + feedocumentlinesInvoicedBase(base), 'g', 15);
        entry->series = feedocumentlinesText(rows, "SERIE");
        entry->stat = feedocumentlinesText(rows, "STAT");
        entry->price = FeeDocumentVatPrice(feedocumentlinesText(rows, "PRIX"), vatType);
        entry->amount = feedocumentlinesRounded(entry->amount + doc.sign * ParseMt(feedocumentlinesText(rows, "MT")));
    }
    rows.Close();
    doc.invoiceList = invoices.join(QStringLiteral(", "));
    doc.creditNoteList = creditNotes.join(QStringLiteral(", "));
    doc.invoiceDate = feedocumentlinesDate(lastDate, QStringLiteral("DD.MM.YYYY"));
}

platform::db::Recordset feedocumentlinesRow(const char* sql, const platform::Variant& key)
{
    return MainDb().OpenRecordset(QString::fromLatin1(sql), platform::db::dbOpenSnapshot, {key});
}

} // namespace

double FeeDocumentBaseValue(const QString& base)
{
    return base.startsWith(QLatin1String("TOT")) ? 0 : ParseMt(base);
}

QString FeeDocumentVatPrice(const QString& price, int vatType)
{
    const QString variable = vatType == 1 ? QStringLiteral("TVAR") : vatType == 2 ? QStringLiteral("TVAI") : QStringLiteral("TVA");
    QString result = price;
    return result.replace(QLatin1String("TVA"), variable);
}

std::optional<FeeDocumentData> LoadFeeDocument(qint32 noteNum, const FeeInvoiceSelector& invoice)
{
    FeeDocumentData doc;
    doc.invoice = invoice;
    doc.note = feedocumentlinesRow("SELECT * FROM TAXE WHERE NUM=?", noteNum);
    if (doc.note.Eof())
        return std::nullopt;
    doc.account = feedocumentlinesRow("SELECT * FROM CPT WHERE NUM=?", doc.note.Value(u"NUMKVB"));
    if (doc.account.Eof())
        return std::nullopt;
    platform::db::Recordset category = feedocumentlinesRow("SELECT * FROM CATCPT WHERE NUM=?", doc.account.Value(u"NUMCAT"));
    doc.collectiveAccount = !category.Eof() && feedocumentlinesText(category, "LIB").toUpper().startsWith(QLatin1String("COLLECT"));
    category.Close();
    const QString notaryClass = ReadPref(Pref::CollectifNotaires);
    doc.notaryAccount = !notaryClass.trimmed().isEmpty()
                        && platform::Val(feedocumentlinesText(doc.account, "CLASSE")) == platform::Val(notaryClass);
    doc.sign = feedocumentlinesText(doc.note, "CANEVAS") == QLatin1String("NOT2") && doc.notaryAccount ? -1 : 1;
    doc.rowsPerPage = doc.collectiveAccount ? 30 : 28;
    const platform::Variant deed = doc.note.Value(u"DATE");
    doc.deedDate = feedocumentlinesDate(deed, QStringLiteral("DD/MM/YYYY"));
    doc.deedDateDotted = deed.isDate() ? platform::Format(deed, QStringLiteral("DD.MM.YYYY")) : feedocumentlinesText(doc.note, "DATE");
    const int decree = int(platform::Val(feedocumentlinesText(doc.note, "DECRET")));
    doc.newTariff = IsNouveauTarif(decree, doc.deedDate);
    doc.millesime = GetMillesimeSuivantDate(decree, doc.deedDate);
    feedocumentlinesDefinitions(doc, noteNum);
    feedocumentlinesInvoiced(doc, noteNum);
    return doc;
}

} // namespace kvb
