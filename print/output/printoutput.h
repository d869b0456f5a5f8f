// The output stage of a closed job, without preview: the deferred queue, a PDF file, an e-mail,
// the PDF of page pictures, or the printer, as the output requests say; and, in archive capture
// mode, the capture copies.
#pragma once

namespace kvb {

// Sends the closed job at JobPath where the requests ask, then clears the PDF and e-mail
// requests. A range with toPage < fromPage is not cut: the queue gets the whole job, while the
// printer gets no page. In archive capture mode without paper printing, only the queue is served.
// Answers 0.
int OutputPrintJob(int copies, bool allPages, int fromPage, int toPage);

} // namespace kvb
