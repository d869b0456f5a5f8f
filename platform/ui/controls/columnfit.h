// A grid column's width as its window gives it, grown to show its caption and the values on
// screen whole: the widths the windows give in twips were meant for a narrower font, and a cut
// value ("15/12/…") cannot be read. In a grid that wraps its lines, a value needs only its longest
// word. The column grows again as new values come in.
#pragma once

class QTableView;

namespace platform::ui {

// Sets the column to `pixels`, or wider when its caption or a value shown needs it.
void SetColumnWidthToFit(QTableView& grid, int col, int pixels);

} // namespace platform::ui
