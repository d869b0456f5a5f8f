// The PDF and e-mail steps of the output stage: the job converted to PDF (pdfoutput.h), then
// saved where the user says or sent in an e-mail the user completes.
#pragma once

namespace kvb {

// The PDF step of the output stage (PdfRequested or PdfPagesRequested): converts the job into
// the working folder under MakePdfFileName(title) + ".PDF", then copies it to PdfTargetName or to
// the place chosen in the save dialog; JobOutputDone when the copy succeeded.
void SavePrintJobAsPdf(bool allPages, int fromPage, int toPage);

// The e-mail step (MailRequested): converts the job as above, lets the user complete the e-mail
// (MailTo, MailSubject, MailBody) in the compose dialog and sends it with the PDF attached through
// the office's mail account; the PDF is deleted afterwards.
void SendPrintJobByMail(bool allPages, int fromPage, int toPage);

} // namespace kvb
