/*
 * Decodes a record's stored bytes into text on request and resets records to defaults.
 */
#include "print/job/format/printjobrecord.h"

#include "platform/os/encodings/windows1252.h"

namespace kvb {

QString PrintJobRecord::text() const
{
    return platform::DecodeWindows1252(Text);
}

void ClearPrintJobRecord(PrintJobRecord& record)
{
    record = PrintJobRecord{};
}

} // namespace kvb
