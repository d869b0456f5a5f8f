/*
 * Sends key events to small dialogs and checks which button the window code presses for Return and
 * Escape. DKeys logs each button click in a list, so most tests show a dialog, send keys to its
 * field and compare the list with the expected presses. The caption test instead asks ReturnButton
 * and EscapeButton directly. A modal Show does not return until its window closes, so the keys for
 * a modal window are queued on timers before it opens.
 */
#include "platform/ui/windows/window.h"
#include "platform/ui/windows/windowkeys.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A dialog as the system draws them: a field, "Ok" drawn as the default button, "Annuler".
class DKeys : public platform::ui::Window {
public:
    // The three widgets are children of the dialog, which deletes them; the pointers below are
    // only for reaching them.
    DKeys() : Window(QStringLiteral("DKeys")), field(new QLineEdit(this)), ok(new QPushButton(QStringLiteral("Ok"), this)),
              cancel(new QPushButton(QStringLiteral("&Annuler"), this))
    {
        ok->move(0, 30);
        cancel->move(100, 30);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, [this] { clicks << QStringLiteral("Ok"); });
        // Logs a fixed word, not the caption, so the entry stays "Annuler" even after a test gives
        // this button another text.
        connect(cancel, &QPushButton::clicked, this, [this] { clicks << QStringLiteral("Annuler"); });
    }

    QLineEdit* field;
    QPushButton* ok;
    QPushButton* cancel;
    // Presses in the order they happened; tests clear it between steps so that each check sees
    // only its own keys.
    QStringList clicks;
};

TEST(WindowKeys, ReturnPressesTheDefaultButtonAndEscapeAnnuler)
{
    DKeys dialog;
    dialog.Show();
    // Keyboard focus needs an active window, so the test stops here if the dialog never becomes
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.field->setFocus();
    QTest::keyClick(dialog.field, Qt::Key_Return);
    // The keypad's Enter is a key code of its own in Qt, distinct from Key_Return, and must press
    // the default button too.
    QTest::keyClick(dialog.field, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(dialog.field, Qt::Key_Escape);
    EXPECT_EQ(dialog.clicks, QStringList({"Ok", "Ok", "Annuler"}));

    // A button with the focus answers Return itself.
    dialog.clicks.clear();
    // Ok is still the default button here, so a lone "Annuler" in the list shows that focus wins
    // over the default.
    dialog.cancel->setFocus();
    QTest::keyClick(dialog.cancel, Qt::Key_Return);
    EXPECT_EQ(dialog.clicks, QStringList({"Annuler"}));

    // A key with Ctrl or Alt is not the dialog's, nor a button that cannot be pressed.
    dialog.clicks.clear();
    dialog.field->setFocus();
    QTest::keyClick(dialog.field, Qt::Key_Return, Qt::ControlModifier);
    // The list is not cleared after Ctrl+Return, so the single check below covers all three key
    // presses.
    dialog.ok->setEnabled(false);
    dialog.cancel->hide();
    QTest::keyClick(dialog.field, Qt::Key_Return);
    QTest::keyClick(dialog.field, Qt::Key_Escape);
    EXPECT_TRUE(dialog.clicks.isEmpty()) << dialog.clicks.join(u',').toStdString();
    dialog.Unload();
}

TEST(WindowKeys, FermerAnswersEscapeWhenThereIsNoAnnuler)
{
    DKeys dialog;
    dialog.cancel->setText(QStringLiteral("Fermer"));
    dialog.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.field->setFocus();
    QTest::keyClick(dialog.field, Qt::Key_Escape);
    // The button now reads Fermer, but its click still logs the word set in the DKeys constructor.
    EXPECT_EQ(dialog.clicks, QStringList({"Annuler"}));
    dialog.Unload();
}

TEST(WindowKeys, AnMdiChildLeavesReturnAndEscapeToItsControls)
{
    QMdiArea area;
    DKeys child;
    // The area wraps child in a subwindow that becomes its parent. child is declared after area
    // and so is destroyed first, which detaches it before the area deletes its own children.
    area.addSubWindow(&child);
    area.show();
    child.Show();
    child.field->setFocus();
    QTest::keyClick(child.field, Qt::Key_Return);
    QTest::keyClick(child.field, Qt::Key_Escape);
    EXPECT_TRUE(child.clicks.isEmpty());
    child.Unload();
}

// A window whose own key handler opens another window modally on Return.
class DOpener : public DKeys {
public:
    // Has its own click list, so presses in the inner window can be told from presses in the
    // opener.
    DKeys inner;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Return) {
            DKeys::keyPressEvent(event);
            return;
        }
        // Returns only once inner has closed, so everything inner does with its keys happens while
        // the opener is still handling Return.
        inner.Show(platform::ui::ShowMode::Modal);
        event->accept();
    }
};

TEST(WindowKeys, AWindowOpenedModallyByAKeyHandlerAnswersItsOwnKeys)
{
    DOpener opener;
    // By default the button only logs its click; this second connection also unloads inner and so
    // ends the modal Show. Slots run in connection order, so the click is logged first.
    QObject::connect(opener.inner.cancel, &QPushButton::clicked, &opener.inner, [&opener] { opener.inner.Unload(); });
    opener.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
    bool stuck = false;
    // Must be queued before Return is sent: that call does not come back until inner is closed.
    QTimer::singleShot(0, &opener, [&opener] {
        opener.inner.field->setFocus();
        QTest::keyClick(opener.inner.field, Qt::Key_Escape);
    });
    // Should Escape be lost, the test ends all the same.
    QTimer::singleShot(2000, &opener, [&opener, &stuck] {
        stuck = opener.inner.IsLoaded();
        opener.inner.Unload();
    });
    opener.field->setFocus();
    QTest::keyClick(opener.field, Qt::Key_Return);
    EXPECT_FALSE(stuck);
    EXPECT_EQ(opener.inner.clicks, QStringList({"Annuler"}));
    EXPECT_TRUE(opener.clicks.isEmpty()) << "the handler took Return";

    // Once the handler has run, the opener's Escape is answered again.
    QTest::keyClick(opener.field, Qt::Key_Escape);
    EXPECT_EQ(opener.clicks, QStringList({"Annuler"}));
    opener.Unload();
}

TEST(WindowKeys, TheButtonsEachKeyPressesByCaption)
{
    struct Case {
        const char* ok;     // caption of the dialog's first button, not drawn as default
        const char* cancel; // caption of its second button
        // Expected captions are compared as the button holds them, ampersand included; an empty
        // text means no button answers the key.
        const char* returnPresses;
        const char* escapePresses;
    };
    // "&Ok" and "OK" both answer Return, so neither the mnemonic mark nor the case matters.
    // "Imprimer" with "Fermer" leaves Return without a button, and "Valider" with "Autre" leaves
    // both keys without one.
    const Case cases[] = {
        {"Ok", "Annuler", "Ok", "Annuler"},  {"&Ok", "Quitter", "&Ok", "Quitter"}, {"OK", "Abandonner", "OK", "Abandonner"},
        {"Imprimer", "Fermer", "", "Fermer"}, {"Valider", "Autre", "", ""},
    };
    for (const Case& c : cases) {
        DKeys dialog;
        // DKeys makes this button the default; that is undone so that only the caption can select
        // it.
        dialog.ok->setDefault(false);
        dialog.ok->setText(QString::fromUtf8(c.ok));
        dialog.cancel->setText(QString::fromUtf8(c.cancel));
        dialog.Show();
        dialog.field->setFocus();
        const QPushButton* onReturn = platform::ui::ReturnButton(dialog);
        const QPushButton* onEscape = platform::ui::EscapeButton(dialog);
        // A null result becomes a null QString, which compares equal to the empty expected text.
        EXPECT_EQ(onReturn ? onReturn->text() : QString(), QString::fromUtf8(c.returnPresses)) << c.ok;
        EXPECT_EQ(onEscape ? onEscape->text() : QString(), QString::fromUtf8(c.escapePresses)) << c.cancel;
        dialog.Unload();
    }
}

TEST(WindowKeys, EscapeClosesAModalWindowWithoutCancelButtonAndLeavesAModelessOne)
{
    DKeys modeless;
    modeless.cancel->hide();
    modeless.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&modeless));
    QTest::keyClick(modeless.field, Qt::Key_Escape);
    EXPECT_TRUE(modeless.IsLoaded());
    modeless.Unload();

    DKeys modal;
    modal.cancel->hide();
    bool stuck = false;
    // Queued before Show for the same reason as above: the modal call blocks until the window
    // closes.
    QTimer::singleShot(0, &modal, [&modal] { QTest::keyClick(modal.field, Qt::Key_Escape); });
    QTimer::singleShot(2000, &modal, [&modal, &stuck] {
        stuck = modal.IsLoaded();
        modal.Unload();
    });
    modal.Show(platform::ui::ShowMode::Modal);
    // The fallback timer unloads the window as well, so IsLoaded alone could not tell whether
    // Escape did it.
    EXPECT_FALSE(stuck);
    EXPECT_FALSE(modal.IsLoaded());
    EXPECT_TRUE(modal.clicks.isEmpty());
}

} // namespace
