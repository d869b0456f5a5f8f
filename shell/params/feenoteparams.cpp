/*
 * Converts the fee-note and invoice parameters between their stored text and the form shown, and
 * reads the account lists and last invoice numbers from the database. Shown numbers are padded
 * with zeros and invoices carry a letter in front; storing drops both again. The choices are
 * option indexes matched to short stored codes.
 */
#include "shell/params/feenoteparams.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/prefs/prefnames.h"
#include "core/records/prefs/prefs.h"
#include "core/text/strings/textclean.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QDate>

namespace kvb {

namespace {

// The digits of an account number.
constexpr int feenoteparamsAccountLength = 8;

QString feenoteparamsPadded(const QString& stored, double base, int digits)
{
    // The base puts a digit in front of the zeros, which the cut then removes: "45" with base
    // 100000 makes 100045, and its last five digits are "00045". Empty text gives all zeros. A
    // number with more digits than asked for keeps only its last ones.
    return QString::number(base + platform::Val(stored.trimmed()), 'f', 0).right(digits);
}

// The number after the letter in the first row of the query, 0 when none.
int feenoteparamsLastNumber(const QString& sql, const QString& field, QChar letter, int year)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        sql, platform::db::dbOpenSnapshot, {platform::Variant(QString(letter)), platform::Variant(QDate(year, 1, 1))});
    if (rs.Eof())
        return 0;
    // The letter is skipped before the conversion, so "F00045" gives 45. The queries sort the
    // numbers as text, which matches their numeric order as long as they are padded to the same
    // length.
    return int(platform::Val(platform::CStr(GetField(rs, field)).mid(1)));
}

} // namespace

QString FeeNoteNumberShown(const QString& stored)
{
    return feenoteparamsPadded(stored, 10000, 4);
}

QString InvoiceNumberShown(QChar letter, const QString& stored)
{
    return QString(letter) + feenoteparamsPadded(stored, 100000, 5);
}

QString InvoiceNumberStored(const QString& shown)
{
    // The number itself: "F00045" is stored 45, which the fee notes count on from.
    return QString::number(qint64(platform::Val(shown.mid(1))));
}

QString InvoiceNumberText(QChar letter, int number)
{
    return QString(letter) + platform::Format(number, QStringLiteral("00000"));
}

int InvoicePrintChoice(const QString& stored)
{
    // "0D" has the numeric value 0 like "0", so only the text comparison tells them apart. Other
    // texts worth 0, an empty one included, give choice 0.
    if (platform::Val(stored.trimmed()) != 0)
        return 1;
    return stored.trimmed() == QLatin1String("0D") ? 2 : 0;
}

QString InvoicePrintStored(int choice)
{
    static const char* const codes[] = {"0", "1", "0D"};
    // A choice outside 0 to 2, such as -1 for no selection, is stored as "0" and never reads past
    // the table.
    return QString::fromLatin1(codes[choice >= 0 && choice < 3 ? choice : 0]);
}

int VatParityChoice(const QString& stored)
{
    // Compared as text, so an empty parameter gives -1, no choice, where a numeric reading would
    // have given 0.
    const QString code = stored.trimmed();
    for (int choice = 0; choice < 3; ++choice) {
        if (code == QString::number(choice))
            return choice;
    }
    return -1;
}

QString LandRegistryOfficeLabel(const QString& lib)
{
    QString label = lib;
    // Dots become blanks before the word is searched for, so "HYP.NORD" is looked through as "HYP
    // NORD".
    label.replace(QLatin1Char('.'), QLatin1Char(' '));
    return RemoveMarkedWord(label, QStringLiteral("HYP")).trimmed();
}

QStringList LandRegistryOffices()
{
    // With eight-digit accounts the bounds are 44220000 and 44229999, which takes in the accounts
    // starting with 4422.
    const int tail = feenoteparamsAccountLength - 4;
    const QString low = QStringLiteral("4422") + QString(tail, QLatin1Char('0'));
    const QString high = QStringLiteral("4422") + QString(tail, QLatin1Char('9'));
    const QString capitalGainsTax = ReadPref(Pref(209)); // "*** Compte 'Impôt sur plus value'"
    QStringList offices;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NCPT, LIB FROM CPT WHERE NCPT>=? AND NCPT<=? AND TYPE=0 AND CLASSE='' ORDER BY NCPT"),
        platform::db::dbOpenSnapshot, {platform::Variant(low), platform::Variant(high)});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString account = platform::CStr(GetField(rs, QStringLiteral("NCPT")));
        // The capital gains tax account may lie in the same range, but it is not an office and is
        // left out.
        if (account == capitalGainsTax)
            continue;
        offices << account.right(4) + QStringLiteral(" - ") + LandRegistryOfficeLabel(platform::CStr(GetField(rs, QStringLiteral("LIB"))));
    }
    return offices;
}

QStringList NotariesCollectiveAccounts()
{
    QStringList accounts;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NCPT FROM CPT WHERE CLASSE='' AND TYPE=1 AND LEFT(NCPT,2)='46'"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        accounts << platform::CStr(GetField(rs, QStringLiteral("NCPT"))).left(4);
    return accounts;
}

QString LastNumberQuestion(bool invoice)
{
    return QStringLiteral("Vous ne pouvez pas modifier le numéro ")
        + (invoice ? QStringLiteral("de facture.") : QStringLiteral("d'avoir."))
        + QStringLiteral("\n\rVoulez-vous que le programme recherche automatiquement ce dernier numéro ?");
}

int SearchLastInvoiceNumber(QChar letter, int year)
{
    const int fees = feenoteparamsLastNumber(
        QStringLiteral("SELECT NUMFAC FROM LIGNES_TAXE WHERE LEFT(NUMFAC,1)=? AND DATEKVB>=? ORDER BY NUMFAC DESC"),
        QStringLiteral("NUMFAC"), letter, year);
    const int perval = feenoteparamsLastNumber(
        QStringLiteral("SELECT PIECE FROM PERVALFACT WHERE LEFT(PIECE,1)=? AND [DATE]>=? ORDER BY PIECE DESC"),
        QStringLiteral("PIECE"), letter, year);
    // The letter's numbers may be in either table, so the higher one wins: 45 and 52 give 52. Both
    // searches start on 1 January of the year with no end date, and 0 means neither found a row.
    return qMax(fees, perval);
}

} // namespace kvb
