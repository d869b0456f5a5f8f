// A whole RTF text printed through the print engine, page after page, as a message or a note is
// printed from the window that shows it.
#pragma once

#include <QByteArray>
#include <QString>

namespace kvb {

// Asks the print dialog for a job of that title, lays the text out on as many pages as it needs
// and sends the job where the dialog answered. False when the user cancelled.
bool PrintRtfText(const QString& title, const QByteArray& rtf);

} // namespace kvb
