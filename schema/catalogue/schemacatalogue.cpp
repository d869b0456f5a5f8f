/*
 * Turns the embedded schema texts into one list of tables on first use, then answers from it how a
 * table stood at a given version. Loading parses the files in a set order into the same list and
 * checks the copies once the list is complete; a failure ends the program. FieldsAt and IndexesAt
 * first ask whether the table is there, then take a copy's part from its source and filter the
 * table's own entries with PresentAt. The list does not change after loading, so pointers into it
 * stay valid.
 */
#include "schema/catalogue/schemacatalogue.h"

#include "schema/catalogue/schemaearliersizes.h"

#include "core/records/prefs/schemaversion.h"
#include "platform/db/tabledefs/schema.h"
#include "schema/catalogue/schemaparse.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace kvb {

namespace {

// The tariff tables come with the tariff-file update that step 330 applies.
constexpr int kSchemaTariffVersion = 330;

QStringList schemacatalogueFiles()
{
    // base.schema first: the base fields come before those the steps add.
    QStringList names = QDir(QStringLiteral(":/schema")).entryList({QStringLiteral("*.schema")}, QDir::Files, QDir::Name);
    const QString base = QStringLiteral("base.schema");
    if (names.removeAll(base) > 0)
        names.prepend(base);
    return names;
}

// Runs after the last file, as a copy may be read before its source. It searches the list it is
// given and not through FindSchemaTable, which would enter AccountingYearSchema again while its
// static is still being made.
QString schemacatalogueCheck(const std::vector<SchemaTable>& tables)
{
    for (const SchemaTable& table : tables) {
        if (table.copyOf.isEmpty())
            continue;
        const auto source = std::find_if(tables.begin(), tables.end(), [&](const SchemaTable& candidate) {
            return platform::db::SameName(candidate.name, table.copyOf);
        });
        if (source == tables.end() || source->database != table.database)
            return QStringLiteral("table ") + table.name + QStringLiteral(" copies an unknown table ") + table.copyOf;
        // One level of copying keeps the recursion in FieldsAt and IndexesAt to a single step. A
        // table that copies itself is refused here too.
        if (!source->copyOf.isEmpty())
            return QStringLiteral("table ") + table.name + QStringLiteral(" copies a copy");
    }
    return {};
}

std::vector<SchemaTable> schemacatalogueLoad()
{
    std::vector<SchemaTable> tables;
    for (const QString& name : schemacatalogueFiles()) {
        QFile file(QStringLiteral(":/schema/") + name);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("schema data %s cannot be read", qPrintable(name));
        const QString error = ParseSchemaText(QString::fromUtf8(file.readAll()), name, tables);
        if (!error.isEmpty())
            qFatal("schema data: %s", qPrintable(error));
    }
    const QString error = schemacatalogueCheck(tables);
    if (!error.isEmpty())
        qFatal("schema data: %s", qPrintable(error));
    return tables;
}

// No step means the entry came with its table: the answer is 0, and the table's own version
// decides. The lowest version wins: step 200 readded by 150 gives 150, readded by 250 it stays
// 200.
int schemacatalogueFirst(const std::optional<SchemaChange>& step, const QList<SchemaChange>& readded)
{
    int first = step ? step->Version() : 0;
    for (const SchemaChange& again : readded)
        first = std::min(first, again.Version());
    return first;
}

bool schemacatalogueGoneBy(const std::optional<SchemaChange>& change, int version)
{
    // A change counts from its own version on: a field dropped by step 100 is there at 99 and gone
    // at 100.
    return change && change->Version() <= version;
}

} // namespace

int SchemaChange::Version() const
{
    return step != 0 ? step : SchemaRoutineVersion(routine).value_or(0);
}

QString SchemaChange::Text() const
{
    return step != 0 ? QString::number(step) : routine;
}

int SchemaTable::Version() const
{
    switch (origin) {
    case SchemaOrigin::Base:
        return 0;
    case SchemaOrigin::Tariff:
        return kSchemaTariffVersion;
    case SchemaOrigin::Voreli:
        // The optional is read without a test, so this name must stay in the parser's list of
        // routines, which gives 272 for it.
        return *SchemaRoutineVersion(u"CreateVoreliStructure");
    case SchemaOrigin::Step:
        break;
    }
    return step;
}

const SchemaField* SchemaTable::FindField(QStringView field) const
{
    for (const SchemaField& candidate : fields) {
        if (platform::db::SameName(candidate.name, field))
            return &candidate;
    }
    return nullptr;
}

const std::vector<SchemaTable>& AccountingYearSchema()
{
    static const std::vector<SchemaTable> tables = schemacatalogueLoad();
    return tables;
}

const SchemaTable* FindSchemaTable(QStringView name)
{
    for (const SchemaTable& table : AccountingYearSchema()) {
        if (platform::db::SameName(table.name, name))
            return &table;
    }
    return nullptr;
}

bool PresentAt(const SchemaTable& table, int version)
{
    return table.Version() <= version;
}

bool PresentAt(const SchemaField& field, int version)
{
    if (schemacatalogueGoneBy(field.dropped, version) || schemacatalogueGoneBy(field.renamed, version))
        return false;
    return schemacatalogueFirst(field.step, field.readded) <= version;
}

bool PresentAt(const SchemaIndex& index, int version)
{
    // An index without fields is only the record of a drop, so there is nothing to create from it.
    if (index.office || index.fields.isEmpty() || schemacatalogueGoneBy(index.dropped, version))
        return false;
    if (index.own)
        return version >= ProgramSchemaVersion;
    return schemacatalogueFirst(index.step, index.readded) <= version;
}

QList<SchemaField> FieldsAt(const SchemaTable& table, int version)
{
    QList<SchemaField> fields;
    if (!PresentAt(table, version))
        return fields;
    if (!table.copyOf.isEmpty()) {
        // The copy's own version is passed, not the one asked for: a copy made by step 200 and
        // asked for at 378 gets its source's fields as of 200, sizes included.
        if (const SchemaTable* source = FindSchemaTable(table.copyOf))
            fields = FieldsAt(*source, table.Version());
    }
    for (const SchemaField& field : table.fields) {
        if (PresentAt(field, version))
            fields.append(FieldAsItStood(table.name, field, version));
    }
    return fields;
}

QList<SchemaIndex> IndexesAt(const SchemaTable& table, int version)
{
    QList<SchemaIndex> indexes;
    if (!PresentAt(table, version))
        return indexes;
    if (!table.copyOf.isEmpty()) {
        if (const SchemaTable* source = FindSchemaTable(table.copyOf))
            indexes = IndexesAt(*source, table.Version());
    }
    for (const SchemaIndex& index : table.indexes) {
        if (PresentAt(index, version))
            indexes.append(index);
    }
    return indexes;
}

} // namespace kvb
