/*
 * Writes an edited party back to INTERV, then its account link in CPTINTERV and its beneficiary
 * link in INTERVBENEF, in one transaction. SavePartyRecord works on a copy of the form: it
 * compares the bank details with the stored row, archives the old ones if needed, empties the
 * texts that don't apply, and writes the row. The record number read back from INTERV then feeds
 * both link rows. The caller's form receives the copy only at the end.
 */
#include "accounts/parties/party/partysave.h"

#include "accounts/bank/ribhistowrite.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// BQ_SAISIE is left out because the save itself stamps it when the details change; it is not a
// detail to compare.
bool partysaveBankBox(const QString& field)
{
    return field.startsWith(QLatin1String("BQ")) && field != QLatin1String("BQ_SAISIE");
}

// Stands in for PartyBankChanged on a new record, which has no stored row to compare with: one
// filled bank box is enough.
bool partysaveHasBankDetails(const PartyForm& form)
{
    for (const QString& field : PartyFormFields()) {
        if (partysaveBankBox(field) && !form.value(field).isEmpty())
            return true;
    }
    return false;
}

// The lists and boxes held by the form as numbers or state, not as texts.
bool partysaveListField(const QString& field)
{
    return field == QLatin1String("IFU_STATUT") || field == QLatin1String("IFU_RESIDENT")
           || field == QLatin1String("IFU_GENRE");
}

qint32 partysaveNum(const platform::db::Recordset& rs)
{
    return qint32(platform::CLng(GetField(rs, QStringLiteral("NUM"))));
}

// An empty text is written as Null: several INTERV texts refuse a zero-length string.
void partysaveText(platform::db::Recordset rs, const QString& field, const QString& text)
{
    if (text.isEmpty())
        rs.SetValue(field, platform::Variant::Null());
    else
        SetField(rs, field, text);
}

// Disabled boxes are emptied for every party, so a surname left behind after switching to a firm
// is not stored. A party that is not a beneficiary then loses all its IFU_ data.
void partysaveClearUnused(PartyForm& form)
{
    for (const char* name : {"IFU_RAISON", "IFU_SIRET", "IFU_NOM", "IFU_PREN", "IFU_NOMUSAGE", "IFU_PROF",
                             "IFU_NAISS_DT", "IFU_NAISS_COMMUNE"}) {
        const QString field = QString::fromLatin1(name);
        if (!form.enabled(field))
            form[field].clear();
    }
    if (form.beneficiary)
        return;
    // Runs over the whole map rather than a fixed list, so the share and the non-resident rate go
    // too. CPTINTERV then gets a Null share, and ITAUXZERO becomes 0.
    for (auto& [field, text] : form.fields) {
        if (field.startsWith(QLatin1String("IFU_")))
            text.clear();
    }
    form.statut = 0;
    form.resident = 0;
    form.genre = 0;
    form.exempt = false;
    form.inseeCommune.clear();
}

// Order matters here: the loop writes the box texts first, and the later lines overwrite some of
// those columns. Expects a row already in add or edit mode and a form already passed through
// partysaveClearUnused.
void partysaveWriteInterv(platform::db::Recordset rs, PartyForm& form, const PartyAnomalies& anomalies)
{
    for (const QString& field : PartyFormFields()) {
        // The three lists are written below as numbers. With locked bank details, the BQ_ columns
        // are not touched and keep their stored values.
        if (partysaveListField(field) || (form.bankLocked && field.startsWith(QLatin1String("BQ_"))))
            continue;
        partysaveText(rs, field, form.value(field));
    }
    if (!form.bankLocked) {
        SetField(rs, QStringLiteral("BQ_FORMAT"), form.bankFormat);
        partysaveText(rs, QStringLiteral("BQ_TYPEIBAN"), form.ibanType);
    }
    SetField(rs, QStringLiteral("IFU_BENEF"), form.beneficiary ? 1 : 0);
    // StatutNone is -1 and is stored as 0, so it reads back as StatutPhysique.
    SetField(rs, QStringLiteral("IFU_STATUT"), std::max(form.statut, 0));
    SetField(rs, QStringLiteral("IFU_RESIDENT"), form.resident);
    SetField(rs, QStringLiteral("IFU_GENRE"), form.genre);
    SetField(rs, QStringLiteral("IFU_DISPENSEPL"), form.exempt ? 1 : 0);
    partysaveText(rs, QStringLiteral("IFU_NAISS_INSEE"), form.inseeCommune);
    // Both boxes give 12, caution alone 1, deposit alone 2, neither 0; LoadPartyForm decodes the
    // same values.
    SetField(rs, QStringLiteral("IFONCTION"), form.caution && form.deposit ? 12 : form.caution ? 1 : form.deposit ? 2 : 0);
    SetField(rs, QStringLiteral("AARCHIVER"), form.keep ? 0 : 1);
    partysaveText(rs, QStringLiteral("IFU_ERRTXT"), form.beneficiary ? PartyAnomalies::Text(anomalies.declaration) : QString());
    // The flag needs both the text "ZERO" and a non-resident: "ZERO" with ResidentOui stores 0.
    SetField(rs, QStringLiteral("ITAUXZERO"),
             form.value(QStringLiteral("IFU_TAUXNONRESIDENT")) == QLatin1String("ZERO") && form.resident == ResidentNon ? 1 : 0);
    SetField(rs, QStringLiteral("IFU_CORRESPINTERV"), form.correspondence ? 1 : 0);
    // A beneficiary's address lines are composed from its detailed boxes and replace the texts the
    // loop wrote. ADR4 becomes Null. Only the row gets these values; the form's own ADR texts stay
    // as they were.
    if (form.beneficiary) {
        partysaveText(rs, QStringLiteral("ADR2"), ConcatPartyField(form, QStringLiteral("ADR2")));
        partysaveText(rs, QStringLiteral("ADR3"), ConcatPartyField(form, QStringLiteral("ADR3")));
        partysaveText(rs, QStringLiteral("ADR4"), QString());
    }
}

// Returns the number of the link row written, or 0 when there was nothing to link. form.num must
// already be the saved record's number.
qint32 partysaveCptInterv(const PartyForm& form, const PartyLinks& links)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPTINTERV WHERE NUM=?"),
                                                        platform::db::dbOpenDynaset, {links.numCptInterv});
    qint32 num = 0;
    // Without a link and without an account (the IFU history) there is nothing to link.
    if (!rs.Eof() || links.numCptForCptInterv > 0) {
        if (rs.Eof())
            AddNewRec(rs);
        else
            EditRec(rs);
        SetField(rs, QStringLiteral("NUMCPT"), links.numCptForCptInterv);
        SetField(rs, QStringLiteral("NUMINTERV"), form.num);
        partysaveText(rs, QStringLiteral("IFU_PART"), form.value(QStringLiteral("IFU_PART")));
        UpdateRec(rs, true);
        // After the update, the recordset has to be moved to the row just written; otherwise NUM
        // could not be read reliably for an added row.
        rs.SetBookmark(rs.LastModified());
        num = partysaveNum(rs);
    }
    rs.Close();
    return num;
}

// Looks the pair up before writing, so saving the same beneficiary again updates its row instead
// of adding a second one. A number of 0 or less means no link is wanted.
void partysaveIntervBenef(const PartyForm& form, const PartyLinks& links)
{
    if (links.numIntervForIntervBenef <= 0)
        return;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM INTERVBENEF WHERE NUMBENEF=? AND NUMINTERV=?"),
                               platform::db::dbOpenDynaset, {form.num, links.numIntervForIntervBenef});
    if (rs.Eof())
        AddNewRec(rs);
    else
        EditRec(rs);
    SetField(rs, QStringLiteral("NUMBENEF"), form.num);
    SetField(rs, QStringLiteral("NUMINTERV"), links.numIntervForIntervBenef);
    UpdateRec(rs, true);
    rs.Close();
}

} // namespace

// Texts are compared exactly, so a difference of one space or of letter case counts as a change.
// Must run while stored still holds the old values, before any field is set.
bool PartyBankChanged(const PartyForm& form, const platform::db::Recordset& stored)
{
    if (form.bankFormat != int(platform::Val(platform::CStr(GetField(stored, QStringLiteral("BQ_FORMAT"))))))
        return true;
    for (const QString& field : PartyFormFields()) {
        if (partysaveBankBox(field) && form.value(field) != platform::CStr(GetField(stored, field)))
            return true;
    }
    return false;
}

PartySaveResult SavePartyRecord(PartyForm& form, const PartyLinks& links, const PartyAnomalies& anomalies)
{
    PartySaveResult result;
    // All changes go to this copy. If the transaction throws, the assignment after it is not
    // reached and the caller's form keeps its texts and number.
    PartyForm written = form;
    platform::db::RunInTransaction([&] {
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM INTERV WHERE NUM=?"),
                                                            platform::db::dbOpenDynaset, {written.num});
        // The missing row decides, not the number: a form whose num matches no row is added as a
        // new record.
        const bool isNew = rs.Eof();
        // Worked out before the row is put into add or edit mode, because the comparison needs the
        // stored values. Locked details are not written, so they do not count as changed.
        const bool bankChanged = !written.bankLocked && (isNew ? partysaveHasBankDetails(written) : PartyBankChanged(written, rs));
        if (isNew) {
            AddNewRec(rs);
            SetField(rs, QStringLiteral("DELETED"), 0);
        } else {
            if (Settings().EdiSubscriber && PartyBankChanged(written, rs)) {
                // The history row is built from rs, so this has to come before the new bank
                // details are set on it.
                AddRibHistoRow(QStringLiteral("INTERV"), written.num, rs);
                result.bankArchived = true;
            }
            EditRec(rs);
        }
        partysaveClearUnused(written);
        // The stamp goes into the form text before the row is written, so that it is saved with
        // the other boxes; unchanged details keep their earlier stamp.
        if (bankChanged)
            written[QStringLiteral("BQ_SAISIE")] = NewBankStamp();
        partysaveWriteInterv(rs, written, anomalies);
        WriteRibRefAndDate(rs);
        UpdateRec(rs, true);
        rs.SetBookmark(rs.LastModified());
        // A new record gets its number here, and the two link writes below depend on it.
        written.num = partysaveNum(rs);
        rs.Close();
        result.numCptInterv = partysaveCptInterv(written, links);
        partysaveIntervBenef(written, links);
        // With dbFailOnError a row the update cannot write fails the save instead of being skipped.
        MainDb().Execute(QStringLiteral("UPDATE INTERV SET IFU_BENEF=0 WHERE IFU_BENEF IS NULL"), {},
                         platform::db::dbFailOnError);
    });
    // The caller's form now matches what was kept: emptied texts, any new stamp and the record
    // number, so a second save updates this row.
    form = written;
    result.numInterv = form.num;
    return result;
}

} // namespace kvb
