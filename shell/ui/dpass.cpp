#include "shell/ui/dpass.h"

#include "core/ui/forms/windows/formlook.h"
#include "core/settings/programidentity.h"
#include "core/users/techcode.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/strings/strings.h"
#include "shell/login/loginoffice.h"
#include "shell/ui/login/userwinplace.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>

namespace kvb {

namespace {

// The password box shows "*" for each character, whatever the desktop's style would show.
class DpassStarMask : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

constexpr int dpassPasswordLength = 8;
constexpr int dpassPasswordWidth = 1575;
constexpr int dpassTechCodeLength = 7;
constexpr int dpassTechCodeWidth = 1000;
// After a reset the box is sized for the four digits of the built-in passwords.
constexpr int dpassResetLength = 4;
constexpr int dpassResetWidth = 615;

bool dpassIsEnterOrTab(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Tab;
}

// The entry's key: its text before the first "-", trimmed, or the whole text.
QString dpassEntryRef(const QString& text)
{
    const int dash = platform::InStr(text, QStringLiteral("-"));
    return platform::Trim(dash > 0 ? platform::Left(text, dash - 1) : text);
}

} // namespace

DPass::DPass()
    : Window(QStringLiteral("DPass"))
    , Label1(new QLabel(QStringLiteral("Utilisateur"), this))
    , Combo1(new QComboBox(this))
    , Label3(new QLabel(QStringLiteral("Mot de passe"), this))
    , Text1(new QLineEdit(this))
    , Command2(new QPushButton(QStringLiteral("Selection de l'Office..."), this))
    , Label2(new QLabel(this))
    , Res(new QLabel(this))
    , pictFocus(new QWidget(this))
{
    setWindowTitle(QStringLiteral("Saisie du mot de passe"));
    Command1.Add(0, new QPushButton(QStringLiteral("Ok"), this));
    Command1.Add(1, new QPushButton(QStringLiteral("Annuler"), this));

    Label2->setWordWrap(true);
    PlaceInTwips(*Label2, 120, 120, 4200, 480);
    PlaceInTwips(*Label1, 120, 660, 2500, 240);
    PlaceInTwips(*Combo1, 120, 900, 4200, 315);
    PlaceInTwips(*Label3, 120, 1320, 2000, 240);
    PlaceInTwips(*Text1, 120, 1560, dpassPasswordWidth, 315);
    PlaceInTwips(*Command2, 2040, 1560, 2280, 315);
    PlaceInTwips(Command1[0], 1800, 2100, 1200, 375);
    PlaceInTwips(Command1[1], 3120, 2100, 1200, 375);
    PlaceInTwips(*pictFocus, 0, 0, 0, 0);
    setFixedSize(platform::ui::TwipsToPixelsX(4440), platform::ui::TwipsToPixelsY(2600));

    Res->hide();
    pictFocus->setFocusPolicy(Qt::StrongFocus);
    Text1->setFont(QFont(QStringLiteral("Courier New")));
    auto* mask = new DpassStarMask;
    mask->setParent(this);
    Text1->setStyle(mask);
    maskPassword(dpassPasswordLength, dpassPasswordWidth);
    Command2->hide();

    for (int index : Command1.Indices())
        connect(&Command1[index], &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    // No office is chosen here: the button only takes the focus off the password box.
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (isActiveWindow())
            pictFocus->setFocus();
    });
    Combo1->installEventFilter(this);
    Text1->installEventFilter(this);
}

void DPass::OnLoad()
{
    ApplyFormLook(*this);
    InitUser();
}

void DPass::InitUser()
{
    entries_ = LoadLoginEntries();
    Combo1->clear();
    for (const LoginEntry& entry : entries_)
        Combo1->addItem(entry.text, entry.num);
    Combo1->setCurrentIndex(PreselectedLoginEntry(entries_));
    const bool multiOffice = IsMultiOfficeMode();
    if (multiOffice) {
        // Within one run, the user chosen for one office stays chosen for the next.
        const int remembered = Combo1->findText(LastOfficeLoginEntry(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!LastOfficeLoginEntry().isEmpty() && remembered >= 0)
            Combo1->setCurrentIndex(remembered);
    }
    Command2->setVisible(multiOffice || IsConsultationPost());
}

void DPass::SelectEntryOfRef(const QString& ref)
{
    for (int i = 0; i < Combo1->count(); ++i) {
        if (dpassEntryRef(Combo1->itemText(i)) == ref) {
            Combo1->setCurrentIndex(i);
            return;
        }
    }
}

void DPass::SetPrompt(const QString& prompt)
{
    Label2->setText(prompt);
}

bool DPass::AutoLogin()
{
    return false;
}

bool DPass::ShowModal()
{
    Res->clear();
    // The user is chosen beforehand: the keys typed first are the password.
    Text1->setFocus();
    Show(platform::ui::ShowMode::Modal);
    return Res->text() == QStringLiteral("0");
}

void DPass::KeepAdministratorOnly()
{
    entries_.resize(1);
    while (Combo1->count() > 1)
        Combo1->removeItem(Combo1->count() - 1);
    // A selection left on a removed entry would log nobody in.
    Combo1->setCurrentIndex(0);
}

void DPass::maskPassword(int maxLength, int width)
{
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setMaxLength(maxLength);
    SetWidthInTwips(*Text1, width);
}

void DPass::Command1_Click(int index)
{
    const QString typed = Text1->text();
    if (IsTechCode(typed)) {
        // Whichever button: the technician's code is never anybody's login.
        resetBuiltinPasswords();
        return;
    }
    const int selected = Combo1->currentIndex();
    const bool known = selected >= 0 && selected < static_cast<int>(entries_.size());
    if (index == 1 || (known && CheckLoginPassword(entries_[selected], typed))) {
        if (index == 0)
            logIn(entries_[selected]);
        Res->setText(QString::number(index));
        Hide();
        return;
    }
    if (!isVisible())
        return;
    platform::ui::MsgBox(QStringLiteral("Le mot de passe introduit est incorrect !"), platform::ui::vbCritical,
                         QStringLiteral("Saisie du mot de passe"));
    Text1->selectAll();
    Text1->setFocus();
}

void DPass::resetBuiltinPasswords()
{
    ResetBuiltinPasswords(entries_);
    Text1->clear();
    maskPassword(dpassResetLength, dpassResetWidth);
    Combo1->setCurrentIndex(0);
    Text1->setFocus();
}

void DPass::logIn(const LoginEntry& entry)
{
    LogInEntry(entry);
    if (IsMultiOfficeMode())
        RememberOfficeLoginEntry(entry.text);
}

void DPass::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    // The close box gives up, as "Annuler" does; the caller unloads the dialog.
    if (mode != platform::ui::UnloadMode::ControlMenu)
        return;
    cancel = true;
    Res->setText(QStringLiteral("1"));
    Hide();
}

bool DPass::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return Window::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == Combo1 && dpassIsEnterOrTab(key)) {
        Text1->selectAll();
        Text1->setFocus();
        return true;
    }
    if (watched == Text1) {
        if (dpassIsEnterOrTab(key)) {
            Command1_Click(0);
            return true;
        }
        // "$" first: the technician's code, shown as typed and one character longer.
        if (key.text() == QStringLiteral("$") && Text1->text().isEmpty()) {
            Text1->setEchoMode(QLineEdit::Normal);
            Text1->setMaxLength(dpassTechCodeLength);
            SetWidthInTwips(*Text1, dpassTechCodeWidth);
        }
    }
    return Window::eventFilter(watched, event);
}

} // namespace kvb
