#include "rents/declaration/calculdeclrf.h"

#include "accounts/landincome/landincomedetail.h"
#include "accounts/landincome/landincomeitems.h"
#include "accounts/landincome/landincomerows.h"
#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "rents/declaration/additionaltax.h"
#include "rents/declaration/declrfadjustments.h"

#include <QDate>
#include <QHash>
#include <algorithm>
#include <QSet>
#include <array>
#include <charconv>
#include <map>
#include <string>
#include <string_view>
#include <cmath>
#include <optional>
#include <vector>

namespace kvb {

namespace {

struct DeclRfUnit {
    qint32 unit = 0;     // LOT.NUM, or BAILFERM.NUM in farm mode
    qint32 building = 0; // IMMEUBLE.NUM, or the lease itself
    QString noLot;
    int typeDb = 0;
    QString completion;
    platform::Variant dedFisc;
};

// A code of the entries, as the run reads it: the same few codes come back on every line, so each
// is trimmed and, but for fees (told from one another by their label), classified once.
struct DeclRfCode {
    QString code;       // trimmed
    bool counts = true; // false for a remittance or a line without code: they only name the lot
    bool fee = false;
    DeclRfClass cls;
};

// An entry of the owner's year, as the classification reads it.
struct DeclRfEntry {
    qint32 num = 0;
    double amount = 0;
    const DeclRfCode* code = nullptr;
    QString label; // fees only
};

struct DeclRfBuilding {
    qint32 num = 0;
    double share = -1;
    bool uniform = true;
    double omTotal = 0;
    QStringList omList;
    int lots = 0;
    DeclRfValues values{};
    DeclRfLists lists;
    std::optional<DeclRfTaItems> taItems;
};

// The period of the year: every entry after 1 January, and those of 1 January but the opening entry.
const QString declrfPeriod = QStringLiteral("(DATE>? OR (NOECR>1 AND DATE=?))");

// How code compares with the text prefix + suffix, without making that text: every entry of the
// year goes by here.
int declrfCompareJoined(QStringView code, QStringView prefix, QStringView suffix)
{
    if (code.size() < prefix.size()) {
        const int head = code.compare(prefix.left(code.size()));
        return head != 0 ? head : -1;
    }
    const int head = code.left(prefix.size()).compare(prefix);
    return head != 0 ? head : code.mid(prefix.size()).compare(suffix);
}

bool declrfCodeBetween(const QString& code, QStringView prefix, QStringView firstMonth)
{
    return declrfCompareJoined(code, prefix, firstMonth) >= 0 && declrfCompareJoined(code, prefix, u"12") <= 0;
}

// A farm code of the twelve months of a letter ("F01" to "F12"). An entry without code is none.
bool declrfFarmMonth(const QString& code, QChar letter)
{
    if (code.isEmpty())
        return false;
    QString months;
    for (int month = 1; month <= 12; ++month)
        months += QLatin1Char('/') + letter + QStringLiteral("%1/").arg(month, 2, 10, QLatin1Char('0'));
    return months.contains(QLatin1Char('/') + code.left(4));
}

qint32 declrfLong(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0 : qint32(platform::CLng(value));
}

QString declrfString(const platform::Variant& value)
{
    return value.isNull() ? QString() : platform::CStr(value);
}

QString declrfDate(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? QString() : platform::Format(value, QStringLiteral("DD/MM/YYYY"));
}

std::vector<DeclRfUnit> declrfFarmUnits(qint32 owner)
{
    std::vector<DeclRfUnit> units;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM FROM BAILFERM WHERE (NUMPROP=? OR NUM IN (SELECT NUMLF FROM ECR WHERE NUMCPT=?) OR "
                       "NUMPROP IN (SELECT NUMPROP FROM INDIV WHERE NUMCPT=?)) AND NINI=1 ORDER BY NOBAIL"),
        0, {owner, owner, owner});
    for (; !rs.Eof(); rs.MoveNext()) {
        DeclRfUnit unit;
        unit.unit = declrfLong(rs.Value(u"NUM"));
        unit.building = unit.unit;
        units.push_back(unit);
    }
    rs.Close();
    return units;
}

std::vector<DeclRfUnit> declrfRentUnits(qint32 owner, const QList<qint32>& entryLots)
{
    QList<qint32> lots;
    for (const qint32 lot : entryLots) {
        if (lot > 0 && !lots.contains(lot))
            lots.append(lot);
    }
    // The owner's own lots and those of the joint ownerships it has a share in.
    platform::db::NativeStatement owned(MainDb(), "SELECT NUM FROM LOT WHERE NUMPROP=?1 UNION ALL "
                                                  "SELECT NUM FROM LOT WHERE NUMPROP IN (SELECT NUMPROP FROM INDIV WHERE NUMCPT=?1)");
    owned.BindInteger(1, owner);
    while (owned.Step()) {
        const qint32 lot = owned.IsNull(0) ? 0 : qint32(owned.Integer(0));
        if (lot > 0 && !lots.contains(lot))
            lots.append(lot);
    }
    std::vector<DeclRfUnit> units;
    if (lots.isEmpty())
        return units;
    QStringList marks;
    QList<platform::Variant> parameters;
    for (const qint32 lot : lots) {
        marks.append(QStringLiteral("?"));
        parameters.append(lot);
    }
    // The lots of one building follow one another: the building's NUM after its number.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT LOT.NUM AS LOTNUM, IMMEUBLE.NUM AS IMMNUM, NOLOT, TYPEDB, DTACHEVE, DEDFISC FROM LOT,IMMEUBLE "
                       "WHERE LOT.NUMIMM=IMMEUBLE.NUM AND LOT.NUM IN (")
            + marks.join(QLatin1Char(',')) + QStringLiteral(") ORDER BY NOIMM, IMMEUBLE.NUM, NOLOT, LOT.NUM"),
        0, parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        DeclRfUnit unit;
        unit.unit = declrfLong(rs.Value(u"LOTNUM"));
        unit.building = declrfLong(rs.Value(u"IMMNUM"));
        unit.noLot = declrfString(rs.Value(u"NOLOT"));
        unit.typeDb = declrfLong(rs.Value(u"TYPEDB"));
        unit.completion = declrfDate(rs.Value(u"DTACHEVE"));
        unit.dedFisc = rs.Value(u"DEDFISC");
        units.push_back(unit);
    }
    rs.Close();
    return units;
}

// Merges the list and total of an old rubric's row into the row of rubric to.
void declrfMergeInto(platform::db::Recordset target, const QString& list, const QString& total)
{
    if (!EditRec(target))
        return;
    QString merged = declrfString(GetField(target, QStringLiteral("LISTEAJUST")));
    if (!merged.isEmpty() && !merged.endsWith(QLatin1Char('\r')))
        merged += QLatin1Char('\r');
    SetField(target, QStringLiteral("LISTEAJUST"), merged + list);
    SetField(target, QStringLiteral("TOTAJUST"),
             FormatNum(ParseMt(declrfString(GetField(target, QStringLiteral("TOTAJUST")))) + ParseMt(total), AmountFormat()));
    UpdateRec(target, true);
}

platform::db::Recordset declrfRow(qint32 owner, qint32 building, int rubric)
{
    return MainDb().OpenRecordset(QStringLiteral("SELECT * FROM DECLRF WHERE NUMPROP=? AND RUB=? AND NUMIMM=?"),
                                  platform::db::dbOpenDynaset, {owner, DeclRfKey(rubric), building});
}

// The rubrics the return no longer has, each with the one that took it over.
std::vector<std::pair<int, int>> declrfOldRubrics(bool farm)
{
    std::vector<std::pair<int, int>> pairs;
    if (farm)
        pairs.emplace_back(8, 9);
    pairs.insert(pairs.end(), {{17, 7}, {19, 9}, {50, 14}, {12, 14}});
    return pairs;
}

// The adjustments typed under rubrics the return no longer has move to the rubric that took them over.
void declrfRenumberOldRubrics(qint32 owner, qint32 building, bool farm)
{
    const std::vector<std::pair<int, int>> pairs = declrfOldRubrics(farm);
    // Rows of old rubrics without adjustments are only dropped: done by number, without the merge.
    // Those rubrics are still among the ones the run writes for the building, so a bare row (no
    // adjustments, no dates) is left for it to rewrite in place: dropped and added again it would
    // stand the same but for its number, and a run again over an unchanged year would write rows.
    {
        std::vector<qint64> empty;
        QSet<QString> kept;
        bool typed = false;
        platform::db::NativeStatement read(
            MainDb(), "SELECT NUM, RUB, LISTEAJUST, DATECREA IS NULL AND DATEMODIF IS NULL FROM DECLRF WHERE NUMPROP=?1 AND NUMIMM=?2");
        read.BindInteger(1, owner);
        read.BindInteger(2, building);
        while (read.Step()) {
            const QString key = read.Text(1);
            const bool old = std::any_of(pairs.cbegin(), pairs.cend(), [&key](const auto& pair) { return DeclRfKey(pair.first) == key; });
            if (!old)
                continue;
            if (!read.IsNull(2) && !read.Text(2).isEmpty())
                typed = true;
            else if (!read.IsNull(2) || read.Integer(3) == 0 || kept.contains(key))
                empty.push_back(read.Integer(0));
            else
                kept.insert(key);
        }
        if (!typed) {
            platform::db::NativeStatement drop(MainDb(), "DELETE FROM DECLRF WHERE NUM=?1");
            for (const qint64 num : empty) {
                drop.BindInteger(1, num);
                drop.Run();
            }
            return;
        }
    }
    for (const auto& [from, to] : pairs) {
        platform::db::Recordset old = declrfRow(owner, building, from);
        while (!old.Eof()) {
            const QString list = declrfString(GetField(old, QStringLiteral("LISTEAJUST")));
            const QString total = declrfString(GetField(old, QStringLiteral("TOTAJUST")));
            bool renumbered = false;
            if (!list.isEmpty()) {
                if (from == 17 || from == 19) {
                    platform::db::Recordset base = declrfRow(owner, building, 45);
                    if (!base.Eof())
                        declrfMergeInto(base, list, total);
                    base.Close();
                }
                platform::db::Recordset target = declrfRow(owner, building, to);
                if (!target.Eof()) {
                    declrfMergeInto(target, list, total);
                } else if (EditRec(old)) {
                    SetField(old, QStringLiteral("RUB"), DeclRfKey(to));
                    UpdateRec(old, true);
                    renumbered = true;
                }
                target.Close();
            }
            if (!renumbered)
                old.Delete();
            old.MoveNext();
        }
        old.Close();
    }
}

class DeclRfRun {
public:
    DeclRfRun(qint32 owner, bool farm, int mode) : owner_(owner), farm_(farm), mode_(mode)
    {
        platform::db::Recordset cpt =
            MainDb().OpenRecordset(QStringLiteral("SELECT JFC_TVA FROM CPT WHERE NUM=?"), 0, {owner});
        vatOwner_ = !cpt.Eof() && !declrfString(cpt.Value(u"JFC_TVA")).trimmed().isEmpty();
        cpt.Close();
        year_ = LandIncomeYear();
        const QDate newYear(year_, 1, 1);
        period_ = {newYear, newYear};
        threshold_ = year_ == 2000 ? 12000 : ParseMt(ReadPref(Pref(101)));
        monthZero_ = platform::Val(ReadPref(Pref(164))) == 1;
    }

    DeclRfOwnerRun Run()
    {
        readEntries();
        const std::vector<DeclRfUnit> units = farm_ ? declrfFarmUnits(owner_) : declrfRentUnits(owner_, entries_.keys());
        // An owner left without lot or lease keeps its former rows as they stand.
        if (units.empty())
            return std::move(result_);
        const QSet<qint32> oldRubrics = buildingsWithOldRubrics();
        for (std::size_t i = 0; i < units.size(); ++i) {
            const DeclRfUnit& unit = units[i];
            // A building's lots follow one another: its old rubrics are renumbered once, before its first lot.
            if ((i == 0 || units[i - 1].building != unit.building) && oldRubrics.contains(unit.building))
                declrfRenumberOldRubrics(owner_, unit.building, farm_);
            if (unit.building != building_.num) {
                if (building_.num != 0)
                    flush();
                building_ = DeclRfBuilding();
                building_.num = unit.building;
                building_.taItems.emplace(owner_, unit.building);
            }
            const bool last = i + 1 == units.size() || units[i + 1].building != unit.building;
            addUnit(unit, last);
        }
        if (building_.num != 0)
            flush();
        // Every row of the owner keeps whole units of adjustments; the rows of this run already do.
        platform::db::NativeStatement rows(MainDb(), "SELECT NUM, TOTAJUST FROM DECLRF WHERE NUMPROP=?1");
        rows.BindInteger(1, owner_);
        std::vector<std::pair<qint64, QString>> floored;
        while (rows.Step()) {
            const QString stored = rows.IsNull(1) ? QString() : rows.Text(1);
            const QString whole = FormatNum(std::floor(ParseMt(stored)), AmountFormat());
            if (whole != stored)
                floored.emplace_back(rows.Integer(0), whole);
        }
        if (!floored.empty()) {
            platform::db::NativeStatement write(MainDb(), "UPDATE DECLRF SET TOTAJUST=?1 WHERE NUM=?2");
            for (const auto& [num, whole] : floored) {
                const platform::Variant text(whole);
                write.BindValue(1, text);
                write.BindInteger(2, num);
                write.Run();
            }
        }
        return std::move(result_);
    }

private:
    void addUnit(const DeclRfUnit& unit, bool last)
    {
        double taRate = 0;
        if (!farm_) {
            taRate = ParseMt(GetTauxTA(unit.typeDb, unit.completion, 1));
            // The lot's rents only matter to a lot that is taxed at all.
            if (taRate != 0) {
                const double rents = DeclRfLotRents(owner_, unit.unit, declrfPeriod, period_);
                if (threshold_ >= rents + building_.taItems->LotAdjustments(unit.noLot, unit.completion))
                    taRate = 0;
            }
        }
        DeclRfValues lot{};
        DeclRfLists lists;
        static const std::vector<DeclRfEntry> none;
        const auto found = entries_.constFind(unit.unit);
        const std::vector<DeclRfEntry>& entries = found == entries_.cend() ? none : *found;
        const bool moved = std::any_of(entries.cbegin(), entries.cend(), [](const DeclRfEntry& entry) { return entry.code->counts; });
        for (const DeclRfEntry& entry : entries) {
            const DeclRfCode& code = *entry.code;
            if (!code.counts)
                continue;
            const DeclRfClass cls = code.fee ? ClassifyDeclRfEntry(code.code, farm_, monthZero_, vatOwner_, entry.label) : code.cls;
            const double value = cls.negated ? -entry.amount : entry.amount;
            // The mark "n/" made without a text of its own: a year's entries go by here.
            char digits[16];
            char* end = std::to_chars(digits, digits + sizeof digits - 1, entry.num).ptr;
            *end++ = '/';
            const QLatin1StringView mark(digits, end - digits);
            lot[std::size_t(cls.rubric)] += value;
            lists[std::size_t(cls.rubric)] += mark;
            if ((cls.rubric == 7 || cls.rubric == 9) && taRate > 0)
                lot[45] += value;
            if (code.code == QLatin1String("OM")) {
                building_.omTotal += value;
                building_.omList.append(QString(mark));
            }
        }
        if (moved)
            ++building_.lots;
        for (double& value : lot)
            value = RoundMtFormat(value, 0);
        lot[16] = lot[7] + lot[9] + lot[50] + lot[11] + lot[14];
        if (lot[16] != 0)
            building_.values[49] = 20.0 * building_.lots;
        const double share = GetTauxDedFisc(unit.dedFisc, farm_);
        if (share != building_.share || building_.share == -1) {
            if (building_.share != -1)
                building_.uniform = false;
            building_.share = share;
        }
        lot[28] = ParseMt(platform::Format(platform::Variant(lot[16] * share / 100), QStringLiteral("##########")));
        lot[34] = lot[28] + lot[47] + lot[25] + lot[29] + lot[30] + lot[31] + lot[33] + lot[46] - lot[48];
        if (!farm_) {
            result_.lines.push_back({building_.num, QStringLiteral("DED"), lot[28], QString(),
                                     QStringLiteral("Lot n°") + unit.noLot + QStringLiteral(" : ")
                                         + FormatNum(share, QStringLiteral("##0.00")) + QStringLiteral(" % de ")
                                         + FormatNum(lot[16], AmountFormat())});
        }
        lot[41] = lot[16] - lot[34] - lot[35];
        lot[43] = lot[41] + lot[42];
        if (last && building_.omTotal < lot[33] + building_.values[33]) {
            lot[33] -= building_.omTotal;
            for (const QString& mark : building_.omList) {
                removeMark(lists[0], mark);
                removeMark(building_.lists[0], mark);
                lists[33] += mark;
            }
            building_.omTotal = 0;
            building_.omList.clear();
        }
        for (int r = 0; r < DeclRfRubrics; ++r) {
            building_.values[std::size_t(r)] += lot[std::size_t(r)];
            building_.lists[std::size_t(r)] += lists[std::size_t(r)];
        }
    }

    // The buildings whose rows of rubrics the return no longer has want renumbering, in one read:
    // rows with a list of adjustments (empty or not), with dates, or twice the same rubric. Bare
    // rows, as the run writes them, are left for it to rewrite.
    QSet<qint32> buildingsWithOldRubrics() const
    {
        QSet<qint32> buildings;
        platform::db::NativeStatement read(
            MainDb(), "SELECT NUMIMM FROM DECLRF WHERE NUMPROP=?1 AND RUB IN (?2, ?3, ?4, ?5, ?6) GROUP BY NUMIMM, RUB "
                      "HAVING COUNT(*)>1 OR MAX(LISTEAJUST IS NOT NULL OR DATECREA IS NOT NULL OR DATEMODIF IS NOT NULL)");
        read.BindInteger(1, owner_);
        // Four rubrics, five in farm mode: a Null matches no row.
        std::vector<platform::Variant> keys;
        for (const auto& [from, to] : declrfOldRubrics(farm_))
            keys.emplace_back(DeclRfKey(from));
        keys.resize(5, platform::Variant::Null());
        for (int i = 0; i < 5; ++i)
            read.BindValue(i + 2, keys[std::size_t(i)]);
        while (read.Step())
            buildings.insert(qint32(read.Integer(0)));
        return buildings;
    }

    // The owner's entries of the year on its lots (farm leases), in one read, by lot in entry order;
    // remittances and lines without code name the lot's unit but take no part in its figures.
    void readEntries()
    {
        platform::db::NativeStatement read(MainDb(), "SELECT NUMLF, NUM, MT, DEV, CODELF, LIBELLE FROM ECR WHERE "
                                                     "((DEV<>2 AND DEV<>3) OR DEV IS NULL) AND NUMCPT=?1 AND "
                                                     "(DATE>?2 OR (NOECR>1 AND DATE=?2))");
        read.BindInteger(1, owner_);
        read.BindValue(2, period_.front());
        while (read.Step()) {
            DeclRfEntry entry;
            entry.num = qint32(read.Integer(1));
            entry.amount = read.Number(2);
            if (!read.IsNull(3) && read.Integer(3) == 1)
                entry.amount = OtherCurrencyToBooks(entry.amount);
            entry.code = read.IsNull(4) ? &noCode_ : &codeOf(read.Utf8(4));
            if (entry.code->fee)
                entry.label = read.Text(5);
            entries_[read.IsNull(0) ? 0 : qint32(read.Integer(0))].push_back(std::move(entry));
        }
        // Put in entry order here rather than by the engine, which would sort the whole year's
        // lines of the owner, their texts with them.
        for (std::vector<DeclRfEntry>& entries : entries_)
            std::sort(entries.begin(), entries.end(), [](const DeclRfEntry& a, const DeclRfEntry& b) { return a.num < b.num; });
    }

    // The code read as text, trimmed and classified on its first line.
    const DeclRfCode& codeOf(QByteArrayView text)
    {
        const auto found = codes_.find(std::string_view(text.data(), std::size_t(text.size())));
        if (found != codes_.end())
            return found->second;
        DeclRfCode code;
        const QString read = QString::fromUtf8(text);
        code.code = read.trimmed();
        code.counts = read.compare(QLatin1String("REV"), Qt::CaseInsensitive) != 0;
        code.fee = code.code == QLatin1String("HON") || code.code == QLatin1String("FB") || code.code == QLatin1String("FP");
        if (!code.fee)
            code.cls = ClassifyDeclRfEntry(code.code, farm_, monthZero_, vatOwner_, QString());
        return codes_.emplace(std::string(text.data(), std::size_t(text.size())), std::move(code)).first->second;
    }

    static void removeMark(QString& list, const QString& mark)
    {
        // Lists made here are marks "n/" end to end: the first equal to mark goes, in place, without
        // splitting a list as long as a building's year.
        const bool plainMark = mark.size() > 1 && mark.indexOf(QLatin1Char('/')) == mark.size() - 1;
        const bool plainList = list.isEmpty()
                               || (list.endsWith(QLatin1Char('/')) && !list.startsWith(QLatin1Char('/'))
                                   && !list.contains(QLatin1String("//")));
        if (plainMark && plainList) {
            for (qsizetype at = list.indexOf(mark); at >= 0; at = list.indexOf(mark, at + 1)) {
                if (at == 0 || list[at - 1] == QLatin1Char('/')) {
                    list.remove(at, mark.size());
                    break;
                }
            }
            if (list.isEmpty())
                list = QString();
            return;
        }
        QStringList marks = list.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        marks.removeOne(mark.chopped(1));
        list = marks.isEmpty() ? QString() : marks.join(QLatin1Char('/')) + QLatin1Char('/');
    }

    void flush()
    {
        if (!building_.uniform)
            building_.share = -1;
        for (double& value : building_.values)
            value = std::floor(value);
        // The rows written below give rubric 28 its total of the year.
        MajAjustPartRF(building_.share, owner_, building_.num, true);
        std::array<QString, DeclRfRubrics> formulas;
        // The building's rows as they stand, in one read: their typed adjustments.
        struct Stored {
            qint64 num = 0;
            QString list;
            // VAL, LISTENUM, CALCUL and TOTAJUST as written, in UTF-8; none for a Null, a number or a
            // blob, which a rewrite always replaces.
            std::array<std::optional<QByteArray>, 4> written;
            bool textual = true;
        };
        QHash<QString, Stored> stored;
        {
            platform::db::NativeStatement read(
                MainDb(), "SELECT RUB, LISTEAJUST, NUM, VAL, LISTENUM, CALCUL, TOTAJUST FROM DECLRF WHERE NUMPROP=?1 AND NUMIMM=?2");
            read.BindInteger(1, owner_);
            read.BindInteger(2, building_.num);
            while (read.Step()) {
                Stored row{read.Integer(2), read.IsNull(1) ? QString() : read.Text(1), {}, true};
                for (int i = 0; i < 4; ++i) {
                    if (read.IsNull(i + 3))
                        continue;
                    row.textual = row.textual && read.IsText(i + 3);
                    row.written[std::size_t(i)] = read.Utf8(i + 3).toByteArray();
                }
                stored.insert(read.Text(0), row);
            }
        }
        // A row whose four values stand as they are written is left alone: a run again over an
        // unchanged year writes nothing.
        const auto unchanged = [](const Stored& row, const platform::Variant* values) {
            if (!row.textual)
                return false;
            for (std::size_t i = 0; i < 4; ++i) {
                const bool null = values[i].isNull();
                if (null != !row.written[i].has_value())
                    return false;
                if (!null && (!values[i].isString() || !QAnyStringView::equal(QUtf8StringView(*row.written[i]), values[i].text())))
                    return false;
            }
            return true;
        };
        // A row found is rewritten by its number; the others are added.
        platform::db::NativeStatement update(MainDb(), "UPDATE DECLRF SET VAL=?1, LISTENUM=?2, CALCUL=?3, TOTAJUST=?4 WHERE NUM=?5");
        platform::db::NativeStatement insert(MainDb(), "INSERT INTO DECLRF (VAL, LISTENUM, CALCUL, TOTAJUST, NUMPROP, NUMIMM, RUB) "
                                                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        // Each row is written once: its figures, and the total of its typed adjustments of the year
        // (floored, as every row of the owner is at the end), which then join the building's values.
        for (int r = 0; r < DeclRfRubrics; ++r) {
            formulas[std::size_t(r)] = DeclRfFormula(r);
            static const std::array<QString, DeclRfRubrics> keys = [] {
                std::array<QString, DeclRfRubrics> all;
                for (int k = 0; k < DeclRfRubrics; ++k)
                    all[std::size_t(k)] = DeclRfKey(k);
                return all;
            }();
            const QString& key = keys[std::size_t(r)];
            const auto row = stored.constFind(key);
            // A new row has no adjustments yet; a row held elsewhere still counts its own.
            const QString list = row == stored.cend() ? QString() : row->list;
            const double adjustments = DeclRfYearTotal(list, year_);
            const platform::Variant values[] = {FormatNum(building_.values[std::size_t(r)], AmountFormat()),
                                                DeclRfMemo(building_.lists[std::size_t(r)]), formulas[std::size_t(r)],
                                                FormatNum(std::floor(adjustments), AmountFormat()), owner_, building_.num, key};
            if (row == stored.cend()) {
                for (int i = 0; i < 7; ++i)
                    insert.BindValue(i + 1, values[i]);
                insert.Run();
            } else if (!unchanged(*row, values)) {
                for (int i = 0; i < 4; ++i)
                    update.BindValue(i + 1, values[i]);
                update.BindInteger(5, row->num);
                update.Run();
            }
            building_.values[std::size_t(r)] += adjustments;
            if (adjustments != 0)
                AjoutAjustReportRF(building_.num, key, list, result_.lines);
        }
        CalculFormulesRF(formulas, building_.values);
        if (mode_ != -1)
            keepColumn();
        for (int r = 0; r < DeclRfRubrics; ++r)
            result_.totals[std::size_t(r)] += building_.values[std::size_t(r)];
    }

    // StockeColonneRF: a building whose only figures are operations without effect gets no column.
    void keepColumn()
    {
        bool figures = false;
        for (int r = 1; r < DeclRfRubrics && !figures; ++r)
            figures = building_.values[std::size_t(r)] != 0;
        if (figures)
            result_.columns.push_back({building_.num, owner_, building_.lots, building_.values, building_.lists});
    }

    qint32 owner_;
    bool farm_;
    int mode_;
    DeclRfOwnerRun result_;
    bool vatOwner_ = false;
    bool monthZero_ = false;
    int year_ = 0;
    double threshold_ = 0;
    QList<platform::Variant> period_;
    QHash<qint32, std::vector<DeclRfEntry>> entries_;
    // The codes met, by their text as stored; their entries point at them (a map's elements stay put).
    std::map<std::string, DeclRfCode, std::less<>> codes_;
    const DeclRfCode noCode_{QString(), false, false, {}};
    DeclRfBuilding building_;
};

} // namespace

DeclRfClass ClassifyDeclRfEntry(const QString& code, bool farm, bool monthZero, bool vatOwner, const QString& label)
{
    const QStringView m0 = monthZero ? u"00" : u"01";
    if (farm ? declrfFarmMonth(code, QLatin1Char('F')) : declrfCodeBetween(code, u"L", m0))
        return {7, false};
    if (farm ? declrfFarmMonth(code, QLatin1Char('H')) : declrfCodeBetween(code, u"H", m0))
        return {9, false};
    if (farm ? declrfFarmMonth(code, QLatin1Char('T'))
             : declrfCodeBetween(code, u"CL", m0) || code == QLatin1String("TFL"))
        return {9, false};
    if (code == QLatin1String("HON") || code == QLatin1String("FB") || code == QLatin1String("FP"))
        return vatOwner && label.contains(QLatin1String("TVA")) ? DeclRfClass{0, false} : DeclRfClass{29, true};
    if (code == QLatin1String("FA"))
        return {30, true};
    if (farm ? code == QLatin1String("ASS") : code.startsWith(QLatin1String("ASS")))
        return {30, true};
    if (code == QLatin1String("TA") || code == QLatin1String("TAP"))
        return {33, true};
    if (code == QLatin1String("TD") || code == QLatin1String("TDP"))
        return {31, true};
    if (code == QLatin1String("TF") || code == QLatin1String("TFP"))
        return {33, true};
    if (code == QLatin1String("PCC"))
        return {46, true};
    if (code == QLatin1String("RPCC"))
        return {48, false};
    return {0, false};
}

QString DeclRfFormula(int rubric)
{
    switch (rubric) {
    case 16:
        return QStringLiteral("TOT=7+9+11+14");
    case 34:
        return QStringLiteral("TOT=29-32+49+30+31+47+25+33+28+46-48");
    case 41:
        return QStringLiteral("TOT=16-34-35");
    case 43:
        return QStringLiteral("TOT=41+42");
    default:
        return {};
    }
}

void CalculFormulesRF(const std::array<QString, DeclRfRubrics>& formulas, std::array<double, DeclRfRubrics>& values)
{
    for (int r = 1; r < DeclRfRubrics; ++r) {
        if (!formulas[std::size_t(r)].startsWith(QLatin1String("TOT=")))
            continue;
        double result = 0;
        for (const auto& [sign, term] : DeclRfFormulaTerms(formulas[std::size_t(r)])) {
            if (term >= 0 && term < DeclRfRubrics)
                result += sign * values[std::size_t(term)];
        }
        values[std::size_t(r)] = result;
    }
}

DeclRfOwnerRun CalculDeclRF(qint32 owner, bool farm, int mode)
{
    // The owner's rows are all rewritten or none: a return half computed would print as a whole one.
    DeclRfOwnerRun run;
    platform::db::RunInTransaction([&] { run = DeclRfRun(owner, farm, mode).Run(); });
    return run;
}

void CalculDeclRF(qint32 owner, bool farm)
{
    CalculDeclRF(owner, farm, -1);
}

} // namespace kvb
