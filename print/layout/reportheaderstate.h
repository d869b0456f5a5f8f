// The program-wide values of report pages that the page header reads. Callers set them before
// they print and put them back afterwards; the header itself only restores the default top.
#pragma once

#include <QString>

namespace kvb {

struct ReportHeaderState {
    // y of the header block; 0 means the default 10. Prints that stack several headed blocks on
    // one page move it and put it back to 0 when done.
    qint16 HeaderTopOffset = 0;
    // The office's CRPCEN code (parameter 16) is listed in the offices file of a multi-office
    // installation: the header follows the office name with the code. Set by the opener of the
    // database with the office folders.
    bool MultiOfficeMode = false;
    // The report date "DD/MM/YYYY" of the report being printed: it bounds the last entry number
    // that dated headers show.
    QString ReportDate;
};

ReportHeaderState& ReportHeaderValues();

} // namespace kvb
