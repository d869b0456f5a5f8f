/*
 * Reads one Jet data definition statement and carries it out through a SchemaEditor. The text is
 * first cut into a token list ending in an End token; DdlReader then walks that list by recursive
 * descent, looking one token ahead and never stepping back. Its methods share the position at_ and
 * the error number syntax_, which Apply sets from the statement's first words so that a later
 * failure reports the right kind of syntax error. Definitions are gathered into schema structures
 * and handed to the editor once their clause has been read.
 */
#include "platform/db/statements/ddl.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/tabledefs/fieldtypes.h"
#include "platform/db/tabledefs/schemaedit.h"
#include "platform/vb/variant/error.h"

namespace platform::db {

namespace {

// Name is kept apart from Word so that a quoted name is never taken for a keyword: [PRIMARY] can
// name a field where PRIMARY would start a constraint.
struct DdlToken {
    enum class Kind { End, Word, Name, Number, Literal, Symbol };
    Kind kind = Kind::End;
    QString text;
};

// Words, [bracketed] or `quoted` names, numbers, 'literals' and single symbols.
QList<DdlToken> ddlTokens(const QString& text, int syntaxError)
{
    QList<DdlToken> tokens;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('[') || c == QLatin1Char('`') || c == QLatin1Char('"')) {
            // A bracket closes with its counterpart, the other quotes with themselves. The text
            // kept leaves the delimiters out, and the first closing character ends the name.
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            const qsizetype end = text.indexOf(close, i + 1);
            if (end < 0)
                RaiseJet(syntaxError);
            tokens.append(DdlToken{DdlToken::Kind::Name, text.mid(i + 1, end - i - 1)});
            i = end + 1;
            continue;
        }
        if (c == QLatin1Char('\'')) {
            qsizetype end = i + 1;
            // A doubled quote is stepped over as a pair and does not end the literal. In 'it''s'
            // the scan goes from the quote at 3 to 5 and stops at the last one, at 7 - 1 = 6.
            while (end < n && !(text[end] == c && (end + 1 >= n || text[end + 1] != c)))
                end += text[end] == c ? 2 : 1;
            if (end >= n)
                RaiseJet(syntaxError);
            // The outer quotes and any doubled ones stay in the text, unlike the delimiters of a
            // name.
            tokens.append(DdlToken{DdlToken::Kind::Literal, text.mid(i, end - i + 1)});
            i = end + 1;
            continue;
        }
        // A minus belongs to the number only when a digit follows directly; otherwise it becomes a
        // symbol.
        if (c.isDigit() || (c == QLatin1Char('-') && i + 1 < n && text[i + 1].isDigit())) {
            qsizetype end = i + 1;
            while (end < n && (text[end].isDigit() || text[end] == QLatin1Char('.')))
                ++end;
            tokens.append(DdlToken{DdlToken::Kind::Number, text.mid(i, end - i)});
            i = end;
            continue;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            qsizetype end = i + 1;
            while (end < n
                   && (text[end].isLetterOrNumber() || text[end] == QLatin1Char('_') || text[end] == QLatin1Char('$')))
                ++end;
            tokens.append(DdlToken{DdlToken::Kind::Word, text.mid(i, end - i)});
            i = end;
            continue;
        }
        tokens.append(DdlToken{DdlToken::Kind::Symbol, QString(c)});
        ++i;
    }
    // The End token lets Peek read tokens_[at_] without a bounds check: a method moves on only
    // from a token it has matched, and none of them matches End.
    tokens.append(DdlToken());
    return tokens;
}

class DdlReader {
public:
    // The whole text is tokenised here, before the statement's kind is known, so an unclosed quote
    // raises the CREATE TABLE error whatever the statement.
    DdlReader(SchemaEditor& editor, const QString& text)
        : editor_(editor), tokens_(ddlTokens(text, jeterr::CreateTableSyntax))
    {
    }

    void Apply()
    {
        // syntax_ is set before the rest of a statement is read, because Expect and Name raise
        // whatever it holds at that moment.
        if (Accept("CREATE")) {
            if (Accept("TABLE")) {
                syntax_ = jeterr::CreateTableSyntax;
                CreateTable();
            } else {
                syntax_ = jeterr::CreateIndexSyntax;
                const bool unique = Accept("UNIQUE");
                Expect("INDEX");
                CreateIndex(unique);
            }
        } else if (Accept("ALTER")) {
            syntax_ = jeterr::AlterTableSyntax;
            Expect("TABLE");
            AlterTable();
        } else if (Accept("DROP")) {
            syntax_ = jeterr::DropSyntax;
            Drop();
        } else {
            Fail();
        }
        // One closing semicolon is optional; after it nothing but End may remain, so a second
        // statement in the same text is refused.
        Accept(";");
        if (Peek().kind != DdlToken::Kind::End)
            Fail();
    }

private:
    [[noreturn]] void Fail() const { RaiseJet(syntax_); }

    const DdlToken& Peek() const { return tokens_[at_]; }
    bool PeekIs(const char* word) const
    {
        // Names, numbers and literals never match, whatever their text; words match in either
        // case.
        return (Peek().kind == DdlToken::Kind::Word || Peek().kind == DdlToken::Kind::Symbol)
               && Peek().text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool Accept(const char* word)
    {
        if (!PeekIs(word))
            return false;
        ++at_;
        return true;
    }
    void Expect(const char* word)
    {
        if (!Accept(word))
            Fail();
    }
    QString Name()
    {
        const DdlToken& token = Peek();
        // A bare word is accepted even if it is a keyword elsewhere, so callers test for keywords
        // before they ask for a name.
        if (token.kind != DdlToken::Kind::Word && token.kind != DdlToken::Kind::Name)
            Fail();
        ++at_;
        return token.text;
    }
    int Number()
    {
        if (Peek().kind != DdlToken::Kind::Number)
            Fail();
        return tokens_[at_++].text.toInt();
    }
    QStringList NameList()
    {
        Expect("(");
        QStringList names;
        do {
            names << Name();
        } while (Accept(","));
        Expect(")");
        return names;
    }

    // name type[(n[, m])] followed by NOT NULL, PRIMARY KEY, UNIQUE, REFERENCES … or DEFAULT.
    FieldDef FieldDefinition(QList<IndexDef>* indexes)
    {
        const QString name = Name();
        const QString typeName = Name();
        std::optional<int> length;
        // Only the first number is used: DECIMAL(10, 2) passes a length of 10, and the 2 is read
        // just to get past it.
        if (Accept("(")) {
            length = Number();
            if (Accept(","))
                Number();
            Expect(")");
        }
        std::optional<FieldDef> field = FieldFromJetSqlType(typeName, length);
        if (!field)
            RaiseJet(jeterr::FieldDefinitionSyntax);
        field->name = name;
        // Options may come in any order. The first token that starts none of them, such as a comma
        // or the closing parenthesis, is left for the caller.
        while (true) {
            if (Accept("NOT")) {
                Expect("NULL");
                field->required = true;
            } else if (Accept("NULL")) {
            } else if (Accept("DEFAULT")) {
                // The default is a single token: a literal keeps its quotes here. The End test
                // keeps at_ from running past the list when nothing follows DEFAULT.
                field->defaultValue = Peek().kind == DdlToken::Kind::End ? QString() : tokens_[at_++].text;
            } else if (PeekIs("CONSTRAINT") || PeekIs("PRIMARY") || PeekIs("UNIQUE") || PeekIs("REFERENCES")) {
                // The field's own name is passed as the column list, so the constraint reads no
                // list of its own; the index it makes is created by the caller after the field
                // exists.
                Constraint(QStringList{name}, indexes);
            } else {
                break;
            }
        }
        return *field;
    }

    // [CONSTRAINT name] PRIMARY KEY | UNIQUE | FOREIGN KEY … REFERENCES …; columns given when
    // the constraint follows a field.
    void Constraint(const QStringList& fieldColumns, QList<IndexDef>* indexes)
    {
        QString name;
        if (Accept("CONSTRAINT"))
            name = Name();
        IndexDef index;
        QStringList columns = fieldColumns;
        if (Accept("PRIMARY")) {
            Expect("KEY");
            index.primary = true;
            index.unique = true;
            index.required = true;
        } else if (Accept("UNIQUE")) {
            index.unique = true;
        } else if (Accept("FOREIGN")) {
            Expect("KEY");
            columns = NameList();
            // A foreign key is parsed only to move past it. Returning here leaves indexes
            // untouched, and a name given by CONSTRAINT is dropped with it.
            References();
            return;
        } else if (PeekIs("REFERENCES")) {
            References();
            return;
        } else {
            RaiseJet(jeterr::ConstraintSyntax);
        }
        // An empty fieldColumns means a constraint on the table, which must name its columns in
        // parentheses.
        if (fieldColumns.isEmpty())
            columns = NameList();
        // Without a CONSTRAINT name, a primary key is called PrimaryKey and a unique index takes
        // its first column's name: Code TEXT(10) UNIQUE makes an index named Code. columns cannot
        // be empty, since NameList reads at least one name.
        index.name = !name.isEmpty() ? name : index.primary ? QStringLiteral("PrimaryKey") : columns.first();
        for (const QString& column : columns)
            index.columns.append(IndexColumn{column, false});
        indexes->append(index);
    }

    // Relationships are not kept: Jet's referential checks are the callers' business here.
    void References()
    {
        Expect("REFERENCES");
        Name();
        if (PeekIs("("))
            NameList();
    }

    void CreateTable()
    {
        TableSchema table;
        table.name = Name();
        Expect("(");
        do {
            // These words are tested first, so a field bearing one of them as its name has to be
            // bracketed.
            if (PeekIs("CONSTRAINT") || PeekIs("PRIMARY") || PeekIs("UNIQUE") || PeekIs("FOREIGN"))
                Constraint({}, &table.indexes);
            else
                table.fields.append(FieldDefinition(&table.indexes));
        } while (Accept(","));
        Expect(")");
        // The editor is reached only after the closing parenthesis, so an error inside the list
        // leaves no half-made table.
        editor_.CreateTable(table);
    }

    void CreateIndex(bool unique)
    {
        IndexDef index;
        index.name = Name();
        index.unique = unique;
        Expect("ON");
        const QString table = Name();
        Expect("(");
        do {
            IndexColumn column{Name(), false};
            // Ascending is the default; ASC is accepted and changes nothing.
            if (Accept("DESC"))
                column.descending = true;
            else
                Accept("ASC");
            index.columns.append(column);
        } while (Accept(","));
        Expect(")");
        if (Accept("WITH")) {
            // WITH needs at least one option. Several follow one another without commas, as in
            // WITH PRIMARY DISALLOW NULL, and may be in any order.
            do {
                if (Accept("PRIMARY")) {
                    index.primary = true;
                } else if (Accept("DISALLOW")) {
                    Expect("NULL");
                    index.required = true;
                } else if (Accept("IGNORE")) {
                    Expect("NULL");
                    index.ignoreNulls = true;
                } else {
                    Fail();
                }
            } while (PeekIs("PRIMARY") || PeekIs("DISALLOW") || PeekIs("IGNORE"));
        }
        editor_.CreateIndex(table, index);
    }

    void AlterTable()
    {
        const QString table = Name();
        if (Accept("ADD")) {
            QList<IndexDef> indexes;
            if (PeekIs("CONSTRAINT") || PeekIs("PRIMARY") || PeekIs("UNIQUE") || PeekIs("FOREIGN")) {
                Constraint({}, &indexes);
            } else {
                // COLUMN is optional, so a field really called Column must be written [Column].
                Accept("COLUMN");
                FieldDef field = FieldDefinition(&indexes);
                editor_.AddField(table, field);
            }
            // The field is added first because an index from its definition refers to it. A table
            // constraint comes here with no field added.
            for (const IndexDef& index : indexes)
                editor_.CreateIndex(table, index);
        } else if (Accept("DROP")) {
            if (Accept("CONSTRAINT")) {
                const QString name = Name();
                // Constraints are looked up among the table's indexes, and a missing one raises
                // its own error before the editor is asked to drop it.
                if (!editor_.Existing(table).FindIndex(name))
                    RaiseJet(jeterr::ConstraintNotFound);
                editor_.DropIndex(table, name);
            } else {
                Accept("COLUMN");
                editor_.DropField(table, Name());
            }
        } else if (Accept("ALTER")) {
            Accept("COLUMN");
            QList<IndexDef> indexes;
            const FieldDef field = FieldDefinition(&indexes);
            // The current definition is read before the change, as it is needed both to check that
            // the field exists and to fill in the new one.
            const TableSchema current = editor_.Existing(table);
            const int at = current.FieldIndex(field.name);
            if (at < 0)
                RaiseJet(jeterr::ItemNotFound);
            FieldDef changed = field;
            // The statement's text gives neither the field's place nor its zero-length setting, so
            // both carry over. The rest comes from the new definition; a NOT NULL or DEFAULT to be
            // kept has to be written again.
            changed.ordinalPosition = current.fields[at].ordinalPosition;
            changed.allowZeroLength = current.fields[at].allowZeroLength;
            editor_.ChangeField(table, field.name, changed);
            for (const IndexDef& index : indexes)
                editor_.CreateIndex(table, index);
        } else {
            Fail();
        }
    }

    void Drop()
    {
        if (Accept("TABLE")) {
            editor_.DropTable(Name());
            return;
        }
        Expect("INDEX");
        const QString index = Name();
        Expect("ON");
        const QString table = Name();
        // The index must belong to the table named after ON; an index of that name on another
        // table does not count.
        if (!editor_.Existing(table).FindIndex(index))
            RaiseJet(jeterr::ConstraintNotFound);
        editor_.DropIndex(table, index);
    }

    // Held by reference, so the editor must outlive the reader.
    SchemaEditor& editor_;
    QList<DdlToken> tokens_;
    qsizetype at_ = 0;
    // The starting value is what a text beginning with none of CREATE, ALTER or DROP raises.
    int syntax_ = jeterr::CreateTableSyntax;
};

} // namespace

void ApplyJetDdl(SchemaEditor& editor, const QString& text)
{
    // The reader serves one text and is discarded; errors from parsing or from the editor pass
    // straight through to the caller.
    DdlReader(editor, text).Apply();
}

} // namespace platform::db
