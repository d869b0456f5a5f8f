/*
 * Prepares the payment of a month's levy: it lists the months, loads what is due and how it is
 * paid, validates the amount and piece, and builds the posting line. Months travel as "MM/yyyy"
 * text and are cut by position to form labels, dates and INI sections, so that shape must be kept.
 * ValidLevyAmount should run before ValidLevyPiece, which compares its normalised zero. The label
 * written by LevyPaymentLine is also what LevyAlreadyPaid searches for, which ties the two formats
 * together.
 */
#include "entry/autoentries/levypayment.h"

#include "core/amounts/amounts.h"
#include "core/ini/inikeys.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/officefolders.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QDate>
#include <QRegularExpression>

namespace kvb {

namespace {

QDate levypaymentFirstDay(const QString& month)
{
    // "03/2024" becomes 1 March 2024; text of another shape gives an invalid date, which
    // LevyPaymentLine turns into a link of 0.
    return QDate::fromString(QStringLiteral("01/") + month.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QString levypaymentPref(int number)
{
    return ReadPref(Pref(number)).trimmed();
}

// A letter from letters followed by a number above 0, rewritten on seven digits.
bool levypaymentNumbered(QString& piece, const QString& letters)
{
    // Testing for empty first protects at(0). On false the piece is left as it was: "P12" becomes
    // "P0000012", but "P" and "P0" do not change.
    if (piece.isEmpty() || !letters.contains(piece.at(0)) || platform::Val(piece.mid(1)) <= 0)
        return false;
    piece = piece.left(1) + platform::Format(platform::Val(piece.mid(1)), QStringLiteral("0000000"));
    return true;
}

} // namespace

QStringList LevyPaymentMonths()
{
    QStringList months;
    // Sorted on the date column, not on the text shown, so "12/2023" comes before "01/2024".
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT DATE FROM IFU_VRT ORDER BY DATE"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant date = rs.Value(u"DATE");
        if (date.isDate())
            months.append(platform::DateOfSerial(date.dateSerial()).toString(QStringLiteral("MM/yyyy")));
    }
    rs.Close();
    return months;
}

LevyPaymentMonth LoadLevyPaymentMonth(const QString& month)
{
    LevyPaymentMonth loaded;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM IFU_VRT WHERE DATE=?"), 0, {levypaymentFirstDay(month)});
    if (!rs.Eof()) {
        loaded.exists = true;
        loaded.due = rs.Value(u"MT").number();
        loaded.prel1 = rs.Value(u"IFU_PREL1").number();
        loaded.prel2 = rs.Value(u"IFU_PREL2").number();
    }
    rs.Close();
    const QString file = OfficeFolders().Ifu + QStringLiteral("IFU_DATA.TXT");
    const QString section = QStringLiteral("01/") + month.trimmed();
    // The payment mode comes from the office's INI file, not from the table, and is read even when
    // the month has no row; only exists tells whether the amounts were loaded. A missing key gives
    // 0, which LevyPaymentModeOf treats as undetermined.
    loaded.kind = int(platform::Val(ReadIniKey(section, QStringLiteral("TYPEPAIEMENT"), QStringLiteral("0"), file)));
    loaded.paidOnline = platform::Val(ReadIniKey(section, QStringLiteral("PAYE_EN_LIGNE"), QStringLiteral("0"), file)) == 1;
    return loaded;
}

LevyPaymentMode LevyPaymentModeOf(int kind, bool paidOnline, qint32 nextEntryNo)
{
    LevyPaymentMode mode;
    mode.kind = kind;
    if (kind == 10 || kind == 100) {
        mode.label = QStringLiteral("virement à votre SIE");
        mode.piece = QStringLiteral("E");
        mode.sieBank = true;
        mode.transfer = true;
    } else if (kind == 11 || kind == 101) {
        mode.label = QStringLiteral("chèque à l'ordre du Trésor Public");
    } else if (kind == 999) {
        mode.label = QStringLiteral("réglement internet DGFIP");
    } else {
        mode.label = QStringLiteral("(mode de paiement indéterminé)");
        mode.kind = 0;
    }
    // Settled before the online case, which changes only the label and the piece: an undetermined
    // kind stays unpostable even when paid online.
    mode.postable = mode.kind > 0;
    if (paidOnline) {
        mode.label = QStringLiteral("réglement internet DGFIP");
        // Seven digits, padded with zeros: entry 42 gives "P0000042".
        mode.piece = QStringLiteral("P") + QStringLiteral("%1").arg(nextEntryNo, 7, 10, QChar(u'0'));
    }
    return mode;
}

QString LevyPaymentLabelMonth(const QString& month)
{
    // "03/2024" gives "0324".
    return month.left(2) + month.right(2);
}

QString LevyPaymentLabel(const QString& month)
{
    // Preference 18 is reduced to its digits, so spaces or punctuation typed in it do not reach
    // the label.
    return QStringLiteral("2777/") + LevyPaymentLabelMonth(month) + QLatin1Char('/')
        + levypaymentPref(18).remove(QRegularExpression(QStringLiteral("\\D")));
}

QString LevyDeclarationYearRefusal(const QString& month, const QString& printEntry, QString& refusalTitle)
{
    const QString year = month.right(4);
    // Years are compared as the last four characters of both texts. refusalTitle is written only
    // on a refusal, so callers should look at the returned message first.
    if (year == ReadPref(Pref::DateComptable).trimmed().right(4))
        return {};
    refusalTitle = QStringLiteral("Exercice ") + year + QStringLiteral(" clôturé");
    return QStringLiteral("Veuillez éditer cette déclaration depuis l'exercice antérieur ") + year +
           QStringLiteral(", par le menu 'Impressions - ") + printEntry + QStringLiteral("'.");
}

double LevyAlreadyPaid(const QString& month, qint32 levyAccount)
{
    const QString period = LevyPaymentLabelMonth(month);
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMCPT=? AND (LIBELLE LIKE ? OR LIBELLE LIKE ?)"), 0,
        {levyAccount, QStringLiteral("*2777/") + period + QStringLiteral("/*"), QStringLiteral("*2777D/") + period + QStringLiteral("/*")});
    const double total = rs.Value(u"TOT").number();
    rs.Close();
    // Payments are posted as negative amounts, so the sum is turned round: lines of -150 and -50
    // give 200 already paid. The pass through the amount format removes floating-point remainders.
    return ParseMt(FormatNum(-total, AmountFormat()));
}

qint32 LevyAccountNum()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=? AND CLASSE=''"), 0,
                                                        {ReadPref(Pref::IfuComptePrelevementObligatoire).trimmed()});
    const qint32 num = rs.Eof() ? 0 : qint32(rs.Value(u"NUM").number());
    rs.Close();
    return num;
}

QString ValidLevyAmount(QString& amount)
{
    const QString typed = amount.trimmed();
    // Zero is accepted only in these two spellings and becomes "0,00", the exact text
    // ValidLevyPiece looks for. Anything else must parse below 0: "-150" passes, "150" is refused
    // and left as typed.
    if (typed == QLatin1String("0") || typed == QLatin1String("0,00")) {
        amount = QStringLiteral("0,00");
        return QString();
    }
    const double value = ParseMt(typed);
    if (typed.isEmpty() || value >= 0)
        return QStringLiteral("Veuillez saisir le montant à régler précédé du signe moins (-) !");
    amount = FormatNum(value, AmountFormat());
    return QString();
}

QString ValidLevyPiece(QString& piece, int kind, const QString& amount)
{
    piece = piece.trimmed().toUpper().remove(QLatin1Char('\''));
    // A zero amount is the one case where no piece is needed.
    if (amount.trimmed() == QLatin1String("0,00") && piece.isEmpty())
        return QString();
    if (piece.isEmpty())
        return QStringLiteral("La pièce est obligatoire !");
    if (kind == 999) {
        // The result is ignored on purpose of flow: a piece that could not be numbered stays as
        // typed and goes on to the checks below.
        levypaymentNumbered(piece, QStringLiteral("EPV"));
    } else {
        levypaymentNumbered(piece, QStringLiteral("LEPV"));
        static const QRegularExpression cheque(QStringLiteral("^L\\d{7}$"));
        // Checked after the numbering, so "L12" has already become "L0000012" and passes, while a
        // bare "L" or another letter is refused for the cheque kinds.
        if ((kind == 11 || kind == 101) && !cheque.match(piece).hasMatch())
            return QStringLiteral("Veuillez saisir le numéro du chèque Lxxxxxxx à établir manuellement !");
    }
    const QString letter = piece.left(1);
    if ((letter == QLatin1String("P") || letter == QLatin1String("V")) && platform::Val(piece.mid(1)) <= 0)
        return QStringLiteral("Veuillez saisir ") + letter + QStringLiteral(" et des chiffres (") + letter + QStringLiteral("xxxxxxx).");
    return QString();
}

bool LevySieBankComplete()
{
    // These five preferences are the ones LevyPaymentLine puts in the transfer details, so this
    // should hold before a line is built with transfer set.
    for (int number = 401; number <= 405; ++number)
        if (levypaymentPref(number).isEmpty())
            return false;
    return true;
}

PostingLine LevyPaymentLine(const QString& month, qint32 journalNum, const QString& journal, qint32 levyAccount,
                            qint32 entryNo, const QString& piece, const QString& amount, bool transfer)
{
    // The account number comes from the caller but its code from the preference: levyAccount
    // should be the result of LevyAccountNum, or the two would disagree. The amount is copied as
    // text, so it must already be validated.
    PostingLine line;
    line.numJl = journalNum;
    line.colJl = journal;
    line.numCpt = levyAccount;
    line.colCpt = ReadPref(Pref::IfuComptePrelevementObligatoire).trimmed();
    line.noEcr = entryNo;
    line.colPiece = piece;
    line.colLib = LevyPaymentLabel(month);
    line.colMt = amount;
    if (transfer && ParseMt(amount) != 0) {
        // No payee address nor RIB: the details are the tax office's IBAN.
        const QStringList fields{QString(), QString(), QString(), QString(), QString(),
                                 levypaymentPref(404).toUpper(), levypaymentPref(405).toUpper(), levypaymentPref(403).toUpper(),
                                 QStringLiteral("1"), levypaymentPref(401).toUpper(), levypaymentPref(402).toUpper(),
                                 QStringLiteral("FR"), QStringLiteral("0"), QString()};
        line.sBQ = fields.join(QLatin1Char('\t'));
    }
    line.lAutoKind = autokind::LevyPayment;
    const QDate first = levypaymentFirstDay(month);
    // Year and month in one number: March 2024 gives 202403.
    line.lAutoLink = first.isValid() ? first.year() * 100 + first.month() : 0;
    return line;
}

} // namespace kvb
