/*
 * Reads schema text line by line and builds or continues tables in the caller's list.
 * ParseSchemaText splits a line into words and hands it to the table, field or index reader, which
 * builds a fresh entry and then merges it into a known one or appends it. The helpers report a bad
 * line by throwing SchemaParseError, which ParseSchemaText catches and turns into its answer.
 * Since later lines continue earlier ones, the order in which files are read shapes the result.
 */
#include "schema/catalogue/schemaparse.h"

#include "platform/db/tabledefs/fieldtypes.h"
#include "platform/db/tabledefs/schema.h"

#include <QRegularExpression>

namespace kvb {

namespace {

using platform::db::DaoType;

struct SchemaParseError {
    QString what;
};

[[noreturn]] void schemaparseFail(const QString& what)
{
    throw SchemaParseError{what};
}

struct SchemaParseRoutine {
    const char16_t* name;
    int version;
};

// The routines that change the structure outside the numbered steps, and the first step that
// runs each.
constexpr SchemaParseRoutine kSchemaParseRoutines[] = {
    {u"WidenPiece8", 148},
    {u"WidenNcpt8", 176},
    {u"CreateVoreliStructure", 272},
};

// Zero is refused because SchemaChange uses step 0 to say that a routine made the change. "148"
// gives step 148 with no routine, "WidenPiece8" gives step 0 with the name, and both have
// Version() 148.
SchemaChange schemaparseChange(const QString& token)
{
    bool number = false;
    const int step = token.toInt(&number);
    if (number) {
        if (step < 1 || step > 378)
            schemaparseFail(QStringLiteral("step number out of range: ") + token);
        return SchemaChange{step, {}};
    }
    if (!SchemaRoutineVersion(token))
        schemaparseFail(QStringLiteral("unknown routine: ") + token);
    return SchemaChange{0, token};
}

QList<SchemaChange> schemaparseChanges(const QString& token)
{
    QList<SchemaChange> changes;
    // The split keeps empty parts, so "120,,130" fails on the empty one as an unknown routine
    // instead of passing unnoticed.
    for (const QString& part : token.split(u','))
        changes.append(schemaparseChange(part));
    return changes;
}

void schemaparseType(const QString& token, SchemaField& field)
{
    struct Named {
        const char16_t* name;
        DaoType type;
    };
    static constexpr Named kFixed[] = {
        {u"Boolean", DaoType::Boolean}, {u"Byte", DaoType::Byte},         {u"Integer", DaoType::Integer},
        {u"Long", DaoType::Long},       {u"Currency", DaoType::Currency}, {u"Single", DaoType::Single},
        {u"Double", DaoType::Double},   {u"Date", DaoType::Date},         {u"Memo", DaoType::Memo},
        {u"LongBinary", DaoType::LongBinary},
    };
    for (const Named& named : kFixed) {
        if (token == QStringView(named.name)) {
            field.type = int(named.type);
            field.size = platform::db::FixedSize(named.type);
            return;
        }
    }
    if (token == u"Counter") {
        field.type = int(DaoType::Long);
        field.size = platform::db::FixedSize(DaoType::Long);
        field.attributes = 17;
        return;
    }
    if (token == u"Text") {
        field.type = int(DaoType::Text);
        field.size = platform::db::kDaoDefaultTextSize;
        return;
    }
    static const QRegularExpression textSize(QStringLiteral("^Text\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = textSize.match(token);
    // A token that does not match, and a number too large for toInt, both give 0 and so fail the
    // range test below.
    const int size = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (size < 1 || size > platform::db::kMaxTextSize)
        schemaparseFail(QStringLiteral("unknown type: ") + token);
    field.type = int(DaoType::Text);
    field.size = size;
}

// The words after the name and type: keywords, some followed by their value.
class SchemaParseWords {
public:
    // Keeps a reference to the words, so the list must outlive this object; first is the position
    // of the first word to read.
    SchemaParseWords(const QStringList& words, qsizetype first) : words_(words), at_(first) {}

    bool atEnd() const { return at_ >= words_.size(); }
    // Does not test for the end: call it only after atEnd() has answered false or the word count
    // was checked.
    QString next() { return words_.at(at_++); }
    // Takes whatever word follows, even a keyword: in "step zero" the value is "zero", which then
    // fails as an unknown routine.
    QString value(const QString& keyword)
    {
        if (atEnd())
            schemaparseFail(keyword + QStringLiteral(" without its value"));
        return next();
    }

private:
    const QStringList& words_;
    qsizetype at_;
};

void schemaparseSetOnce(std::optional<SchemaChange>& slot, const QString& keyword, const QString& token)
{
    if (slot)
        schemaparseFail(keyword + QStringLiteral(" given twice"));
    slot = schemaparseChange(token);
}

// The pointer lasts only until the list grows, since push_back may move the tables.
SchemaTable* schemaparseFind(std::vector<SchemaTable>& tables, QStringView name)
{
    for (SchemaTable& table : tables) {
        if (platform::db::SameName(table.name, name))
            return &table;
    }
    return nullptr;
}

SchemaTable* schemaparseTable(const QStringList& words, std::vector<SchemaTable>& tables)
{
    if (words.size() < 3)
        schemaparseFail(QStringLiteral("table without name or origin"));
    SchemaTable read;
    read.name = words.at(1);
    SchemaParseWords rest(words, 2);
    const QString origin = rest.next();
    if (origin == u"step") {
        // A routine's name gets through schemaparseChange with step 0, hence the test that
        // follows; tables made by CreateVoreliStructure have the origin "voreli" instead.
        read.step = schemaparseChange(rest.value(origin)).step;
        if (read.step == 0)
            schemaparseFail(QStringLiteral("a table's step is a number"));
    } else if (origin == u"base") {
        read.origin = SchemaOrigin::Base;
    } else if (origin == u"tariff") {
        read.origin = SchemaOrigin::Tariff;
    } else if (origin == u"voreli") {
        read.origin = SchemaOrigin::Voreli;
    } else {
        schemaparseFail(QStringLiteral("unknown table origin: ") + origin);
    }
    // The order of words matters for "rows": it is accepted only after "copyof" on the same line,
    // and is an unknown word otherwise.
    while (!rest.atEnd()) {
        const QString word = rest.next();
        if (word == u"copyof")
            read.copyOf = rest.value(word);
        else if (word == u"rows" && !read.copyOf.isEmpty())
            read.copyRows = true;
        else if (word == u"database")
            read.database = rest.value(word);
        else
            schemaparseFail(QStringLiteral("unknown word in table line: ") + word);
    }
    // A continuing line must repeat the origin, step, copyof, rows and database of the first.
    // Table names are compared with SameName, but the copyof and database values exactly, case
    // included.
    if (SchemaTable* known = schemaparseFind(tables, read.name)) {
        if (known->origin != read.origin || known->step != read.step || known->copyOf != read.copyOf
            || known->copyRows != read.copyRows || known->database != read.database)
            schemaparseFail(QStringLiteral("table ") + read.name + QStringLiteral(" continued with another origin"));
        return known;
    }
    tables.push_back(read);
    return &tables.back();
}

// The same change told by two files counts once.
void schemaparseAddChanges(QList<SchemaChange>& known, const QList<SchemaChange>& later)
{
    // Equality is on step and routine, not on Version(): 148 and WidenPiece8 stay two changes.
    for (const SchemaChange& change : later) {
        if (!known.contains(change))
            known.append(change);
    }
}

// "Text(30) step 70" followed by "Text(50) changed 86" leaves one field of size 50 with step 70
// and change 86. The earlier size is not kept here, which is why FieldAsItStood needs its own
// list.
void schemaparseMergeField(SchemaField& known, const SchemaField& later)
{
    known.type = later.type;
    known.size = later.size;
    known.attributes = later.attributes;
    known.allowZeroLength = known.allowZeroLength || later.allowZeroLength;
    known.base = known.base || later.base;
    known.own = known.own || later.own;
    // The first step told stays, and a later line's step is passed over. For a drop or a renaming
    // below it is the later line that replaces the earlier.
    if (!known.step)
        known.step = later.step;
    schemaparseAddChanges(known.readded, later.readded);
    schemaparseAddChanges(known.changed, later.changed);
    if (later.dropped)
        known.dropped = later.dropped;
    if (later.renamed)
        known.renamed = later.renamed;
}

void schemaparseField(const QStringList& words, SchemaTable& table)
{
    if (words.size() < 3)
        schemaparseFail(QStringLiteral("field without name or type"));
    SchemaField field;
    field.name = words.at(1);
    schemaparseType(words.at(2), field);
    SchemaParseWords rest(words, 3);
    while (!rest.atEnd()) {
        const QString word = rest.next();
        if (word == u"zero")
            field.allowZeroLength = true;
        else if (word == u"base")
            field.base = true;
        else if (word == u"step")
            schemaparseSetOnce(field.step, word, rest.value(word));
        else if (word == u"readded")
            field.readded += schemaparseChanges(rest.value(word));
        else if (word == u"changed")
            field.changed += schemaparseChanges(rest.value(word));
        else if (word == u"dropped")
            schemaparseSetOnce(field.dropped, word, rest.value(word));
        else if (word == u"renamed")
            schemaparseSetOnce(field.renamed, word, rest.value(word));
        else if (word == u"own")
            field.own = true;
        else
            schemaparseFail(QStringLiteral("unknown word in field line: ") + word);
    }
    if (field.allowZeroLength && field.type != int(DaoType::Text) && field.type != int(DaoType::Memo))
        schemaparseFail(QStringLiteral("zero length on a field that is not a text"));
    for (SchemaField& known : table.fields) {
        if (platform::db::SameName(known.name, field.name)) {
            schemaparseMergeField(known, field);
            return;
        }
    }
    // A new field goes to the end, so the order of first mention is the order in which FieldsAt
    // gives the table's own fields.
    table.fields.append(field);
}

// The same index listed again (by another file, or made again by a later step) continues it.
void schemaparseAddIndex(SchemaTable& table, const SchemaIndex& index)
{
    for (SchemaIndex& known : table.indexes) {
        // A dropped entry is not continued here. An index dropped by 150 and listed again with
        // step 200 becomes a second entry of the same name, and at version 160 neither is present.
        // The field lists must match in order and case.
        if (platform::db::SameName(known.name, index.name) && known.fields == index.fields && !known.dropped
            && known.office == index.office) {
            known.primary = known.primary || index.primary;
            known.unique = known.unique || index.unique;
            known.ignoreNulls = known.ignoreNulls || index.ignoreNulls;
            // An index listed first without a step and again with step 200 gets 200 in readded,
            // and still counts as there from its table's version.
            if (index.step && index.step != known.step)
                schemaparseAddChanges(known.readded, {*index.step});
            schemaparseAddChanges(known.readded, index.readded);
            return;
        }
    }
    table.indexes.append(index);
}

void schemaparseIndex(const QStringList& words, SchemaTable& table)
{
    if (words.size() < 2)
        schemaparseFail(QStringLiteral("index without name"));
    SchemaIndex index;
    index.name = words.at(1);
    bool hasFields = false;
    SchemaParseWords rest(words, 2);
    while (!rest.atEnd()) {
        const QString word = rest.next();
        if (word == u"on") {
            index.fields = rest.value(word).split(u',');
            // An empty name comes from "A,,B", but also from a blank after the comma: in "on A, B"
            // the value read is "A,".
            hasFields = !index.fields.contains(QString());
            if (!hasFields)
                schemaparseFail(QStringLiteral("empty field name in index"));
        } else if (word == u"primary") {
            index.primary = true;
            index.unique = true; // as Jet makes every primary index
        } else if (word == u"unique") {
            index.unique = true;
        } else if (word == u"ignorenulls") {
            index.ignoreNulls = true;
        } else if (word == u"step") {
            schemaparseSetOnce(index.step, word, rest.value(word));
        } else if (word == u"readded") {
            index.readded += schemaparseChanges(rest.value(word));
        } else if (word == u"dropped") {
            schemaparseSetOnce(index.dropped, word, rest.value(word));
        } else if (word == u"office") {
            index.office = true;
        } else if (word == u"own") {
            index.own = true;
        } else {
            schemaparseFail(QStringLiteral("unknown word in index line: ") + word);
        }
    }
    if (hasFields) {
        schemaparseAddIndex(table, index);
        return;
    }
    if (!index.dropped)
        schemaparseFail(QStringLiteral("index without fields that is not a drop"));
    // Searched from the end, so the drop falls on the latest entry of that name. The counter is
    // signed: with no indexes it starts at -1 and the loop does not run.
    for (qsizetype i = table.indexes.size() - 1; i >= 0; --i) {
        SchemaIndex& known = table.indexes[i];
        if (platform::db::SameName(known.name, index.name)) {
            known.dropped = index.dropped;
            return;
        }
    }
    // The index it drops is a base index the data does not hold: kept as a record of the drop.
    table.indexes.append(index);
}

} // namespace

// Names are matched exactly, case included. The parser uses the answer to accept a routine and
// SchemaChange::Version to date it, so both follow the same list.
std::optional<int> SchemaRoutineVersion(QStringView routine)
{
    for (const SchemaParseRoutine& known : kSchemaParseRoutines) {
        if (routine == QStringView(known.name))
            return known.version;
    }
    return std::nullopt;
}

QString ParseSchemaText(const QString& text, const QString& fileName, std::vector<SchemaTable>& tables)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList lines = text.split(u'\n');
    // Starts empty at each call, so a file cannot add to the previous file's table without a table
    // line of its own.
    QString current; // the table that field and index lines belong to
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // Trimming also takes off the carriage return of Windows line ends. A line that is not
        // empty after it has at least one word, which words.first() below needs.
        const QString line = lines.at(n).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList words = line.split(blanks, Qt::SkipEmptyParts);
        try {
            const QString& kind = words.first();
            if (kind == u"table") {
                current = schemaparseTable(words, tables)->name;
            } else if (kind == u"field" || kind == u"index") {
                SchemaTable* table = current.isEmpty() ? nullptr : schemaparseFind(tables, current);
                if (!table)
                    schemaparseFail(kind + QStringLiteral(" before any table"));
                if (kind == u"field")
                    schemaparseField(words, *table);
                else
                    schemaparseIndex(words, *table);
            } else {
                schemaparseFail(QStringLiteral("unknown line: ") + kind);
            }
        } catch (const SchemaParseError& error) {
            // Blank and comment lines are counted in n, so the number is the line's place in the
            // file, from 1.
            return fileName + u':' + QString::number(n + 1) + QStringLiteral(": ") + error.what;
        }
    }
    return {};
}

} // namespace kvb
