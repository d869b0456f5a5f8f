/*
 * Checks the schema catalogue and the parser that reads it. The catalogue keeps the history of
 * each table, field and index as step numbers, and the functions that take a version work out what
 * stood at that moment. Some tests go through every table and look for broken rules, while others
 * fix the history of chosen tables just before and after a change. The parser tests feed it small
 * texts and compare either the error it returns or the tables it builds. Tables whose fields are
 * not all in the data are exempt from several rules, and CatalogueOwnsItsFields decides which.
 */
#include "core/users/passwordhash.h"
#include "platform/db/values/storage.h"
#include "schema/catalogue/schemacatalogue.h"
#include "schema/catalogue/schemaparse.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using platform::db::DaoType;

// Tables whose every field is in the data: made by a step or by CreateVoreliStructure, from
// nothing or as a copy of such a table.
bool CatalogueOwnsItsFields(const kvb::SchemaTable& table)
{
    // A table of any other origin, such as base, may have fields that the data does not list, so
    // rules about complete fields cannot be applied to it.
    if (table.origin != kvb::SchemaOrigin::Step && table.origin != kvb::SchemaOrigin::Voreli)
        return false;
    if (table.copyOf.isEmpty())
        return true;
    // A copy is only as complete as its source, so the question is passed on along the copies
    // until a table that is not a copy is reached. A source that is not in the catalogue gives
    // false. The recursion ends because no chain of copies may lead back to itself.
    const kvb::SchemaTable* source = kvb::FindSchemaTable(table.copyOf);
    return source && CatalogueOwnsItsFields(*source);
}

TEST(SchemaCatalogue, HoldsTheTablesOfEachFileWithTheirOrigin)
{
    // The name is given in lower case on purpose: the lookup does not depend on case.
    const kvb::SchemaTable* cheque = kvb::FindSchemaTable(u"cheque");
    ASSERT_NE(cheque, nullptr);
    EXPECT_EQ(cheque->origin, kvb::SchemaOrigin::Step);
    EXPECT_EQ(cheque->step, 9);

    const kvb::SchemaTable* voreli = kvb::FindSchemaTable(u"VORELIHISTO");
    ASSERT_NE(voreli, nullptr);
    EXPECT_EQ(voreli->origin, kvb::SchemaOrigin::Voreli);
    // The table comes from the Voreli routine and not from a numbered step; Version() gives the
    // version that this amounts to.
    EXPECT_EQ(voreli->Version(), 272);

    const kvb::SchemaTable* indice = kvb::FindSchemaTable(u"INDICE");
    ASSERT_NE(indice, nullptr);
    // A filled database name marks a table that lives outside the accounting-year file.
    EXPECT_EQ(indice->database, QStringLiteral("Indice"));

    const kvb::SchemaTable* tarif = kvb::FindSchemaTable(u"D2020_TARIF");
    ASSERT_NE(tarif, nullptr);
    EXPECT_EQ(tarif->copyOf, QStringLiteral("D2016_TARIF"));
    EXPECT_TRUE(tarif->copyRows);
    const kvb::SchemaTable* remmod = kvb::FindSchemaTable(u"D2020_REMMOD");
    ASSERT_NE(remmod, nullptr);
    // A copy may take the structure alone: this one leaves the rows of its source behind, unlike
    // D2020_TARIF above.
    EXPECT_FALSE(remmod->copyRows);

    EXPECT_EQ(kvb::FindSchemaTable(u"NOSUCHTABLE"), nullptr);
    for (const char16_t* name : {u"CPT", u"ECR", u"TAXE", u"BAIL", u"VIREMENTS", u"INTERV", u"D2016_ARTICLES"})
        EXPECT_NE(kvb::FindSchemaTable(name), nullptr) << QString::fromUtf16(name).toStdString();
}

TEST(SchemaCatalogue, TablesOwningTheirFieldsHaveThemWithoutDuplicates)
{
    for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
        const QList<kvb::SchemaField> fields = kvb::FieldsAt(table, 378);
        // Only tables that own their fields must have some at this version; the search for
        // duplicates below covers all the others too.
        if (CatalogueOwnsItsFields(table))
            EXPECT_FALSE(fields.isEmpty()) << table.name.toStdString();
        QSet<QString> names;
        for (const kvb::SchemaField& field : fields) {
            // Names are compared in upper case, so two fields that differ only in case count as
            // duplicates.
            EXPECT_FALSE(names.contains(field.name.toUpper())) << table.name.toStdString() << "." << field.name.toStdString();
            names.insert(field.name.toUpper());
        }
    }
}

TEST(SchemaCatalogue, IndexesAtThisVersionAreDistinctAndOnFieldsOfTheirTable)
{
    for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
        const QList<kvb::SchemaField> fields = kvb::FieldsAt(table, 378);
        QSet<QString> names;
        for (const kvb::SchemaIndex& index : kvb::IndexesAt(table, 378)) {
            // This check comes before the exemption below, so index names must be distinct in base
            // tables as well.
            EXPECT_FALSE(names.contains(index.name.toUpper())) << table.name.toStdString() << " " << index.name.toStdString();
            names.insert(index.name.toUpper());
            if (!CatalogueOwnsItsFields(table))
                continue; // a base table's own fields are not all in the data
            for (const QString& field : index.fields) {
                // The field names must match exactly here, case included, unlike in the checks for
                // duplicates.
                const bool known = std::any_of(fields.begin(), fields.end(),
                                               [&](const kvb::SchemaField& f) { return f.name == field; });
                EXPECT_TRUE(known) << table.name.toStdString() << " " << index.name.toStdString() << " " << field.toStdString();
            }
        }
    }
}

// The pattern of the tables that steps create: a counter NUM first, then the two dates; the
// only counter is NUM, and an index on one field bears that field's name.
TEST(SchemaCatalogue, TablesMadeByStepsFollowTheirPattern)
{
    for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
        // Copies are left out, since their fields follow from the source table, which is checked
        // itself.
        if (!CatalogueOwnsItsFields(table) || !table.copyOf.isEmpty())
            continue;
        const QList<kvb::SchemaField> fields = kvb::FieldsAt(table, 378);
        const std::string name = table.name.toStdString();
        // Starts at the second field, because only the first may be a counter. It runs before
        // tables without a key are skipped, so it holds for them too.
        for (qsizetype f = 1; f < fields.size(); ++f)
            EXPECT_FALSE(fields[f].IsCounter()) << name << "." << fields[f].name.toStdString();
        // first() needs a list that is not empty, which the test of owned fields above demands of
        // these tables.
        if (!fields.first().IsCounter())
            continue; // the few work and reference tables without a key
        EXPECT_EQ(fields[0].name, QStringLiteral("NUM")) << name;
        EXPECT_EQ(fields[0].type, int(DaoType::Long)) << name;
        // The dates are optional: only when the second field is DATECREA must DATEMODIF follow it.
        // The size is tested first because fields[2] is read below.
        if (fields.size() > 2 && fields[1].name == u"DATECREA") {
            EXPECT_EQ(fields[1].type, int(DaoType::Date)) << name;
            EXPECT_EQ(fields[2].name, QStringLiteral("DATEMODIF")) << name;
            EXPECT_EQ(fields[2].type, int(DaoType::Date)) << name;
        }
        for (const kvb::SchemaIndex& index : kvb::IndexesAt(table, 378)) {
            // A primary index has to be on NUM alone; an index on two fields would differ from
            // this list.
            if (index.primary)
                EXPECT_EQ(index.fields, QStringList{QStringLiteral("NUM")}) << name;
            // VRTVALID's key index bears the table's name.
            if (index.fields.size() == 1 && index.name != u"VRTVALID")
                EXPECT_EQ(index.name, index.fields.first()) << name;
        }
    }
}

TEST(SchemaCatalogue, EntryPiecesHaveEightCharacters)
{
    for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
        const kvb::SchemaField* piece = table.FindField(u"PIECE");
        if (!piece || !CatalogueOwnsItsFields(table) || table.name == u"VIREMENTS") // a transfer's piece list is wider
            continue;
        // The type is checked along with the size, so a numeric PIECE would fail even before its
        // length is looked at.
        EXPECT_EQ(piece->type, int(DaoType::Text)) << table.name.toStdString();
        EXPECT_EQ(piece->size, 8) << table.name.toStdString();
    }
}

TEST(SchemaCatalogue, UserPasswordFieldHoldsTheHash)
{
    const kvb::SchemaTable* users = kvb::FindSchemaTable(u"USERLIST");
    ASSERT_NE(users, nullptr);
    const kvb::SchemaField* pwd = users->FindField(u"PWD");
    ASSERT_NE(pwd, nullptr);
    // The length is taken from a real hash and not written as a number. If the hash becomes
    // longer, this fails until the field is widened; otherwise the stored hash would not fit.
    EXPECT_GE(pwd->size, kvb::HashPassword(QStringLiteral("un mot de passe")).size());
}

TEST(SchemaCatalogue, FieldTypesAndAnnotationsAreRead)
{
    const kvb::SchemaTable* cheque = kvb::FindSchemaTable(u"CHEQUE");
    ASSERT_NE(cheque, nullptr);
    const kvb::SchemaField* num = cheque->FindField(u"NUM");
    ASSERT_NE(num, nullptr);
    EXPECT_TRUE(num->IsCounter());
    EXPECT_EQ(num->attributes, 17);
    const kvb::SchemaField* tireur = cheque->FindField(u"TIREUR");
    ASSERT_NE(tireur, nullptr);
    EXPECT_EQ(tireur->type, int(DaoType::Text));
    EXPECT_EQ(tireur->size, 50);
    EXPECT_TRUE(tireur->allowZeroLength);
    const kvb::SchemaField* jl = cheque->FindField(u"JL");
    ASSERT_NE(jl, nullptr);
    // JL was added at step 77 and again at step 81. The catalogue keeps one field with its first
    // step and lists the second under readded.
    EXPECT_EQ(jl->step->step, 77);
    ASSERT_EQ(jl->readded.size(), 1);
    EXPECT_EQ(jl->readded.first().step, 81);

    // Text with no size takes the engine's default.
    const kvb::SchemaField* texte = kvb::FindSchemaTable(u"INSPEC")->FindField(u"TEXTE");
    ASSERT_NE(texte, nullptr);
    EXPECT_EQ(texte->size, 50);

    const kvb::SchemaField* consi = kvb::FindSchemaTable(u"CPT")->FindField(u"CONSICLOTURE");
    ASSERT_NE(consi, nullptr);
    // This field was added by a named routine instead of a numbered step, and Version() turns the
    // routine into 272, the same as for VORELIHISTO.
    EXPECT_EQ(consi->step->routine, QStringLiteral("CreateVoreliStructure"));
    EXPECT_EQ(consi->step->Version(), 272);
}

// One question to the catalogue: is this field of this table there at this version?
struct CataloguePresenceCase {
    const char16_t* table;
    const char16_t* field;
    int version;
    bool present;
};

TEST(SchemaCatalogue, FieldsArePresentFromTheirStepUntilTheirDrop)
{
    // Most cases come in pairs on both sides of a change. A field is present from its own step on,
    // as JL at 77 but not at 76, and absent from the step that drops it, as NONINDEXABLEGD at 26
    // but no longer at 27.
    const CataloguePresenceCase cases[] = {
        {u"CHEQUE", u"JL", 76, false},
        {u"CHEQUE", u"JL", 77, true},
        {u"BAIL", u"NONINDEXABLEGD", 26, true},
        {u"BAIL", u"NONINDEXABLEGD", 27, false},
        {u"BAILFERM", u"MFACT", 378, false},
        {u"CPT", u"NV_DO", 271, false},
        {u"CPT", u"NV_DO", 272, true},
        {u"IMPOT", u"PARTGEMAPI", 377, false},
        {u"IMPOT", u"PARTGEMAPI", 378, true},
        {u"PARTAR", u"SERIE7_OLD", 378, true},
    };
    for (const CataloguePresenceCase& c : cases) {
        const kvb::SchemaTable* table = kvb::FindSchemaTable(c.table);
        ASSERT_NE(table, nullptr);
        const kvb::SchemaField* field = table->FindField(c.field);
        // A dropped field is still found, because the catalogue keeps it with its history; only
        // PresentAt says whether it stands at a version.
        ASSERT_NE(field, nullptr) << QString::fromUtf16(c.field).toStdString();
        EXPECT_EQ(kvb::PresentAt(*field, c.version), c.present)
            << QString::fromUtf16(c.field).toStdString() << " at " << c.version;
    }
}

QStringList CatalogueIndexFieldsAt(const char16_t* tableName, const char16_t* indexName, int version)
{
    // Gives one text for each index of that name, its fields joined by commas. An index that
    // wrongly appeared twice would give two texts, so comparing with a list of one also checks
    // that there is no duplicate.
    QStringList found;
    for (const kvb::SchemaIndex& index : kvb::IndexesAt(*kvb::FindSchemaTable(tableName), version)) {
        if (index.name == QStringView(indexName))
            found += index.fields.join(u',');
    }
    return found;
}

TEST(SchemaCatalogue, IndexesFollowTheirHistory)
{
    // The indexes of one office's repair are never made; the step after made them for all.
    EXPECT_TRUE(CatalogueIndexFieldsAt(u"CPT", u"TYPE", 50).isEmpty());
    // Comparing with a list of one shows that the repair's index and the later one do not both
    // count.
    EXPECT_EQ(CatalogueIndexFieldsAt(u"CPT", u"TYPE", 378), QStringList{QStringLiteral("TYPE")});
    // Dropped and made again by the widening of account numbers: one index at every version.
    EXPECT_EQ(CatalogueIndexFieldsAt(u"CPT", u"NCPT", 100), QStringList{QStringLiteral("NCPT")});
    // Versions before and after the widening give the same answer, so being dropped and remade
    // leaves neither a gap nor a second index.
    EXPECT_EQ(CatalogueIndexFieldsAt(u"CPT", u"NCPT", 378), QStringList{QStringLiteral("NCPT")});
    // Dropped for good.
    EXPECT_EQ(CatalogueIndexFieldsAt(u"TIERS", u"REF", 85), QStringList{QStringLiteral("REF")});
    // The drop takes effect at its own step: the index is there at 85 and gone at 86.
    EXPECT_TRUE(CatalogueIndexFieldsAt(u"TIERS", u"REF", 86).isEmpty());
    // An index on several fields keeps their order and may have a name of its own, or that of its
    // first field as in the next case.
    EXPECT_EQ(CatalogueIndexFieldsAt(u"RBQ_DT", u"RBQDT", 378), QStringList{QStringLiteral("PIECE,DATE")});
    EXPECT_EQ(CatalogueIndexFieldsAt(u"VARTAXE", u"NOMVAR", 378), QStringList{QStringLiteral("NOMVAR,VALVAR")});
}

TEST(SchemaCatalogue, CopiesTakeTheirSourceAsItStoodThen)
{
    const kvb::SchemaTable* inspect = kvb::FindSchemaTable(u"RBQINSPECT");
    ASSERT_NE(inspect, nullptr);
    const QList<kvb::SchemaField> fields = kvb::FieldsAt(*inspect, 378);
    QStringList names;
    for (const kvb::SchemaField& field : fields)
        names += field.name;
    // RBQ's own later field comes to the copy by a step of its own, after the copy's fields.
    EXPECT_TRUE(names.contains(QStringLiteral("RBQTRI")));
    // The field must not come twice, once from the source and once from the copy's own step.
    EXPECT_EQ(names.count(QStringLiteral("NUMDANSECR")), 1);
    ASSERT_GE(names.size(), 2);
    // The order matters: fields added to the copy by its own steps stand after all those it took
    // from the source.
    EXPECT_EQ(names.mid(names.size() - 2), (QStringList{QStringLiteral("DTPT1"), QStringLiteral("NUMDANSECR")}));
    // The field RBQTRI was copied, but its index was not, so the copy's indexes are checked
    // separately from its fields.
    for (const kvb::SchemaIndex& index : kvb::IndexesAt(*inspect, 378))
        EXPECT_NE(index.name, QStringLiteral("RBQTRI")); // made on RBQ after the copy

    const kvb::SchemaTable* articles = kvb::FindSchemaTable(u"D2020_ARTICLES");
    ASSERT_NE(articles, nullptr);
    const QList<kvb::SchemaField> copied = kvb::FieldsAt(*articles, 378);
    EXPECT_TRUE(std::any_of(copied.begin(), copied.end(), [](const kvb::SchemaField& f) { return f.name == u"R40"; }));
    // Before the version that makes the table, the list of fields is empty and no error is raised.
    EXPECT_TRUE(kvb::FieldsAt(*articles, 372).isEmpty());
}

// A faulty schema text and the exact message it must produce, with the file name and the line
// number, counted from 1.
struct CatalogueMalformedCase {
    const char* text;
    const char* error;
};

TEST(SchemaParse, MalformedLinesAreReportedWithFileAndLine)
{
    const CatalogueMalformedCase cases[] = {
        {"field A Long", "t.schema:1: field before any table"},
        {"table T step 5\n\nfield A Text(300)", "t.schema:3: unknown type: Text(300)"},
        {"table T step 5\nfield A Numeric", "t.schema:2: unknown type: Numeric"},
        {"table T step 5\nfield A Long zero", "t.schema:2: zero length on a field that is not a text"},
        {"table T step 5\nfield A Long step Widen", "t.schema:2: unknown routine: Widen"},
        {"table T step 5\nfield A Long step 379", "t.schema:2: step number out of range: 379"},
        {"table T step 5\nfield A Long colour blue", "t.schema:2: unknown word in field line: colour"},
        {"table T step 5\nindex I primary", "t.schema:2: index without fields that is not a drop"},
        {"table T sometime", "t.schema:1: unknown table origin: sometime"},
        {"table T step 5\ntable T base", "t.schema:2: table T continued with another origin"},
        {"view V", "t.schema:1: unknown line: view"},
    };
    for (const CatalogueMalformedCase& c : cases) {
        // Each case gets its own list; with a shared one, table T of an earlier case would still
        // be there and could change the error.
        std::vector<kvb::SchemaTable> tables;
        EXPECT_EQ(kvb::ParseSchemaText(QString::fromUtf8(c.text), QStringLiteral("t.schema"), tables),
                  QString::fromUtf8(c.error));
    }
}

TEST(SchemaParse, LaterFilesContinueTablesFieldsAndIndexes)
{
    std::vector<kvb::SchemaTable> tables;
    // An empty text as the result means that the parse succeeded.
    ASSERT_EQ(kvb::ParseSchemaText(QStringLiteral("# base\ntable T base\nfield NUM Counter base\n"
                                                  "field LIB Text(30) zero base changed 70\nindex OLD on LIB\n"),
                                   QStringLiteral("base.schema"), tables),
              QString());
    // The same list is passed again, so this text adds to table T instead of starting a new one.
    // The origin has to be the same, base in both.
    ASSERT_EQ(kvb::ParseSchemaText(QStringLiteral("table T base\nfield NEW Long step 12\n"
                                                  "field LIB Text(50) base changed 70,90\nindex OLD dropped 80\n"
                                                  "index NUM on NUM primary step 3\nindex NUM on NUM step 9\n"),
                                   QStringLiteral("later.schema"), tables),
              QString());
    ASSERT_EQ(tables.size(), 1u);
    const kvb::SchemaTable& table = tables.front();
    // NUM and LIB come from the first text and only NEW is added. LIB is named again but keeps its
    // second place.
    ASSERT_EQ(table.fields.size(), 3);
    EXPECT_EQ(table.fields[1].name, QStringLiteral("LIB"));
    // The later size replaces the earlier one, 30 becoming 50, while the zero-length mark stays
    // although the second text does not repeat it.
    EXPECT_EQ(table.fields[1].size, 50);
    EXPECT_TRUE(table.fields[1].allowZeroLength);
    // A change told by both files counts once.
    ASSERT_EQ(table.fields[1].changed.size(), 2);
    EXPECT_EQ(table.fields[1].changed[0].step, 70);
    EXPECT_EQ(table.fields[1].changed[1].step, 90);
    EXPECT_EQ(table.fields[2].name, QStringLiteral("NEW"));
    ASSERT_EQ(table.indexes.size(), 2);
    EXPECT_EQ(table.indexes[0].dropped->step, 80);
    // The drop told by the second text applies to the index made by the first: it is still there
    // at 79 and gone at 80.
    EXPECT_TRUE(kvb::PresentAt(table.indexes[0], 79));
    EXPECT_FALSE(kvb::PresentAt(table.indexes[0], 80));
    EXPECT_TRUE(table.indexes[1].primary);
    // The second line for NUM, at step 9, is taken as the index being made again and not as
    // another index. The primary mark from its first line is kept.
    ASSERT_EQ(table.indexes[1].readded.size(), 1);
    EXPECT_EQ(table.indexes[1].readded.first().step, 9);
}

} // namespace
