// The JET collation every Text and Memo column is declared with, and that the translator names
// where two computed texts meet: Jet's order, case and accents folded ("é" = "E", "Éric"
// sorts with "Eric", before "Fabien").
#pragma once

namespace platform::db {

// The comparison itself, on UTF-8 texts: negative, 0 or positive.
int CompareJetCollation(const char* a, int lengthA, const char* b, int lengthB);

} // namespace platform::db
