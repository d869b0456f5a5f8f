// The rows of the tables of an RTF text read back, each as its cells' texts trimmed, trailing
// empty cells left out.
#pragma once

#include "print/render/rtfreader.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace kvbtest {

inline QList<QStringList> RtfTableRows(const QByteArray& rtf)
{
    QTextDocument document;
    kvb::ReadRtfDocument(rtf, document);
    QList<QStringList> rows;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        for (int r = 0; table != nullptr && r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                cells << cursor.selectedText().trimmed();
            }
            while (!cells.isEmpty() && cells.last().isEmpty())
                cells.removeLast();
            rows << cells;
        }
    }
    return rows;
}

} // namespace kvbtest
