// The sizes a text field had before a later step rebuilt it. The schema data holds every field
// as it is at the end; a field that a step made and a later one widened stood smaller between
// the two, and the steps that make it, the database made at an older version and the checks of
// the upgrade chain must all see it at the size it had then.
#pragma once

#include "schema/catalogue/schemacatalogue.h"

namespace kvb {

// The field as it stood at version: the data's field when no later rebuild changed its size or
// zero-length setting, else the size it had then.
SchemaField FieldAsItStood(const QString& table, const SchemaField& field, int version);

} // namespace kvb
