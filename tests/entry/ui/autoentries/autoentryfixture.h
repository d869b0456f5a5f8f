// The entry window of FSaisieTest with what the tests of the automatic-entry dialogs do there:
// type into a dialog's field as the user does, and read the grid's lines back.
#pragma once

#include "entry/ui/autoentries/autoentrywindow.h"
#include "tests/entry/ui/grid/fsaisiefixture.h"

#include <QStringList>
#include <QTest>

namespace kvbtest {

class AutoEntryTest : public FSaisieTest {
protected:
    // Types text into field index in place of its text, then presses Enter.
    static void type(kvb::AutoEntryWindow& dialog, int index, const QString& text)
    {
        dialog.Text1[index].setFocus();
        dialog.Text1[index].clear();
        QTest::keyClicks(&dialog.Text1[index], text);
        QTest::keyClick(&dialog.Text1[index], Qt::Key_Return);
    }

    // Each line of the grid as "entry|journal|account|label|amount".
    QStringList gridLines()
    {
        QStringList lines;
        for (const kvb::PostingLine& line : window->Model().Grid().lines)
            lines += QStringList{QString::number(line.noEcr), line.colJl.trimmed(), line.colCpt.trimmed(),
                                 line.colLib.trimmed(), line.colMt.trimmed()}
                         .join('|');
        return lines;
    }
};

} // namespace kvbtest
