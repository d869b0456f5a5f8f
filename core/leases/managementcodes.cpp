/*
 * Builds the list of management codes for one kind of owner as texts of code, TAB and label, and
 * takes the code back out of such a text. LoadCodesCharges joins a fixed head, the charge codes
 * read from CODECH for rent owners, and a fixed tail. Nothing is cached, so CODECH is read again
 * at each call for rent owners.
 */
#include "core/leases/managementcodes.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// Which managements an entry of the fixed part serves.
enum class CodeScope { All, Rent, Other };

// Both texts are decoded as UTF-8 when the list is built, since labels carry accents.
struct FixedCode {
    const char* code;
    const char* label;
    CodeScope scope;
};

// The entries before the charges paid, as stored (codes padded as the list has always held them).
constexpr FixedCode managementcodesHead[] = {
    {"HD  ", "Hors déclaration rev. fonc.", CodeScope::All},
    {"TA  ", "CRL", CodeScope::All},
    {"TF  ", "Taxe foncière", CodeScope::All},
    {"TD  ", "Travaux Déductibles", CodeScope::All},
    {"FG  ", "Frais de gestion", CodeScope::All},
    {"FB  ", "Frais de bail", CodeScope::All},
    {"FP  ", "Frais de procédure", CodeScope::All},
    {"FA  ", "Frais d'assurance", CodeScope::All},
    {"CPP ", "Charges Propriétaires Payées", CodeScope::Rent},
    {"PCC ", "Provisions pour charges de coprop.", CodeScope::Rent},
    {"RPCC ", "Régularisation prov. charges de coprop.", CodeScope::Rent},
    {"TXP", "TVA ou DB payées", CodeScope::All},
};

// The entries after them.
constexpr FixedCode managementcodesTail[] = {
    {"HON ", "Honoraires", CodeScope::All},
    {"ASS1", "Assurance 'garantie de base'", CodeScope::Rent},
    {"ASS2", "Assurance 'garantie optionnelle'", CodeScope::Rent},
    {"ASS3", "Assurance 'PASS-GRL'", CodeScope::Rent},
    {"ASS", "Assurance déductible", CodeScope::Other},
    {"REV ", "Versement", CodeScope::All},
};

template <size_t N>
void managementcodesAppend(QStringList& entries, const FixedCode (&codes)[N], bool rent)
{
    for (const FixedCode& code : codes) {
        // An entry not meant for All passes when its scope agrees with rent: Rent with true, Other
        // with false.
        if (code.scope == CodeScope::All || (code.scope == CodeScope::Rent) == rent)
            entries << QString::fromUtf8(code.code) + QLatin1Char('\t') + QString::fromUtf8(code.label);
    }
}

} // namespace

QStringList LoadCodesCharges(int mode)
{
    const bool rent = mode == 1;
    QStringList entries;
    managementcodesAppend(entries, managementcodesHead, rent);
    // Built before the charge codes are read, because its size decides how many of them fit: 12
    // head and 5 tail entries leave 83 of the 100 slots, filled in NUM order.
    QStringList tail;
    managementcodesAppend(tail, managementcodesTail, rent);
    if (rent) {
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT CODE, LIB FROM CODECH ORDER BY NUM"), platform::db::dbOpenSnapshot);
        // An empty CODECH still gives one entry for charges paid, and the loop below then does
        // nothing.
        if (rs.Eof())
            entries << QStringLiteral("CP  \tCharges payées");
        // The fixed entries keep their places; charge codes that do not fit are left out.
        for (; !rs.Eof() && entries.size() + tail.size() < ManagementCodeSlots; rs.MoveNext())
            entries << platform::CStr(GetField(rs, QStringLiteral("CODE"))) + QLatin1Char('\t')
                    + QStringLiteral("Charge payée - ") + platform::CStr(GetField(rs, QStringLiteral("LIB")));
        rs.Close();
    }
    return entries + tail;
}

QString ManagementCodeOf(const QString& entry)
{
    // Trimming undoes the padding of the fixed codes, so the CRL entry gives "TA". An entry with
    // no TAB is taken whole.
    return entry.section(QLatin1Char('\t'), 0, 0).trimmed();
}

} // namespace kvb
