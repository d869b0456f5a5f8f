// A first-start office lived through its windows: what the whole-program tests of its first day
// share to read its books and to type as its bookkeeper does.
#pragma once

#include "core/records/year/maindb.h"
#include "entry/ui/grid/fsaisie.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "tests/app/programframefixture.h"
#include "tests/support/queryrows.h"

#include <QLineEdit>
#include <QTest>

namespace kvbtest {

class FirstDayTest : public ProgramFrameTest {
protected:
    static QString value(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        platform::db::Recordset rs = kvb::MainDb().OpenRecordset(sql, 0, parameters);
        const QString text = rs.Eof() || rs.Value(0).isNull() ? QString() : platform::CStr(rs.Value(0));
        rs.Close();
        return text;
    }

    static QStringList rows(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        return QueryRows(kvb::MainDb(), sql, parameters);
    }

    static qint32 lastNum(const QString& table) { return value(QStringLiteral("SELECT MAX(NUM) FROM ") + table).toInt(); }

    // The text typed into a box and validated with Enter, as the user does.
    static void enter(QLineEdit& box, const QString& text)
    {
        box.setFocus();
        box.setText(text);
        QTest::keyClick(&box, Qt::Key_Return);
    }

    // Types the text into the cell the entry window gives the focus, then presses Enter there.
    static void keys(kvb::FSaisie& window, const QString& text)
    {
        QLineEdit* cell = window.Cell(window.Model().FocusLine(), window.Model().FocusCell());
        ASSERT_NE(cell, nullptr);
        QTest::keyClicks(cell, text);
        QTest::keyClick(cell, Qt::Key_Return);
    }
};

} // namespace kvbtest
