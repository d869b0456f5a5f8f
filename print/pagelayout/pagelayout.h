// Playing a page-layout file into the current page of the current job: its frames, lines,
// pictures and texts, the values of its field codes, the footer of the annex and dashboard pages
// and the stamp of a simplified day. The caller begins and ends the page.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// Plays the file of that name in the data folder's "Anx\"; db Nothing: the open database. The
// whole file is read and checked first: a missing or damaged file raises its French message and
// no record of it is written.
void PrintFondPage(const QString& fileName, platform::db::Database db = {});

// The same from the file's full path.
void DrawPageLayout(const QString& path, platform::db::Database db = {});

} // namespace kvb
