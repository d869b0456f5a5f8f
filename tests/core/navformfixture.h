// A data-entry window for keyboard tests, as an MDI child of the test frame: a code field, a
// label field, a notes box, a journal combo, a check box and an "OK" button, in that tab order.
// Its ValidControl answers what the test sets and records the controls it was asked about.
// Key events reach the navigation handlers as a window's KeyDown and KeyPress would call them.
#pragma once

#include "core/ui/forms/keyboard/keystates.h"
#include "core/ui/forms/keyboard/navkeys.h"
#include "core/ui/forms/keyboard/navkeywiring.h"
#include "platform/vb/strings/strings.h"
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
    kvb::NavKeyWiring wiring{form};
};

} // namespace kvbtest
