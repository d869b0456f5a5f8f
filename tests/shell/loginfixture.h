// The users' own windows installed over the database of UsersTest, with the user's application
// data (where the technician's resume file goes) inside the test's tree, and what a user does
// once a dialog shows itself modally.
#pragma once

#include "platform/ui/windows/forms.h"
#include "shell/ui/dcodtech.h"
#include "shell/ui/dpass.h"
#include "shell/ui/ftech.h"
#include "shell/login/loginoffice.h"
#include "shell/ui/login/userwindowset.h"
#include "tests/core/usersfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

namespace kvbtest {

inline void SendKey(QWidget& control, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&control, &press);
}

class LoginWindowsTest : public UsersTest {
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        savedDataHome_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", path(QStringLiteral("appdata")).toLocal8Bit());
        kvb::RememberOfficeLoginEntry(QString());
        kvb::InstallUserWindowSet();
    }

    void TearDown() override
    {
        for (platform::ui::Window* window : platform::ui::Forms())
            window->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kvb::RememberOfficeLoginEntry(QString());
        qputenv("XDG_DATA_HOME", savedDataHome_);
        UsersTest::TearDown();
    }

    // "Ok" with the password typed for the entry of that text.
    static void LogInAs(kvb::DPass& dialog, const QString& entry, const QString& password)
    {
        dialog.Combo1->setCurrentIndex(dialog.Combo1->findText(entry));
        dialog.Text1->setText(password);
        dialog.Command1[0].click();
    }

    static QStringList Entries(const kvb::DPass& dialog)
    {
        QStringList texts;
        for (int i = 0; i < dialog.Combo1->count(); ++i)
            texts << dialog.Combo1->itemText(i);
        return texts;
    }

private:
    QByteArray savedDataHome_;
};

} // namespace kvbtest
