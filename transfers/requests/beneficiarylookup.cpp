#include "transfers/requests/beneficiarylookup.h"

#include "accounts/records/rowvalues.h"
#include "core/bank/details/payeebankdetails.h"
#include "core/places/sidedatabases.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

namespace kvb {

namespace {

// A SAGES row of the reference database matching sql, or none (closed or damaged database).
template <typename Read>
bool sagesRow(const QString& sql, const QList<platform::Variant>& values, Read read)
{
    platform::db::Database db = ReferenceDb();
    if (db.isNothing() || !db.IsOpen())
        return false;
    try {
        platform::db::Recordset rs = db.OpenRecordset(sql, platform::db::dbOpenSnapshot, values);
        const bool found = !rs.Eof();
        if (found)
            read(rs);
        rs.Close();
        return found;
    } catch (const platform::Error&) {
        return false;
    }
}

} // namespace

bool SagesGetRIB(const QString& code, SagesOffice& office)
{
    office = SagesOffice();
    return sagesRow(QStringLiteral("SELECT * FROM SAGES WHERE CODE=?"), {code}, [&office](const platform::db::Recordset& rs) {
        office.name = RowText(rs, "NOMCH");
        office.rib = QStringList{RowText(rs, "CDBQ"), RowText(rs, "CDGUI"), RowText(rs, "COMPTE2"), RowText(rs, "CLE2")}.join(
            QLatin1Char('\t'));
        office.ibanBic = RowText(rs, "IBAN_ELEC") + QStringLiteral("\r\n") + RowText(rs, "BIC");
    });
}

OfficeShown LandOfficeShown(const SagesOffice& office, const QString& code, const QString& label)
{
    return {office.name + QLatin1Char(' ') + code, QString(office.rib).replace(QLatin1Char('\t'), QLatin1Char(' ')),
            QStringLiteral("A C.H. ") + office.name + QStringLiteral(" - ") + label};
}

BeneficiaryCheck VerifRibACreer(std::vector<RequestBeneficiary>& rows, const QString& landOffice, const QString& ediVersion)
{
    BeneficiaryCheck check;
    const bool ibanMode = PayeeIbanMode(ediVersion);
    for (RequestBeneficiary& row : rows) {
        if (row.shown.trimmed().isEmpty())
            continue;
        const QList<platform::Variant> rib{row.bban.mid(0, 5), row.bban.mid(5, 5), row.bban.mid(10, 11), row.bban.mid(21, 2)};
        const bool office = sagesRow(QStringLiteral("SELECT * FROM SAGES WHERE CDBQ=? AND CDGUI=? AND COMPTE2=? AND CLE2=?"), rib,
                                     [&row](const platform::db::Recordset& rs) {
                                         row.table = QStringLiteral("SAGES");
                                         row.key = RowText(rs, "NUM");
                                         row.name = RowText(rs, "NOMCH");
                                     });
        if (office)
            continue;
        ++check.count;
        bool found = false;
        if (!platform::CStr(rib.at(0)).isEmpty()) {
            for (const char* table : {"CPT", "INTERV", "TIERS"}) {
                platform::db::Recordset rs = MainDb().OpenRecordset(
                    QStringLiteral("SELECT * FROM ") + QLatin1String(table)
                        + QStringLiteral(" WHERE BQ_CDBQ=? AND BQ_CDGUI=? AND BQ_CPT=? AND BQ_CLE=?"),
                    platform::db::dbOpenSnapshot, rib);
                if (!rs.Eof()) {
                    found = true;
                    row.table = QLatin1String(table);
                    row.key = RowText(rs, "NUM");
                    row.name = RowText(rs, "BQ_BENEF");
                    row.bankName = RowText(rs, "BQ_BANQUE");
                    row.agency = RowText(rs, "BQ_AGENCE");
                    check.lastFoundHolder = row.name;
                    --check.count;
                    if (ibanMode) {
                        const QString bic = RowText(rs, "BQ_BIC");
                        if (!bic.isEmpty())
                            row.bic = bic;
                        row.shown = row.iban + QStringLiteral(" - ") + row.bic + (row.bic.isEmpty() ? QStringLiteral("???") : QString());
                        row.needModif = bic.isEmpty() ? QStringLiteral("1") : QStringLiteral("0");
                        if (bic.isEmpty())
                            ++check.count;
                    }
                }
                rs.Close();
                if (found)
                    break;
            }
        }
        if (!found) {
            row.table.clear();
            row.key.clear();
        }
    }
    SagesOffice office;
    check.landRegistry = SagesGetRIB(landOffice, office);
    if (check.landRegistry)
        check.count = 0;
    return check;
}

bool BeneficiaryToCreate(const RequestBeneficiary& row)
{
    return row.needModif == QLatin1String("1") || platform::Val(row.key) == 0;
}

} // namespace kvb
