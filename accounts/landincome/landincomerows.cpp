/*
 * Fills one row per template line from the owner's DECLRF records, then derives the computed
 * adjustments, formulas and totals. RFLoadRows reads and ends with RFTot, which can also be run
 * again on rows already loaded. RFTot writes the derived adjustments of rubrics 28 and 45 back to
 * DECLRF, so merely loading the rows can change the database. Amounts travel between the steps as
 * formatted text, with zero as an empty string.
 */
#include "accounts/landincome/landincomerows.h"

#include "accounts/landincome/landincomedetail.h"
#include "accounts/landincome/landincomeservices.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/format/format.h"

#include <QStringList>

namespace kvb {

namespace {

QString landAmount(double value)
{
    return value == 0 ? QString() : FormatNum(value, AmountFormat());
}

const LandIncomeRow* landFind(const std::vector<LandIncomeRow>& rows, int number)
{
    const QString key = DeclRfKey(number);
    for (const LandIncomeRow& row : rows) {
        // Matches by prefix, so a key that goes on past its two digits is found too, and the first
        // such row in template order wins. The pointer returned stays valid only while no row is
        // added to the vector.
        if (row.key.startsWith(key))
            return &row;
    }
    return nullptr;
}

} // namespace

QString DeclRfKey(int rubric)
{
    // Padded to two digits so that a formula's 7 finds "RFL07".
    return QStringLiteral("RFL%1").arg(rubric, 2, 10, QLatin1Char('0'));
}

std::vector<std::pair<int, int>> DeclRfFormulaTerms(const QString& formula)
{
    std::vector<std::pair<int, int>> terms;
    // Without an equals sign indexOf gives -1, and adding 1 makes the body the whole text.
    const QString body = formula.mid(formula.indexOf(QLatin1Char('=')) + 1);
    int sign = 1;
    QString digits;
    // The extra plus sign flushes the last number: "TOT=7+9-11" gives 1 and 7, 1 and 9, -1 and 11.
    // An empty piece is skipped, so a leading minus merely sets the sign of the number after it.
    for (const QChar c : body + QLatin1Char('+')) {
        if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            if (!digits.trimmed().isEmpty())
                terms.emplace_back(sign, digits.trimmed().toInt());
            sign = c == QLatin1Char('-') ? -1 : 1;
            digits.clear();
        } else {
            digits += c;
        }
    }
    return terms;
}

void RFStoreAdjustment(const LandIncomeItem& item, const LandIncomeRow& row)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM DECLRF WHERE NUMPROP=? AND NUMIMM=? AND RUB=?"),
                                                        0, {item.owner, item.item, row.key});
    // Only an existing record is updated. For a rubric without one, the derived adjustment lives
    // in the rows alone and is worked out again by the next RFTot.
    if (!rs.Eof() && EditRec(rs)) {
        SetField(rs, QStringLiteral("TOTAJUST"), row.adjustment);
        SetField(rs, QStringLiteral("LISTEAJUST"), DeclRfMemo(row.detail));
        UpdateRec(rs, true);
    }
    rs.Close();
}

std::vector<LandIncomeRow> RFLoadRows(const std::vector<DeclRfTemplateRow>& layout, const LandIncomeItem& item)
{
    std::vector<LandIncomeRow> rows;
    platform::db::Database db = MainDb();
    for (const DeclRfTemplateRow& line : layout) {
        LandIncomeRow row;
        row.number = line.number;
        row.label = line.label;
        row.key = line.key;
        if (!row.key.isEmpty()) {
            platform::db::Recordset rs = db.OpenRecordset(
                QStringLiteral("SELECT VAL, TOTAJUST, LISTEAJUST, CALCUL FROM DECLRF WHERE NUMPROP=? AND NUMIMM=? AND RUB=?"),
                0, {item.owner, item.item, row.key});
            if (!rs.Eof()) {
                row.value = landAmount(ParseMt(platform::Format(rs.Value(u"VAL"))));
                // With one common share, rubric 28 is recomputed by RFTot, so its stored
                // adjustment is not read. When the shares differ nothing can be derived, and the
                // stored figures are loaded instead.
                if (row.key != QLatin1String("RFL28") || item.share < 0) {
                    const QString adjustment = platform::Format(rs.Value(u"TOTAJUST"));
                    if (ParseMt(adjustment) != 0)
                        row.adjustment = adjustment;
                    row.detail = platform::Format(rs.Value(u"LISTEAJUST"));
                    // The mark is taken off every loaded detail, and RFTot puts it back on those
                    // it computes. A rubric 28 stored as computed while the shares agreed thus
                    // becomes adjustable once they differ, as RFAdjustRefusal looks for the mark.
                    if (row.detail.startsWith(ComputedDetailMark))
                        row.detail.remove(0, 1);
                }
                row.formula = platform::Format(rs.Value(u"CALCUL")).trimmed();
            }
            rs.Close();
        }
        rows.push_back(row);
    }
    // Runs once all rows are in, because formulas and rubric 28 look up other rows anywhere in the
    // vector.
    RFTot(rows, item);
    return rows;
}

void RFTot(std::vector<LandIncomeRow>& rows, const LandIncomeItem& item)
{
    // Rows are worked out from top to bottom and in place. A formula naming a row above it sees
    // that row's new figures, while one naming a row below sees them as they stood before.
    for (LandIncomeRow& row : rows) {
        if (row.key == QLatin1String("RFL28") && item.share >= 0) {
            QString detail;
            if (const LandIncomeRow* base = landFind(rows, 16)) {
                if (base->formula.isEmpty()) {
                    detail = base->detail;
                } else {
                    for (const auto& [sign, number] : DeclRfFormulaTerms(base->formula)) {
                        const LandIncomeRow* term = landFind(rows, number);
                        // When rubric 16 is itself a formula, the items are gathered from the rows
                        // it names. The leading carriage return makes an empty first line, which
                        // DetailItems drops.
                        if (term != nullptr && !term->detail.isEmpty())
                            detail += QLatin1Char('\r') + term->detail;
                    }
                }
            }
            const QString part = PartDetailRF(item.share, detail);
            row.detail = ComputedDetailMark + part;
            // A share of 30 on items of 200 and 110 makes parts of 60 and 33, hence an adjustment
            // of 93.
            row.adjustment = landAmount(SumDetailRF(part));
            RFStoreAdjustment(item, row);
        }
        if (row.key == QLatin1String("RFL45") && item.rentOwner) {
            const auto& rents = LandIncomeServices().GetTotLoyersImmRF;
            // GetTotLoyersImmRF may be unset. The detail is then the mark alone, which holds no
            // item but still makes RFAdjustRefusal refuse the row.
            row.detail = ComputedDetailMark + (rents ? rents(item.item, item.owner) : QString());
            row.adjustment = landAmount(SumDetailRF(row.detail));
            RFStoreAdjustment(item, row);
        }
        if (!row.formula.isEmpty()) {
            double value = 0;
            double adjustment = 0;
            for (const auto& [sign, number] : DeclRfFormulaTerms(row.formula)) {
                // A number with no row in the template adds nothing. With values of 100, 50 and
                // 30, "TOT=7+9-11" gives 120; adjustments are combined the same way, replacing
                // whatever was loaded.
                if (const LandIncomeRow* term = landFind(rows, number)) {
                    value += sign * ParseMt(term->value);
                    adjustment += sign * ParseMt(term->adjustment);
                }
            }
            row.value = landAmount(value);
            row.adjustment = landAmount(adjustment);
        }
        if (!row.key.isEmpty())
            row.total = landAmount(ParseMt(row.value) + ParseMt(row.adjustment));
    }
}

bool RFAdjustable(const LandIncomeRow& row)
{
    // Rubrics 28 and 45 pass this test when they have no formula, even if computed, so
    // RFAdjustRefusal must be asked as well before the user may edit.
    return row.key.startsWith(QLatin1String("RFL")) && row.formula.isEmpty();
}

QString RFAdjustRefusal(const LandIncomeRow& row)
{
    // The mark decides, not the key, so this answer is right only after RFTot has run on the row.
    // Of the two rubrics that RFTot marks, the second message serves rubric 28.
    if (!row.detail.startsWith(ComputedDetailMark))
        return {};
    if (row.key == QLatin1String("RFL45"))
        return QStringLiteral("Les ajustements de cette rubrique correspondent à une addition d'ajustements présents dans "
                              "d'autres rubriques et ne peuvent être modifiés. Modifiez plutôt les rubriques s'y "
                              "rapportant.");
    return QStringLiteral("Les ajustements de cette rubrique correspondent à un pourcentage d'ajustements présents dans "
                          "d'autres rubriques et ne peuvent être modifiés. Modifiez plutôt les rubriques se rapportant à "
                          "la déduction forfaitaire.");
}

} // namespace kvb
