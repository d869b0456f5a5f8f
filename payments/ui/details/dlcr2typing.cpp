// The typing side of the payment-details window: the keys of its boxes, the comments held to the
// layout's lines, the automatic-label buttons, the hints of the status bar and the reuse of an
// earlier grid line's comment or breakdown.
#include "payments/ui/details/dlcr2.h"

#include "accounts/labels/expandlibauto.h"
#include "accounts/ui/labels/labelboxes.h"
#include "core/settings/uppercaseentry.h"
#include "core/text/accounts/ventiltext.h"
#include "core/ui/forms/keyboard/focusmove.h"
#include "core/ui/forms/menus/statushelp.h"
#include "payments/details/form/commentkeys.h"
#include "payments/details/form/paymentfieldhints.h"
#include "platform/vb/strings/strings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

namespace kvb {

namespace {

using namespace dlcr2field;

bool dlcr2typingComment(int index)
{
    return index == ReceiptComment || index == LetterComment;
}

bool dlcr2typingInstrument(int index)
{
    return index >= RowNumber(0) && index <= RowAmount(2);
}

bool dlcr2typingEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// The boxes with a button that opens the automatic labels.
std::vector<int> dlcr2typingLabelBoxes()
{
    std::vector<int> boxes{RowPayable(0), RowPayable(1), RowPayable(2), Ord1, Ord2, PartLabel};
    for (int k = 0; k < 4; ++k)
        boxes.push_back(BreakdownLabel(k));
    return boxes;
}

// A plain text's position counted in the CR LF text the fields hold.
int dlcr2typingCrlfPosition(const QString& plain, int position)
{
    return position + int(plain.left(position).count(u'\n'));
}

} // namespace

QToolButton* DLCR2::addLabelButton(int index, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("LabelButton(%1)").arg(index));
    button->setText(QStringLiteral("..."));
    button->setToolTip(QStringLiteral("Libellés automatiques"));
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, index] { pickLabel(index); });
    labelButtons_[index] = button;
    return button;
}

QToolButton* DLCR2::LabelButton(int index) const
{
    const auto found = labelButtons_.find(index);
    return found == labelButtons_.end() ? nullptr : found->second;
}

// Called once the boxes exist: a one-line box carries its button at its right end, so that the
// button shows, hides and greys with it.
void DLCR2::wireTypingAids()
{
    for (const int index : dlcr2typingLabelBoxes()) {
        QLineEdit& line = Text1[index];
        QToolButton* button = addLabelButton(index, &line);
        auto* inside = new QHBoxLayout(&line);
        inside->setContentsMargins(0, 0, 1, 0);
        inside->addStretch();
        inside->addWidget(button);
        line.setTextMargins(0, 0, button->sizeHint().width(), 0);
    }
    for (QPlainTextEdit* memo : {Text20, Text24, Text40})
        memo->setTabChangesFocus(true);
    for (int i = 0; i < Boxes; ++i) {
        if (QWidget* field = box(i))
            field->installEventFilter(this);
    }
    const std::pair<QScrollBar*, int> bars[3] = {{HScroll1, 1}, {HScroll2, 2}, {HScroll3, 3}};
    for (const auto& [bar, index] : bars) {
        bar->setObjectName(QStringLiteral("HScroll%1").arg(index));
        connect(bar, &QScrollBar::valueChanged, this, [this, index](int value) { HScroll_Change(index, value); });
    }
}

int DLCR2::boxIndex(const QObject* control) const
{
    for (int i = 0; i < Boxes; ++i) {
        if (box(i) == control)
            return i;
    }
    return -1;
}

bool DLCR2::eventFilter(QObject* watched, QEvent* event)
{
    const int index = boxIndex(watched);
    if (index < 0)
        return Window::eventFilter(watched, event);
    auto* memo = qobject_cast<QPlainTextEdit*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        fieldEntered(index);
        break;
    case QEvent::FocusOut:
        if (memo != nullptr && dlcr2typingComment(index))
            leaveComment(memo);
        break;
    case QEvent::KeyPress: {
        const auto& key = *static_cast<const QKeyEvent*>(event);
        if (index == Civility)
            return civilityKey(key);
        if (memo != nullptr && dlcr2typingComment(index) && commentKey(memo, key))
            return true;
        return typedKey(index, key);
    }
    default:
        break;
    }
    return false;
}

void DLCR2::fieldEntered(int index)
{
    SetStatusHelp(PaymentFieldHint(index, Form(), mtORI));
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box(index)); memo != nullptr && dlcr2typingComment(index))
        memo->moveCursor(QTextCursor::End);
    else if (QLineEdit* line = Text1.Find(index))
        line->selectAll();
}

// Enter after "*" expands the label, Enter on a full comment goes on to the next field, and no key
// may make the comment longer than the layout prints.
bool DLCR2::commentKey(QPlainTextEdit* memo, const QKeyEvent& key)
{
    if (commentLimit_ <= 0)
        return false;
    QChar typed;
    if (dlcr2typingEnter(key))
        typed = u'\r';
    else if (key.text().size() == 1 && key.text().at(0).isPrint())
        typed = key.text().at(0);
    else
        return false;
    const QString plain = memo->toPlainText();
    const QTextCursor cursor = memo->textCursor();
    const int from = dlcr2typingCrlfPosition(plain, cursor.selectionStart());
    const int to = dlcr2typingCrlfPosition(plain, cursor.selectionEnd());
    switch (CommentKeyEffectOf(boxText(boxIndex(memo)), from, to, typed, commentLimit_, commentBox(memo))) {
    case CommentKeyEffect::Refuse:
        return true;
    case CommentKeyEffect::ExpandLabel: {
        PlainTextLabelBox label(*memo);
        ExpandLibAuto(label);
        return true;
    }
    case CommentKeyEffect::NextField:
        MoveFocusNext(*this, *memo);
        return true;
    case CommentKeyEffect::Type:
        break;
    }
    return false;
}

// Instrument fields type capitals, and so do the count and the fields from the letter-cheque's
// comment on when the office types in capitals.
bool DLCR2::typedKey(int index, const QKeyEvent& key)
{
    if (index == Branch && dlcr2typingEnter(key)) {
        MoveFocusNext(*this, *Text40);
        return true;
    }
    QString text = key.text();
    if (text.size() == 1 && text.at(0).isLetter() && dlcr2typingInstrument(index))
        text = text.toUpper();
    else if (text.size() == 1 && text.at(0).isLetter() && (index == Count || index >= LetterComment))
        UCaseTextIfPref(text);
    if (text == key.text())
        return false;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box(index)))
        memo->insertPlainText(text);
    else if (QLineEdit* line = Text1.Find(index))
        line->insert(text);
    return true;
}

void DLCR2::leaveComment(QPlainTextEdit* memo)
{
    const int index = boxIndex(memo);
    const QString text = boxText(index);
    const QString kept = CommentOnLeaving(text);
    if (kept != text)
        setBoxText(index, kept);
}

void DLCR2::pickLabel(int index)
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box(index))) {
        PlainTextLabelBox label(*memo);
        PickLibAuto(label);
    } else if (QLineEdit* line = Text1.Find(index)) {
        LineEditLabelBox label(*line);
        PickLibAuto(label);
    }
}

// An earlier line's comment or breakdown, typed again into this one.
void DLCR2::HScroll_Change(int index, int value)
{
    if (index == 3 && lineComment_) {
        setBoxText(ReceiptComment, lineComment_(value));
        Text20->moveCursor(QTextCursor::End);
    } else if (index == 2 && lineComment_) {
        setBoxText(LetterComment, lineComment_(value));
        Text24->moveCursor(QTextCursor::End);
    } else if (index == 1 && lineBreakdown_) {
        const VentilLines ventil = ParseVentil(lineBreakdown_(value));
        for (int k = 0; k < 4; ++k) {
            setBoxText(BreakdownLabel(k), ventil.labels[size_t(k)]);
            setBoxText(BreakdownAmount(k), ventil.amounts[size_t(k)]);
        }
        setBoxText(PartLabel, ventil.labels[4]);
        setBoxText(PartAmount, ventil.amounts[4]);
        MaintainTot();
        if (!ventil.labels[4].isEmpty() || !ventil.amounts[4].isEmpty()) {
            CheckPart->setChecked(true);
            Text1[PartLabel].show();
            Text1[PartAmount].show();
        }
    }
}

} // namespace kvb
