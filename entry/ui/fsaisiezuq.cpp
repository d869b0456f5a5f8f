/*
 * Runs a simplified entry window in which one operation has a debited account, a credited account,
 * a piece, a label and an amount. Checking a box also stores its value in operation_, which
 * posting then uses, so the boxes are checked from left to right: the piece check needs both
 * account codes. Enter checks one box and moves on, while Comptabiliser checks them again and
 * posts. A successful posting empties the window for the next operation.
 */
#include "entry/ui/fsaisiezuq.h"

#include "accounts/records/classtable.h"
#include "accounts/ui/findcpt.h"
#include "core/amounts/amounts.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/text/cptcode.h"
#include "core/ui/forms/formlook.h"
#include "core/ui/forms/saisieincorrecte.h"
#include "platform/db/recordset.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/conversions.h"
#include "platform/vb/format.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kvb {

FSaisieZUQ::FSaisieZUQ(QWidget* parent)
    : Window(QStringLiteral("FSaisieZUQ"), parent), LabelDate(new QLabel(this)), Label2_4(new QLabel(this))
{
    SetCaption(QStringLiteral("Saisie des écritures"));
    const QString captions[] = {QStringLiteral("Compte débité"), QStringLiteral("Compte crédité"), QStringLiteral("Pièce"),
                                QStringLiteral("Libellé"), QStringLiteral("Montant")};
    // Lengths and captions follow the order of Text1, whose indexes ValidControl uses as well;
    // moving a box means changing them together.
    const int lengths[] = {20, 20, 7, 80, 20};
    auto* boxes = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        Text1[size_t(i)] = new QLineEdit(this);
        Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[size_t(i)]->setMaxLength(lengths[i]);
        // Sends the key presses of the box through eventFilter, where Enter is handled.
        Text1[size_t(i)]->installEventFilter(this);
        boxes->addWidget(new QLabel(captions[i], this), 0, i);
        boxes->addWidget(Text1[size_t(i)], 1, i);
    }
    boxes->setColumnStretch(3, 1);
    for (int i = 0; i < 2; ++i) {
        LSolde[size_t(i)] = new QLabel(this);
        boxes->addWidget(LSolde[size_t(i)], 2, i);
    }
    Command1[0] = new QPushButton(QStringLiteral("Comptabiliser"), this);
    Command1[1] = new QPushButton(QStringLiteral("Annuler"), this);
    connect(Command1[0], &QPushButton::clicked, this, [this] { Comptabiliser(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { initEcrSimple(); });
    auto* top = new QHBoxLayout;
    top->addWidget(Label2_4, 1);
    top->addWidget(LabelDate);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1[0]);
    buttons->addWidget(Command1[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(boxes);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(820, 200);
}

void FSaisieZUQ::OnLoad()
{
    ApplyFormLook(*this);
    LabelDate->setText(ReadPref(Pref::DateComptable));
    initEcrSimple();
}

// Serves for loading, for cancelling and after a posting. The operation is reset along with the
// boxes, so no account or amount of the previous one can be posted again. The entry number is read
// afresh for the caption, and the previous number appears once something has been posted in this
// window.
void FSaisieZUQ::initEcrSimple()
{
    for (QLineEdit* box : Text1)
        box->clear();
    for (QLabel* balance : LSolde)
        balance->clear();
    operation_ = ZuqOperation();
    QString caption = QStringLiteral("Ecriture courante - Ecr. n° ") + QString::number(ZuqNextEntryNumber());
    if (lastPosted_ > 0)
        caption += QStringLiteral(" - Précédente : ") + QString::number(lastPosted_);
    Label2_4->setText(caption);
    Text1[0]->setFocus();
}

// Index 0 is the debited side, any other the credited one. The stored account, its code and the
// balance are cleared before the checks, so a failed check leaves 0 and not the account found
// earlier. A false return with an empty message means the input is incomplete, and the callers
// then show no error.
bool FSaisieZUQ::validAccount(int index, QString& message)
{
    qint32& side = index == 0 ? operation_.debit : operation_.credit;
    QString& code = index == 0 ? operation_.debitCode : operation_.creditCode;
    QString text = Text1[size_t(index)]->text().trimmed();
    side = 0;
    code.clear();
    LSolde[size_t(index)]->clear();
    if (text.isEmpty())
        return false;
    for (int i = 1; i <= ClassCount(); ++i) {
        // A class code alone is not yet an account: a dash is added and the box keeps the focus,
        // so the user can go on with the account's own part.
        if (text == ClassAt(i).Code()) {
            Text1[size_t(index)]->setText(text + QLatin1Char('-'));
            return false;
        }
    }
    const bool classPrefixed = text.contains(QLatin1Char('-'));
    // A number typed without a class is reduced to its plain form, so 00123 is searched as 123.
    // Text with a dash is left whole, since the conversion would drop what follows the class.
    if (!classPrefixed && platform::Val(text) > 0)
        text = QString::number(qint64(platform::Val(text)));
    const qint32 found = FindCpt(text, true, false);
    // -1 is reported as an unknown account; 0 or another negative result ends the check without a
    // message.
    if (found == -1) {
        message = QStringLiteral("Ce compte n'existe pas !");
        return false;
    }
    if (found <= 0)
        return false;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM, CLASSE, NCPT, DEBIT, CREDIT FROM CPT WHERE NUM=?"), 0, {found});
    if (rs.Eof()) {
        rs.Close();
        message = QStringLiteral("Ce compte n'existe pas !");
        return false;
    }
    side = found;
    // The code is built from the open recordset, so this has to come before Close.
    code = GetCptCode(rs);
    // Credit less debit: a debit of 100 and a credit of 250 show 150, and an account in debit
    // shows a negative balance.
    const double balance = platform::Val(platform::Format(rs.Value(u"CREDIT"))) - platform::Val(platform::Format(rs.Value(u"DEBIT")));
    rs.Close();
    Text1[size_t(index)]->setText(code);
    LSolde[size_t(index)]->setText(FormatNum(balance, AmountFormat()));
    return true;
}

// Returns whether the box is valid and puts the focus back on it when it is not. The message may
// stay empty on a failure, so callers test it before showing it.
bool FSaisieZUQ::ValidControl(int index, QString& message)
{
    message.clear();
    bool valid = false;
    switch (index) {
    case 0:
    case 1:
        valid = validAccount(index, message);
        break;
    case 2: {
        QString piece = Text1[2]->text();
        // Uses the codes stored by the two account checks, which are empty if those checks failed
        // or have not run.
        switch (ValidZuqPiece(piece, operation_.debitCode, operation_.creditCode, message)) {
        case ZuqPieceCheck::Accepted:
            valid = true;
            break;
        case ZuqPieceCheck::AskBank:
            // No is the default button, so pressing Enter by reflex does not accept the piece.
            valid = platform::ui::MsgBox(ZuqBankQuestion(),
                                         platform::ui::vbYesNo | platform::ui::vbExclamation | platform::ui::vbDefaultButton2,
                                         QStringLiteral("Attention !"))
                == platform::ui::vbYes;
            break;
        case ZuqPieceCheck::NotYet:
            message = QStringLiteral("L'édition des reçus, chèques et virements n'est pas disponible dans la saisie "
                                     "simplifiée : indiquez le numéro de la pièce.");
            break;
        case ZuqPieceCheck::Refused:
            break;
        }
        // The piece is written back and stored whatever the outcome; the returned value alone says
        // whether it may be used.
        Text1[2]->setText(piece);
        operation_.piece = piece;
        break;
    }
    case 3:
        operation_.label = Text1[3]->text().trimmed();
        valid = !operation_.label.isEmpty();
        if (!valid)
            message = QStringLiteral("Le libellé est obligatoire !");
        break;
    case 4: {
        double amount = 0;
        valid = ValidZuqAmount(Text1[4]->text(), amount);
        // An invalid amount is stored as 0 and its box emptied, so an earlier valid amount does
        // not remain in the operation.
        operation_.amount = valid ? amount : 0;
        Text1[4]->setText(valid ? FormatNum(amount, AmountFormat()) : QString());
        break;
    }
    default:
        break;
    }
    if (!valid)
        Text1[size_t(index)]->setFocus();
    return valid;
}

// Boxes are checked again because they may have been changed without Enter. The first invalid one
// stops the posting and takes the focus. If the posting itself is refused, the boxes keep their
// content for correction.
bool FSaisieZUQ::Comptabiliser()
{
    for (int i = 0; i < 5; ++i) {
        // A label with text is taken directly; an empty one goes to ValidControl for its message
        // and the focus.
        if (i == 3 && !Text1[3]->text().trimmed().isEmpty()) {
            operation_.label = Text1[3]->text().trimmed();
            continue;
        }
        QString message;
        if (!ValidControl(i, message)) {
            if (!message.isEmpty())
                MsgSaisieIncorrecteEcr(message);
            return false;
        }
    }
    QString message;
    qint32 number = 0;
    const bool posted = PostZuqOperation(operation_, number, message);
    if (!posted) {
        MsgSaisieIncorrecteEcr(message);
        return false;
    }
    // Set before the reset, which shows this number in the caption as the previous entry.
    lastPosted_ = number;
    initEcrSimple();
    return true;
}

bool FSaisieZUQ::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in one of the five boxes checks it and moves to the next. In the amount box a valid
    // value leaves the focus there and posts nothing.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            for (int i = 0; i < 5; ++i) {
                if (watched != Text1[size_t(i)])
                    continue;
                QString message;
                if (ValidControl(i, message)) {
                    if (i < 4)
                        Text1[size_t(i + 1)]->setFocus();
                } else if (!message.isEmpty()) {
                    MsgSaisieIncorrecteEcr(message);
                }
                // The key is consumed even when the check fails, so it does not go on to the box
                // or the window.
                return true;
            }
        }
    }
    return Window::eventFilter(watched, event);
}

} // namespace kvb
