// The numbering of the lines typed in the entry window, on a plain list of lines so that the
// window and the tests share it.
#pragma once

#include <QString>
#include <vector>

namespace kvb {

struct EntryGridLine {
    bool edi = false;         // ColPieceEDI: the piece is exactly "E" or "M"
    bool startsEntry = false; // the number label is visible: the line opens a new entry
    qint32 number = 0;
    bool sasVisible = false;  // the "SAS" label of a held EDI entry
};

// ColPieceEDI: a piece that sends its entry to the held band, and the one test of whether a
// typed line is a held EDI transfer: the whole piece is "E" or "M" (blanks aside); any other
// piece, "MUT12" or "E5" among them, is free text and the line is posted.
bool IsEdiPiece(const QString& piece);

// The last number of the band in which the entry window numbers: in advance entry the advance
// bands (900000 or 0 when empty), otherwise GetLastNoEcr with repair on the open database.
qint32 FSaisieGetLastEcr(bool edi, bool advanceMode);

// RenumEcrEdi: line 0 and every line opening an entry take the next number of their band after
// lastOrdinary or lastHeld; a line continuing an entry takes the number of the line above.
void RenumEcrEdi(std::vector<EntryGridLine>& lines, qint32 lastOrdinary, qint32 lastHeld);
void RenumEcrEdi(std::vector<EntryGridLine>& lines, bool advanceMode);

// RenumEcr: each band's lines move as a block so that the first of them takes the band's last
// number + 1, the gaps between them kept.
void RenumEcr(std::vector<EntryGridLine>& lines, qint32 lastOrdinary, qint32 lastHeld);
void RenumEcr(std::vector<EntryGridLine>& lines, bool advanceMode);

} // namespace kvb
