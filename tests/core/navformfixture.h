// A data-entry window for keyboard tests, as an MDI child of the test frame: a code field, a
// label field, a notes box, a journal combo, a check box and an "OK" button, in that tab order.
// Its ValidControl answers what the test sets and records the controls it was asked about.
// Key events reach the navigation handlers as a window's KeyDown and KeyPress would call them.
#pragma once

#include "core/ui/forms/keystates.h"
#include "core/ui/forms/navkeys.h"
#include "platform/vb/strings.h"
#include "tests/core/mdiframefixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <vector>

namespace kvbtest {

class NavTestForm : public platform::ui::Window, public kvb::NavForm {
public:
    explicit NavTestForm(const QString& name) : Window(name) {}

    bool ValidControl(QString& prompt, QWidget& control) override
    {
        validated.push_back(&control);
        focusDuringValidation = gFocus;
        prompt = refusal;
        return refusal.isEmpty() ? accept : false;
    }

    bool accept = true;
    QString refusal; // when set, the prompt given and a refusal
    std::vector<QWidget*> validated;
    bool focusDuringValidation = true;
};

// KeyDown, then KeyPress with the character unless KeyDown took the key, as the controls of the
// system's windows call them; a key a handler sets to 0 does not reach the control.
class NavKeyWiring : public QObject {
public:
    explicit NavKeyWiring(QWidget& window) : window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* control = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::KeyPress || control == nullptr)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        int keyCode = kvb::VbKeyCode(key->key());
        const int shift = kvb::VbShiftState(key->modifiers());
        int keyAscii = key->text().isEmpty() ? 0 : platform::Asc(key->text());
        if (qobject_cast<QComboBox*>(control) != nullptr) {
            kvb::NavKeyDownCombo(window_, *control, keyCode, shift);
            if (keyCode != 0)
                kvb::NavKeyPressCombo(window_, *control, keyAscii);
        } else if (qobject_cast<QLineEdit*>(control) != nullptr || qobject_cast<QPlainTextEdit*>(control) != nullptr) {
            kvb::NavKeyDownText(window_, *control, keyCode, shift);
            if (keyCode != 0)
                kvb::NavKeyPressText(window_, *control, keyAscii);
        } else {
            kvb::NavKeyDownButton(window_, *control, keyCode, shift);
            if (keyCode != 0)
                kvb::NavKeyPressButton(window_, *control, keyAscii);
        }
        return keyCode == 0 || (!key->text().isEmpty() && keyAscii == 0);
    }

private:
    QWidget& window_;
};

class NavFormTest : public MdiFrameTest {
protected:
    explicit NavFormTest(const QString& formName = QStringLiteral("FNavTest")) : form(formName)
    {
        for (QWidget* control : std::initializer_list<QWidget*>{&code, &label, &notes, &journal, &paid, &ok})
            control->installEventFilter(&wiring);
        journal.addItems({QStringLiteral("AC"), QStringLiteral("VT")});
        journal.setEditable(true);
        journal.setCurrentIndex(0);
        ok.setText(QStringLiteral("OK"));
        adopt(form).resize(600, 400);
        form.Show();
        platform::ui::DoEvents();
    }

    void press(QWidget& control, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               const QString& text = QString())
    {
        QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, text);
        QCoreApplication::sendEvent(&control, &event);
    }
    void focus(QWidget& control)
    {
        control.setFocus();
        platform::ui::DoEvents();
    }

    NavTestForm form;
    QLineEdit code{&form};
    QLineEdit label{&form};
    QPlainTextEdit notes{&form};
    QComboBox journal{&form};
    QCheckBox paid{&form};
    QPushButton ok{&form};
    NavKeyWiring wiring{form};
};

} // namespace kvbtest
