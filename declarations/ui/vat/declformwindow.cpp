#include "declarations/ui/vat/declformwindow.h"

#include "core/records/prefs/prefs.h"
#include "core/ui/forms/controls/controlprops.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/keyboard/keystates.h"
#include "declarations/vat/declrows.h"
#include "platform/vb/variant/conversions.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace kvb::declarations {

DeclFormWindow::DeclFormWindow(const QString& name, const QString& table, int lastBox, QWidget* parent)
    : platform::ui::Window(name, parent), table_(table), lastBox_(lastBox)
{
    ComboMois = new QComboBox(this);
    ComboMois->setObjectName(QStringLiteral("ComboMois"));
    connect(ComboMois, &QComboBox::activated, this, [this] { ComboMois_Click(); });
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(i == 0 ? QStringLiteral("Initialiser") : QStringLiteral("Imprimer"), this);
        Command1.Add(i, button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    watch(*ComboMois);
}

QLineEdit* DeclFormWindow::addBox(QFormLayout& layout, int index, const QString& tag, const QString& caption, Qt::Alignment align,
                                  int maxLength)
{
    QLineEdit* box = makeBox(index, tag, align, maxLength);
    layout.addRow(new QLabel(caption, this), box);
    return box;
}

QLineEdit* DeclFormWindow::makeBox(int index, const QString& tag, Qt::Alignment align, int maxLength)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text1(%1)").arg(index));
    box->setAlignment(align | Qt::AlignVCenter);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    // Wide enough for what it holds: the keyboard layer refuses what the box cannot show.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (maxLength > 0 ? maxLength + 2 : 16));
    Text1.Add(index, box);
    addSaved(*box, tag);
    return box;
}

void DeclFormWindow::addSaved(QWidget& control, const QString& tag)
{
    SetControlTag(control, tag);
    saved_ << &control;
    if (&control != ComboMois)
        watch(control);
}

void DeclFormWindow::watch(QWidget& control)
{
    control.installEventFilter(this);
}

void DeclFormWindow::fillMonths()
{
    const QSignalBlocker block(ComboMois);
    ComboMois->clear();
    ComboMois->addItems({QStringLiteral("Janvier"), QStringLiteral("Février"), QStringLiteral("Mars"), QStringLiteral("Avril"),
                         QStringLiteral("Mai"), QStringLiteral("Juin"), QStringLiteral("Juillet"), QStringLiteral("Août"),
                         QStringLiteral("Septembre"), QStringLiteral("Octobre"), QStringLiteral("Novembre"),
                         QStringLiteral("Décembre")});
    const int accountingMonth = int(platform::Val(ReadPref(Pref::DateComptable).mid(3, 2)));
    while (ComboMois->count() > 1 && accountingMonth < ComboMois->count())
        ComboMois->removeItem(ComboMois->count() - 1);
    ComboMois->setCurrentIndex(ComboMois->count() - 1);
    shownMonth_ = ComboMois->currentIndex();
}

void DeclFormWindow::DeclSave()
{
    QList<DeclRow> rows;
    for (QWidget* control : std::as_const(saved_)) {
        const QString code = DeclTagCode(ControlTag(*control));
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            rows.append({code, QString::number(combo->currentIndex()), 0});
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            const Qt::Alignment align = box->alignment() & Qt::AlignHorizontal_Mask;
            rows.append({code, box->text(), align == Qt::AlignRight ? DeclRowRight : align == Qt::AlignHCenter ? DeclRowCentred : 0});
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
            rows.append({code, memo->toPlainText(), 0});
        }
    }
    SaveDeclRows(table_, rows);
    afterSave();
}

void DeclFormWindow::DeclLoad()
{
    const QMap<QString, QString> texts = LoadDeclRows(table_);
    bool reinitialise = false;
    for (QWidget* control : std::as_const(saved_)) {
        const QString code = DeclTagCode(ControlTag(*control));
        const auto row = texts.constFind(code);
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            if (row == texts.constEnd()) {
                if (!(combo == ComboMois && keepsMonthWithoutRow()))
                    combo->setCurrentIndex(0);
                continue;
            }
            const int index = int(platform::Val(*row));
            if (index > combo->count() - 1)
                reinitialise = true; // a month no longer offered, as in a new year
            else if (index >= 0)
                combo->setCurrentIndex(index);
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            box->setText(row == texts.constEnd() ? QString() : *row);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
            memo->setPlainText(row == texts.constEnd() ? QString() : *row);
        }
    }
    if (ComboMois != nullptr)
        shownMonth_ = ComboMois->currentIndex();
    afterLoad();
    if (reinitialise && !initialising_)
        Initialiser();
}

void DeclFormWindow::DeclRAZ()
{
    ClearDeclRows(table_, keptCodes());
    DeclLoad();
    DeclSave();
}

void DeclFormWindow::Initialiser()
{
    const int month = ComboMois->currentIndex();
    const bool nested = initialising_;
    initialising_ = true;
    if (saveBeforeClear())
        DeclSave();
    DeclRAZ();
    ComboMois->setCurrentIndex(month);
    shownMonth_ = month;
    DeclInit();
    DeclSave();
    initialising_ = nested;
}

void DeclFormWindow::Command1_Click(int index)
{
    if (index == 0)
        Initialiser();
    else
        Imprimer();
}

void DeclFormWindow::ComboMois_Click()
{
    if (!isVisible() || initialising_ || ComboMois->currentIndex() == shownMonth_)
        return;
    beforeMonthChange();
    const int month = ComboMois->currentIndex();
    initialising_ = true;
    if (saveBeforeClear())
        DeclSave();
    Initialiser();
    ComboMois->setCurrentIndex(month);
    shownMonth_ = month;
    afterMonthChange();
    DeclSave();
    initialising_ = false;
    monthChangeDone();
}

DeclTextBoxes DeclFormWindow::textBoxes() const
{
    DeclTextBoxes boxes;
    for (int i = 0; i <= lastBox_; ++i)
        if (QLineEdit* box = Text1.Find(i))
            boxes.insert(i, {ControlTag(*box), box->text()});
    return boxes;
}

void DeclFormWindow::setTextBoxes(const DeclTextBoxes& boxes)
{
    for (auto it = boxes.constBegin(); it != boxes.constEnd(); ++it)
        if (QLineEdit* box = Text1.Find(it.key()); box != nullptr && box->text() != it->text)
            box->setText(it->text);
}

void DeclFormWindow::OnLoad()
{
    ApplyFormLook(*this);
}

void DeclFormWindow::QueryUnload(bool&, platform::ui::UnloadMode)
{
    DeclSave();
}

bool DeclFormWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (control == nullptr)
        return Window::eventFilter(watched, event);
    const bool isText = qobject_cast<QLineEdit*>(control) != nullptr;
    if (isText && event->type() == QEvent::FocusOut) {
        // Only a move of the user's validates: not a message box taking the focus.
        const Qt::FocusReason reason = static_cast<QFocusEvent&>(*event).reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)
            NavLostFocusText(*this, *control);
    } else if (event->type() == QEvent::KeyPress) {
        auto& key = static_cast<QKeyEvent&>(*event);
        if (isText)
            return textKeyPress(*control, key);
        if (qobject_cast<QComboBox*>(control) != nullptr) {
            int keyCode = VbKeyCode(key.key());
            const bool named = keyCode != 0;
            int keyAscii = key.text().isEmpty() ? 0 : platform::Asc(key.text());
            NavKeyDownCombo(*this, *control, keyCode, VbShiftState(key.modifiers()));
            if (named && keyCode == 0)
                return true;
            NavKeyPressCombo(*this, *control, keyAscii);
            return !key.text().isEmpty() && keyAscii == 0;
        }
    }
    return Window::eventFilter(watched, event);
}

bool DeclFormWindow::textKeyPress(QWidget& box, QKeyEvent& key)
{
    int keyCode = VbKeyCode(key.key());
    const bool named = keyCode != 0;
    const int shift = VbShiftState(key.modifiers());
    const QString typed = upperCaseTyped_ ? key.text().toUpper() : key.text();
    int keyAscii = typed.isEmpty() ? 0 : platform::Asc(typed);
    NavKeyDownText(*this, box, keyCode, shift);
    if (keyAscii == 9 || keyAscii == 13 || keyAscii == 27 || (named && keyCode == 0))
        return true;
    NavKeyPressText(*this, box, keyAscii);
    if (!typed.isEmpty() && keyAscii == 0)
        return true;
    if (keyAscii != 0 && !typed.isEmpty() && QString(QChar(keyAscii)) != key.text()) {
        if (auto* line = qobject_cast<QLineEdit*>(&box))
            line->insert(QString(QChar(keyAscii)));
        return true;
    }
    return false;
}

} // namespace kvb::declarations
