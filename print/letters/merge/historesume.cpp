#include "print/letters/merge/historesume.h"

#include "core/amounts/amounts.h"
#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"
#include "core/records/year/programyears.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/settings/officearea.h"
#include "platform/db/files/database.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "print/letters/rtf/rtfmerge.h"

#include <QHash>

#include <optional>

namespace kvb {

namespace {

struct HistoLine {
    platform::Variant date;
    QString label;
    QString piece;
    double amount = 0;
    int dev = 0;
};

struct HistoRow {
    QString date;
    QString label;
    QString piece;
    double debit = 0;
    double credit = 0;
    bool filled = false;
};

bool histoIsFeeLine(const HistoLine& line)
{
    return line.amount == 0 || line.piece.startsWith(u'F') || line.piece.startsWith(u'A');
}

// The fee-note key a fee line's label begins with; "" when it does not count.
QString histoFeeKey(const QString& label)
{
    QString text = label;
    if (text.startsWith(QStringLiteral("T - "))) {
        text = text.mid(4);
    } else {
        if (text.startsWith(QStringLiteral("IS ")))
            text = text.mid(3);
        text = text.trimmed();
    }
    const qsizetype blank = text.indexOf(u' ');
    const QString key = blank < 0 ? QString() : text.left(blank);
    if (key.isEmpty() || key == platform::Format(platform::Val(key), QStringLiteral("00000000")))
        return QString();
    return key;
}

bool histoIsMarker(const QString& label)
{
    return label.startsWith(QStringLiteral("---")) || label.mid(2, 5) == QStringLiteral("/ ---");
}

// "<A> - TRESOR - <B>" reads "FRAIS DE <A> - <B>", for the first of TRESOR, TVA, EMOLUMENTS found.
QString histoFeeLabel(QString label)
{
    for (const char* word : {"TRESOR", "TVA", "EMOLUMENTS"}) {
        const QString marker = QStringLiteral(" - ") + QString::fromLatin1(word) + QStringLiteral(" - ");
        const qsizetype at = label.indexOf(marker);
        if (at >= 0)
            label = QStringLiteral("FRAIS DE ") + label.left(at).trimmed() + QStringLiteral(" - ") +
                    label.mid(at + marker.size());
    }
    return label;
}

double histoRound(double amount)
{
    return ParseMt(FormatNum(amount, AmountFormat()));
}

std::optional<double> histoFeeTotalIn(platform::db::Database db, const QString& key)
{
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT TOTAL FROM TAXE WHERE NTAXE=?"), platform::db::dbOpenSnapshot, {key});
    std::optional<double> total;
    if (!rs.Eof())
        total = ParseMt(platform::CStr(GetField(rs, QStringLiteral("TOTAL"))));
    rs.Close();
    return total;
}

// The closed year a line dated before the reopening belongs to: the first year copy that ends on or
// after the line and reopened on or before it. Its fee notes stayed there.
std::optional<double> histoClosedYearFeeTotal(const QString& key, const QDate& lineDate)
{
    for (const ArchYearEntry& year : ProgramYears()) {
        if (year.kind != QLatin1String("ANT"))
            continue;
        const QDate end = ArchTextDate(year.label.right(10));
        if (!end.isValid() || end < lineDate)
            continue;
        try {
            platform::db::Database db = platform::db::Database::Open(platform::MapPath(year.path), false, true);
            const QDate reopened = ArchTextDate(ReadPref(Pref::DateReouvertureExercice, db));
            if (!reopened.isValid() || lineDate < reopened) {
                db.Close();
                continue;
            }
            const std::optional<double> total = histoFeeTotalIn(db, key);
            db.Close();
            return total;
        } catch (const platform::Error&) {
            continue;
        }
    }
    return std::nullopt;
}

// The fee note's total, sought in the closed years for a line of before the reopening; 0 when found nowhere.
double histoFeeTotal(const QString& key, const platform::Variant& lineDate)
{
    if (const std::optional<double> total = histoFeeTotalIn(MainDb(), key))
        return *total;
    const QDate reopening = ArchTextDate(ReadPref(Pref::DateReouvertureExercice));
    if (!reopening.isValid() || !platform::IsDate(lineDate))
        return 0;
    const QDate date = platform::DateOfSerial(lineDate.dateSerial());
    if (date >= reopening)
        return 0;
    return histoClosedYearFeeTotal(key, date).value_or(0);
}

QString histoDate(const platform::Variant& date)
{
    return platform::IsDate(date) ? platform::Format(date, QStringLiteral("dd/mm/yyyy")) : QString();
}

void histoSetAmount(HistoRow& row, double signedAmount)
{
    row.debit = signedAmount <= -0.01 ? -signedAmount : 0;
    row.credit = signedAmount >= 0.01 ? signedAmount : 0;
}

} // namespace

int BuildHistoResume(int accountNum)
{
    QList<HistoLine> lines;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM ECR WHERE NUMCPT=? AND (MT<>0 OR NUMJRL<>95) ORDER BY DATE,NOECR,NUM"),
        platform::db::dbOpenSnapshot, {accountNum});
    for (; !rs.Eof(); rs.MoveNext()) {
        HistoLine line;
        // As a date, so that its serial compares with the switch-over and reopening dates.
        const platform::Variant date = GetField(rs, QStringLiteral("DATE"));
        line.date = platform::IsDate(date) ? platform::CDate(date) : platform::Variant();
        line.label = platform::CStr(GetField(rs, QStringLiteral("LIBELLE")));
        line.piece = platform::CStr(GetField(rs, QStringLiteral("PIECE")));
        line.amount = ParseMt(platform::CStr(GetField(rs, QStringLiteral("MT"))));
        line.dev = int(platform::Val(platform::CStr(GetField(rs, QStringLiteral("DEV")))));
        lines << line;
    }
    rs.Close();

    const QString oldCurrency = FrancCurrency();
    const auto currencyOf = [&](const HistoLine& line) { return line.dev == 1 ? oldCurrency : QStringLiteral("EUR"); };
    QHash<QString, QString> feeKeys; // key -> currency of its first line
    bool markerLines = false;
    bool oldCurrencyPresent = false;
    for (const HistoLine& line : lines) {
        if (histoIsFeeLine(line)) {
            const QString key = histoFeeKey(line.label);
            if (!key.isEmpty() && !feeKeys.contains(key)) {
                feeKeys.insert(key, currencyOf(line));
                oldCurrencyPresent = oldCurrencyPresent || currencyOf(line) == oldCurrency;
            }
        } else if (histoIsMarker(line.label)) {
            markerLines = true;
            oldCurrencyPresent = oldCurrencyPresent || currencyOf(line) == oldCurrency;
        }
    }
    const bool bothFlags = markerLines && oldCurrencyPresent;
    const bool switched = IsSwitchedToEuro();
    const platform::Variant switchDate = platform::IsDate(ReadPref(Pref::DateBasculementEuro))
                                             ? platform::CDate(ReadPref(Pref::DateBasculementEuro))
                                             : platform::Variant();

    QList<HistoRow> rows;
    const auto rowAt = [&](int number) -> HistoRow& {
        while (rows.size() < number)
            rows << HistoRow();
        return rows[number - 1];
    };
    QHash<QString, int> foldedRows;
    int row = 0;
    for (const HistoLine& line : lines) {
        row += line.dev == 2 ? 2 : 1;
        const QString key = histoIsFeeLine(line) ? histoFeeKey(line.label) : QString();
        if (!key.isEmpty() && feeKeys.value(key) == QStringLiteral("EUR") && !bothFlags) {
            const QString folded = QStringLiteral("EUR") + key;
            int target = foldedRows.value(folded);
            if (target > 0) {
                --row;
            } else {
                target = row;
                foldedRows.insert(folded, row);
                HistoRow& fee = rowAt(target);
                fee.date = histoDate(line.date);
                fee.piece.clear();
                histoSetAmount(fee, -histoFeeTotal(key, line.date));
                fee.filled = true;
            }
            rowAt(target).label = histoFeeLabel(line.label);
            continue;
        }
        if (histoIsMarker(line.label) && !bothFlags) {
            const bool before = switched && !switchDate.isEmpty() && platform::IsDate(line.date) &&
                                line.date.dateSerial() < switchDate.dateSerial();
            if (!before) {
                --row;
                continue;
            }
        }
        if (line.label.size() > 8 && line.label.at(8) == u' ' &&
            line.label.left(8) == platform::Format(platform::Val(line.label.left(8)), QStringLiteral("00000000"))) {
            --row;
            continue;
        }
        HistoRow& current = rowAt(row);
        current.date = histoDate(line.date);
        current.piece = line.piece;
        current.label = line.label;
        histoSetAmount(current, histoRound(current.credit - current.debit + line.amount));
        current.filled = true;
        if (line.dev == 3)
            ++row;
    }

    RtfRowTable& table = HistoResumeTable();
    table.reset({QStringLiteral("ECR-DATE"), QStringLiteral("ECR-LIB"), QStringLiteral("ECR-DEB"),
                 QStringLiteral("ECR-CRE"), QStringLiteral("ECR-PIECE")});
    for (int n = 1; n <= row; ++n) {
        const HistoRow r = n <= rows.size() ? rows.at(n - 1) : HistoRow();
        const auto amount = [](double value) { return value >= 0.01 ? FormatNum(value, AmountFormat()) : QString(); };
        table.rows << QStringList{r.date, r.label, amount(r.debit), amount(r.credit), r.piece};
    }
    return row;
}

} // namespace kvb
