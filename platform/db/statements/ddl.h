// Jet's DDL texts, which the translator hands back unchanged: CREATE TABLE (with Jet's type
// names and CONSTRAINT clauses), ALTER TABLE ADD/DROP/ALTER [COLUMN] and ADD/DROP CONSTRAINT,
// CREATE [UNIQUE] INDEX … WITH PRIMARY/DISALLOW NULL/IGNORE NULL, DROP INDEX … ON …, DROP TABLE.
// Read here and applied through the schema editor, so the catalogue holds what DAO would show.
#pragma once

#include <QString>

namespace platform::db {

class SchemaEditor;

// Raises Jet's syntax error of the statement kind (3289-3295) on a text it cannot read.
void ApplyJetDdl(SchemaEditor& editor, const QString& text);

} // namespace platform::db
