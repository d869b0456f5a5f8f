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

VrtArchive::VrtArchive()
    : out_(MainDb().OpenRecordset(QStringLiteral("SELECT * FROM VRTVALID WHERE NUM=0"), 2)),
      depositMode_(NewDepositAccountMode())
{
    const std::optional<double> accounting = platform::ParseDateText(ReadPref(Pref::DateComptable));
    if (accounting)
        accountingDate_ = platform::DateOfSerial(*accounting);
}

void VrtArchive::Add(const platform::db::Recordset& row, int presumedOk)
{
    out_.AddNew();
    out_.SetValue(QStringLiteral("DATECREA"), ValidationNow().date());
    if (!accountingDate_.isEmpty())
        out_.SetValue(QStringLiteral("DATE"), accountingDate_);
    for (const char* field : copiedFields)
        out_.SetValue(QLatin1String(field), row.Value(QLatin1String(field)));
    for (const char* field : {"IBAN", "BIC"})
        out_.SetValue(QLatin1String(field), FormatIban(VariantText(row.Value(QLatin1String(field))).remove(u' ')));
    out_.SetValue(QStringLiteral("NUMORI"), row.Value(QStringLiteral("NUM")));
    out_.SetValue(QStringLiteral("ITELEACTES"), isTeleactes(VariantText(row.Value(QStringLiteral("BENEF")))) ? -1 : 0);
    if (depositMode_) {
        const int type = VariantText(row.Value(QStringLiteral("TYPEKVB"))).toInt();
        out_.SetValue(QStringLiteral("TYPEKVB"), Variant::Long(type));
        const Variant mt = row.Value(QStringLiteral("MT"));
        if (type == 3 && (mt.isNull() || mt.isEmpty() || mt.number() == 0))
            out_.SetValue(QStringLiteral("NOECR"), Variant::Long(0));
        out_.SetValue(QStringLiteral("CLOTNUM4119"), row.Value(QStringLiteral("CLOTNUM4119")));
    }
    out_.SetValue(QStringLiteral("ISUPPOSEOK"), presumedOk);
    UpdateRec(out_, false);
}

void ArchiveVRT(const platform::db::Recordset& row, int presumedOk)
{
    VrtArchive().Add(row, presumedOk);
}

} // namespace kvb
