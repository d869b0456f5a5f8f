#include "archives/entrylist/ecrlisttext.h"

#include "archives/store/archivedb.h"
#include "core/dialogs/askvalue.h"
#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "entry/feeaccounts/feecategories.h"
#include "platform/db/recordset/field.h"
#include "platform/vb/variant/conversions.h"

#include <array>
#include <cmath>
#include <vector>

namespace kvb {

namespace {

using platform::Variant;

struct EcrlistLine {
    Variant noecr, date, numjrl, piece, libelle, mt, avance, numcpt, num, dev;
    double amount = 0;
    double cptBalance = 0;
    bool cptBalanceSet = false;
    double jnlBalance = 0;
};

struct EcrlistGroup {
    bool used = false;
    double total = 0;
    double balance = 0;
    QString label;
};

QString ecrlistText(const Variant& value)
{
    return value.isNull() || value.isEmpty() ? QString() : platform::CStr(value);
}

double ecrlistNumber(const Variant& value)
{
    return value.isNumber() ? value.number() : 0.0;
}

// Whole cents, so the running totals carry no trace of binary fractions.
QString ecrlistAmount(double amount)
{
    return platform::CStr(Variant(std::round(amount * 100.0) / 100.0));
}

std::vector<EcrlistLine> ecrlistRead(platform::db::Recordset rs)
{
    std::vector<EcrlistLine> lines;
    const bool totals = rs.Fields().Contains(u"CREDIT_CPT");
    const bool dev = rs.Fields().Contains(u"DEV");
    for (; !rs.Eof(); rs.MoveNext()) {
        EcrlistLine l;
        l.noecr = rs.Value(u"NOECR");
        l.date = rs.Value(u"DATE");
        l.numjrl = rs.Value(u"NUMJRL");
        l.piece = rs.Value(u"PIECE");
        l.libelle = rs.Value(u"LIBELLE");
        l.mt = rs.Value(u"MT");
        l.avance = rs.Value(u"AVANCE");
        l.numcpt = rs.Value(u"NUMCPT");
        l.num = rs.Value(u"NUM");
        if (dev)
            l.dev = rs.Value(u"DEV");
        l.amount = ecrlistNumber(l.mt);
        if (totals) {
            const double credit = ecrlistNumber(rs.Value(u"CREDIT_CPT"));
            const double debit = ecrlistNumber(rs.Value(u"DEBIT_CPT"));
            l.cptBalance = credit - debit;
            l.cptBalanceSet = credit != 0 || debit != 0;
            l.jnlBalance = ecrlistNumber(rs.Value(u"CREDIT_JNL")) - ecrlistNumber(rs.Value(u"DEBIT_JNL"));
        }
        lines.push_back(std::move(l));
    }
    return lines;
}

bool ecrlistInvoicePiece(const EcrlistLine& l)
{
    const QString piece = ecrlistText(l.piece);
    return piece.startsWith(u'A') || piece.startsWith(u'F');
}

// The rows of one pass and the totals they carry to the next.
class EcrlistBuilder {
public:
    EcrlistBuilder(int balanceSource, int grouping) : balanceSource_(balanceSource), grouping_(grouping) {}

    void Pass(const std::vector<EcrlistLine>& lines, int origin, bool archiveReturned, bool archiveIncluded)
    {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const EcrlistLine& l = lines[i];
            const QString label = ecrlistText(l.libelle);
            const int noecr = int(ecrlistNumber(l.noecr));
            bool hidden = grouping_ >= 1 && ecrlistInvoicePiece(l) && !EcrLabelAccount(label).isEmpty();
            if (archiveReturned && !rows_.isEmpty() && noecr == 1) {
                const bool posted = ecrlistNumber(l.avance) == 0;
                if (label.startsWith(QLatin1String("R*")) || (origin == 2 && archiveIncluded && posted))
                    hidden = true;
            }
            if (!hidden)
                add(l.amount);
            const bool header = grouping_ >= 1 && ecrlistInvoicePiece(l) && l.amount == 0;
            std::array<EcrlistGroup, 6> groups{};
            if (header)
                fold(lines, i, groups);

            double balance = credit_ - debit_;
            if (origin == 2) {
                if (header)
                    balance = g_;
                else if (balanceSource_ == 2)
                    balance = l.jnlBalance;
                else if (l.cptBalanceSet)
                    balance = l.cptBalance;
            }
            if (hidden)
                continue;
            if (header) {
                for (int n = 1; n <= 5; ++n) {
                    if (groups[std::size_t(n)].used)
                        row(l, origin, label + groups[std::size_t(n)].label, groups[std::size_t(n)].total,
                            groups[std::size_t(n)].balance);
                }
                continue;
            }
            g_ = balance;
            row(l, origin, label, l.amount, balance);
        }
    }

    const QStringList& Rows() const { return rows_; }

private:
    void add(double amount)
    {
        if (amount < 0)
            debit_ -= amount;
        else
            credit_ += amount;
    }

    // The detail lines that follow an invoice header, gathered by group.
    void fold(const std::vector<EcrlistLine>& lines, std::size_t header, std::array<EcrlistGroup, 6>& groups)
    {
        const EcrlistLine& h = lines[header];
        const QString piece = ecrlistText(h.piece);
        const double date = ecrlistNumber(h.date);
        const double num = ecrlistNumber(h.num);
        bool found = false;
        for (std::size_t j = header + 1; j < lines.size(); ++j) {
            const EcrlistLine& d = lines[j];
            const QString account = EcrLabelAccount(ecrlistText(d.libelle));
            const bool detail = ecrlistText(d.piece) == piece && ecrlistNumber(d.date) == date
                                && ecrlistNumber(d.num) > num && !account.isEmpty();
            if (!detail) {
                if (found)
                    break;
                continue;
            }
            found = true;
            int nature = 1;
            QString name;
            if (grouping_ >= 2) {
                nature = GetNatureCptTaxe(account, name);
                name = QStringLiteral(" - ") + name;
            }
            EcrlistGroup& group = groups[std::size_t(nature)];
            group.used = true;
            group.total += d.amount;
            group.label = name;
        }
        for (int n = 1; n <= 5; ++n) {
            EcrlistGroup& group = groups[std::size_t(n)];
            group.balance = g_;
            if (group.total == 0)
                continue;
            g_ += group.total;
            group.balance = g_;
            add(group.total);
        }
    }

    void row(const EcrlistLine& l, int origin, const QString& label, double amount, double balance)
    {
        const QString mt = l.mt.isNull() || l.mt.isEmpty() ? QString() : ecrlistAmount(amount);
        const QDate date = platform::IsDate(l.date) ? platform::DateOfSerial(platform::CDate(l.date).dateSerial()) : QDate();
        QStringList f;
        f << ecrlistText(l.noecr) << (date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString())
          << ecrlistText(l.numjrl) << QString() << ecrlistText(l.piece) << QString(label).replace(u'\t', u' ')
          << (amount < 0 ? ecrlistAmount(-amount) : QString()) << (amount > 0 ? ecrlistAmount(amount) : QString()) << mt
          << ecrlistAmount(balance) << mt << ecrlistText(l.avance) << ecrlistText(l.numcpt) << ecrlistText(l.num)
          << ecrlistText(l.numjrl) << ecrlistText(l.dev) << QString::number(origin);
        QString text = f.join(u'\t') + u'\t';
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        text.replace(u'\r', u' ');
        text.replace(u'\n', u' ');
        rows_.append(text);
    }

    int balanceSource_;
    int grouping_;
    double debit_ = 0;
    double credit_ = 0;
    double g_ = 0;
    QStringList rows_;
};

platform::db::Database& ecrlistLastDb()
{
    static platform::db::Database last;
    return last;
}

bool ecrlistDigits(const QString& text)
{
    for (QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return !text.isEmpty();
}

QString ecrlistFindAccount(const QString& label, int length)
{
    for (int i = 0; i + length + 3 <= label.size(); ++i) {
        if (label.mid(i + length, 3) == QLatin1String(" - ") && ecrlistDigits(label.mid(i, length)))
            return label.mid(i, length);
    }
    return QString();
}

} // namespace

QString EcrLabelAccount(const QString& label)
{
    QString l = label;
    const QChar nbsp(0x00A0);
    if (l.contains(QStringLiteral("ANNUL.") + nbsp + QStringLiteral("ECR.")) && l.contains(u'-'))
        l = l.mid(l.indexOf(u'-') + 1).trimmed();
    for (int k = 0; k < 2 && l.contains(QStringLiteral("DÈS") + nbsp + QStringLiteral("LE")) && l.contains(u'-'); ++k)
        l = l.mid(l.indexOf(u'-') + 1).trimmed();
    const QString eight = ecrlistFindAccount(l, 8);
    if (!eight.isEmpty() || !ecrlistDigits(l.left(6)))
        return eight;
    return ecrlistFindAccount(l, 6);
}

QString GetEcrListText(platform::db::Database& db, const QString& query, int balanceSource, int includeArchive,
                       int invoiceGrouping, int ascending, const QList<Variant>& parameters)
{
    if (db.isNothing())
        db = ecrlistLastDb();
    ecrlistLastDb() = db;
    const bool descending = GetChronoOrder() == QLatin1String("DESC") && ascending == 0;
    QString sql = query;
    if (descending)
        sql.replace(QLatin1String(" DESC"), QLatin1String(" ASC"));

    EcrlistBuilder builder(balanceSource, invoiceGrouping);
    bool archiveReturned = false;
    if (includeArchive != 0) {
        platform::db::Database archive = ArchDb();
        const bool opened = archive.isNothing();
        if (opened)
            archive = OpenArchDb();
        if (!archive.isNothing()) {
            QString archiveSql = sql;
            archiveSql.replace(QLatin1String("NOECR>1"), QLatin1String("NOECR>=1"));
            const qsizetype order = archiveSql.indexOf(QLatin1String("ORDER BY"), 0, Qt::CaseInsensitive);
            if (order >= 0)
                archiveSql.truncate(order);
            archiveSql = archiveSql.trimmed() + QStringLiteral(" AND [DATE]<=? ORDER BY [DATE],NOECR,NUM");
            QList<Variant> archiveParameters = parameters;
            archiveParameters.append(ArchTextDate(ReadPref(Pref::DateReouvertureExercice)));
            const std::vector<EcrlistLine> archived =
                ecrlistRead(archive.OpenRecordset(archiveSql, platform::db::dbOpenSnapshot, archiveParameters));
            archiveReturned = !archived.empty();
            builder.Pass(archived, 1, archiveReturned, true);
            if (opened)
                archive.Close();
        }
    }
    builder.Pass(ecrlistRead(db.OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters)), 2, archiveReturned,
                 includeArchive != 0);

    QStringList rows = builder.Rows();
    if (descending)
        std::reverse(rows.begin(), rows.end());
    return rows.join(u'\r');
}

} // namespace kvb
