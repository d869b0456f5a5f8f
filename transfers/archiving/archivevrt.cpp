#include "transfers/archiving/archivevrt.h"
#include "transfers/rowfields.h"

#include "core/bank/details/iban.h"
#include "core/records/books/depositaccountmode.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "transfers/validation/validationclock.h"

namespace kvb {

namespace {

using platform::Variant;

const char* const copiedFields[] = {
    "DATEMODIF", "NOECR", "NUMCPT", "NUMJL", "LIB", "MT", "CDBQ", "CDGUI", "COMPTE", "CLE", "BENEF", "BANQUE",
    "AGENCE", "BQ_CP", "BQ_LOC", "FORMAT", "PAYSBENEF", "ICRE", "RESPONSABLE", "PREPARATEUR", "LISTEVALID",
    "ETAT", "TYPAGEAOP", "AO", "AOTXT", "NOMAO", "PIECE", "TOT", "INDICE", "MULTI", "DTCREA", "IDAFF", "LIBAFF",
    "DTEFFET", "NUM4119", "DTSOUHAIT", "URGENT", "NOEDI", "DOCPREPA", "DOCAO", "CDANA",
};

// A beneficiary whose name is a land-registry service's code ("1234P…").
bool isTeleactes(const QString& benef) { return platform::Val(benef) > 0 && benef.mid(4, 1) == QLatin1String("P"); }

} // namespace

void ArchiveVRT(const platform::db::Recordset& row, int presumedOk)
{
    platform::db::Recordset out = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM VRTVALID WHERE NUM=0"), 2);
    out.AddNew();
    out.SetValue(QStringLiteral("DATECREA"), ValidationNow().date());
    const std::optional<double> accounting = platform::ParseDateText(ReadPref(Pref::DateComptable));
    if (accounting)
        out.SetValue(QStringLiteral("DATE"), platform::DateOfSerial(*accounting));
    for (const char* field : copiedFields)
        out.SetValue(QLatin1String(field), row.Value(QLatin1String(field)));
    for (const char* field : {"IBAN", "BIC"})
        out.SetValue(QLatin1String(field), FormatIban(VariantText(row.Value(QLatin1String(field))).remove(u' ')));
    out.SetValue(QStringLiteral("NUMORI"), row.Value(QStringLiteral("NUM")));
    out.SetValue(QStringLiteral("ITELEACTES"), isTeleactes(VariantText(row.Value(QStringLiteral("BENEF")))) ? -1 : 0);
    if (NewDepositAccountMode()) {
        const int type = VariantText(row.Value(QStringLiteral("TYPEKVB"))).toInt();
        out.SetValue(QStringLiteral("TYPEKVB"), Variant::Long(type));
        const Variant mt = row.Value(QStringLiteral("MT"));
        if (type == 3 && (mt.isNull() || mt.isEmpty() || mt.number() == 0))
            out.SetValue(QStringLiteral("NOECR"), Variant::Long(0));
        out.SetValue(QStringLiteral("CLOTNUM4119"), row.Value(QStringLiteral("CLOTNUM4119")));
    }
    out.SetValue(QStringLiteral("ISUPPOSEOK"), presumedOk);
    UpdateRec(out, false);
}

} // namespace kvb
