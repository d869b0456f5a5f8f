/*
 * Gives a field its former length by looking it up in a fixed list keyed by table, field and the
 * version at which that state ended. Fields without a recorded change skip the lookup; they, and
 * versions past the last row for a field, get the field as the data holds it.
 */
#include "schema/catalogue/schemaearliersizes.h"

#include "platform/db/tabledefs/schema.h"

namespace kvb {

namespace {

// One earlier state of a field: its size (and zero-length setting) below version `until`.
struct EarlierSize {
    const char16_t* table;
    const char16_t* field;
    // Exclusive: for CPT.AFF, version 69 gives 30, version 70 gives 50, and version 86 matches no
    // row, so the data's size stands.
    int until;
    int size;
    bool allowZeroLength;
};

// In increasing `until` for each field, so the first that applies is the one of the version.
constexpr EarlierSize earlierSizes[] = {
    {u"CPT", u"AFF", 70, 30, true},
    {u"CPT", u"AFF", 86, 50, true},
    {u"CPT", u"TITRE", 140, 30, true},
    {u"TIERS", u"REF", 86, 15, true},
    {u"TIERS", u"SIRET", 98, 20, false},
    {u"IMMO", u"NCPTIMMO", 181, 6, true},
    {u"IMMO", u"NCPTAMORT", 181, 6, true},
    {u"HYPOTMP", u"NCPT", 178, 6, true},
    {u"BAILFERM", u"REF", 118, 5, true},
    {u"FACTDIF", u"NOLOT", 102, 5, true},
    {u"FACTDIF", u"PIECE", 148, 7, true},
    {u"FACTFERM", u"LIB", 101, 50, true},
    {u"RECUDELAI", u"PIECE", 148, 7, true},
    {u"RELEVE", u"PIECE", 148, 7, true},
    {u"LIGNES_TAXE", u"STAT", 334, 15, true},
    {u"RELEVE", u"LIBELLE", 201, 50, true},
    {u"RELEVE", u"LIBELLE", 236, 120, true},
    {u"PARTAR", u"LIBHON1", 316, 30, true}, {u"PARTAR", u"LIBHON2", 316, 30, true},
    {u"PARTAR", u"LIBHON3", 316, 30, true}, {u"PARTAR", u"LIBHON4", 316, 30, true},
    {u"PARTAR", u"LIBHON5", 316, 30, true}, {u"PARTAR", u"LIBHON6", 316, 30, true},
    {u"PARTAR", u"LIBHON7", 316, 30, true},
    {u"PARTAR", u"SERIE1", 339, 5, true}, {u"PARTAR", u"SERIE2", 339, 5, true},
    {u"PARTAR", u"SERIE3", 339, 5, true}, {u"PARTAR", u"SERIE4", 339, 5, true},
    {u"PARTAR", u"SERIE5", 339, 5, true}, {u"PARTAR", u"SERIE6", 339, 5, true},
    {u"PARTAR", u"SERIE7", 339, 5, true},
};

} // namespace

SchemaField FieldAsItStood(const QString& table, const SchemaField& field, int version)
{
    // A row in the list therefore has no effect unless the schema data marks the field as changed.
    if (field.changed.isEmpty())
        return field;
    for (const EarlierSize& earlier : earlierSizes) {
        if (version < earlier.until && platform::db::SameName(table, QStringView(earlier.table))
            && platform::db::SameName(field.name, QStringView(earlier.field))) {
            // Works on a copy, so the caller's field is untouched; type, steps and the rest stay
            // as in the data.
            SchemaField then = field;
            then.size = earlier.size;
            then.allowZeroLength = earlier.allowZeroLength;
            return then;
        }
    }
    return field;
}

} // namespace kvb
