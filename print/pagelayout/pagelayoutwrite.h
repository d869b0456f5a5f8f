// Writing a page-layout file in the form its reader takes: version 2, with its header string and
// the 4 more bytes after each item that the form designer of the office's layouts leaves.
#pragma once

#include "print/pagelayout/pagelayoutfile.h"

#include <QByteArray>
#include <QString>

namespace kvb {

QByteArray EncodePageLayout(const PageLayoutFile& layout);

// Writes the file whole: a copy beside it takes the bytes, then replaces it. False on failure. Tests alone: the tests write the layout files they read.
bool WritePageLayoutFile(const QString& path, const PageLayoutFile& layout);

} // namespace kvb
