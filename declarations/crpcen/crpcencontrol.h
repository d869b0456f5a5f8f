// "Contrôle de la CRPCEN": every past "Report des taxes" whose posted CRPCEN levy differs by a
// cent or more from the levy worked out again from the fee lines it carried. The posted levy is
// the line right after the posting's last line, on the CRPCEN account of class 4 (parameter 29);
// it is worked out again at the rate in force on that line's date, so that a rate change does not
// flag the postings made before it.
#pragma once

#include "platform/db/files/database.h"

#include <QList>
#include <QString>

#include <functional>

namespace kvb {

struct CrpcenControlRow {
    qint32 report = 0;
    double recomputed = 0;
    QString date; // of the posted levy line, "DD.MM.YYYY"
    double posted = 0;
};

// The postings 1 to the last one (parameter 28) that disagree, in posting order; progress(done,
// total) is told each posting.
QList<CrpcenControlRow> CrpcenControlRows(platform::db::Database database,
                                          const std::function<void(qint32 done, qint32 total)>& progress = {});

// The rows into the open print job, 61 a page under the standard report header; the pages made.
int PrintCrpcenControlPages(const QString& title, const QList<CrpcenControlRow>& rows);

// "Vérification CRPCEN..." of the fee menu: asked through the print dialog, worked out under the
// progress window, output only when a posting disagrees.
void PrintControleCrpcen();

} // namespace kvb
