#include "print/ui/dialog/ddateannexe.h"

#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/windows/formplace.h"
#include "platform/ui/windows/mainwindow.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "print/pagelayout/annexdate.h"
#include "print/pagelayout/pagelayoutvalues.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kvb {

DdateAnnexe::DdateAnnexe()
    : Window(QStringLiteral("DdateAnnexe")),
      Label1(new QLabel(QStringLiteral("Edition en date comptable du :"), this)),
      Text1(new QLineEdit(this)),
      Check1(new QCheckBox(QStringLiteral("Ventilation des rubriques"), this))
{
    setWindowTitle(QStringLiteral("Edition des Annexes"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Check1->setObjectName(QStringLiteral("Check1"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Text1, 0, 1);
    layout->addWidget(Check1, 1, 0, 1, 2);
    const char* const captions[] = {"Ok", "Annuler"};
    for (int index = 0; index < 2; ++index) {
        auto* button = new QPushButton(QString::fromUtf8(captions[index]), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(index));
        Command1.Add(index, button);
        layout->addWidget(button, 2, index);
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    }
    Check1->hide();
    Text1->installEventFilter(this);
}

void DdateAnnexe::OnLoad()
{
    ApplyFormLook(*this);
    // Centred at the size of its controls, not at the default size of a window never shown.
    adjustSize();
    if (QWidget* main = platform::ui::MainWindow())
        CentreForm(*main, *this);
    Text1->setText(LayoutValues().AnnexDate);
    Text1->selectAll();
    Check1->hide();
}

void DdateAnnexe::init(qint16 mode)
{
    Check1->setVisible(mode == 1);
}

bool DdateAnnexe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter moves on as Tab does; leaving the box checks it.
            if (Text1_LostFocus())
                focusNextChild();
            return true;
        }
    }
    if (watched == Text1 && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)
            Text1_LostFocus();
    }
    return Window::eventFilter(watched, event);
}

bool DdateAnnexe::Text1_LostFocus()
{
    QString text = Text1->text();
    const bool valid = CompleteAnnexDate(text);
    if (!text.trimmed().isEmpty() && !valid) {
        platform::ui::MsgBox(QStringLiteral("Date invalide !"), platform::ui::vbOKOnly, QStringLiteral("Edition des annexes"));
        Text1->setFocus();
        Text1->selectAll();
        return false;
    }
    Text1->setText(text);
    return true;
}

void DdateAnnexe::Command1_Click(int index)
{
    if (index == 0) {
        res = QStringLiteral("0");
        LayoutValues().AnnexDate = Text1->text();
        if (AnnexDateBeforeYearStart(LayoutValues().AnnexDate)) {
            platform::ui::MsgBox(QStringLiteral("Cette date est antérieure au début de l'exercice. Veuillez sélectionner l'exercice "
                                  "comptable antérieur approprié."),
                   platform::ui::vbInformation, QStringLiteral("Date antérieure"));
            return;
        }
    } else {
        res = QStringLiteral("1");
        Text1->clear();
    }
    Hide();
}

std::optional<QString> AskOneDate(const QString& caption, const QString& prompt, const QString& proposed)
{
    const QString annexDate = LayoutValues().AnnexDate;
    // The dialog shows the annex date when it loads.
    LayoutValues().AnnexDate = proposed;
    DdateAnnexe dialog;
    dialog.SetCaption(caption);
    dialog.Label1->setText(prompt);
    dialog.init(0);
    dialog.Show(platform::ui::ShowMode::Modal);
    const bool ok = dialog.res == QLatin1String("0");
    const QString typed = dialog.Text1->text();
    dialog.Unload();
    LayoutValues().AnnexDate = annexDate;
    if (!ok)
        return std::nullopt;
    return typed;
}

} // namespace kvb
