// Archive capture mode: every output is also copied into the capture folder, under the office's
// CRPCEN number (parameter 16, five digits), for the archive medium made from it.
#pragma once

#include <QString>

namespace kvb {

// The office's folder of the capture, "<CaptureFolder><N>\".
QString CaptureOfficeFolder();

// Copies the closed job (JobPath) to "<N>\CD2\Impressions\<DDMMYYYYHHMMSS>" and to
// "<N>\CD1\GED\Clôture annuelle <DD.MM.YYYY>.PPG" of the capture folder, and the closing-archive
// index "PLA.GED" beside the latter as ".TOC". Each failed copy is reported and the next one is
// still tried; without paper printing, success is reported too.
void CapturePrintJobCopies(const QString& stamp);

// With paper printing: the print file "<N>" that the capture printer wrote (current folder, else
// data folder) copied to "<N>\<N>.PRN" of the capture folder, and the user told how it went.
void CapturePrintFile();

} // namespace kvb
