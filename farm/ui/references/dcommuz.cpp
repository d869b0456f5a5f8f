/*
 * Edits one COMMUNE record in fourteen text boxes and three Oui/Non lists laid out from static
 * tables. The caller loads the dialog, sets numCom, calls GetFields when changing a record, shows
 * the dialog modally, then calls PutFields if retVal is 1. The Bâti list decides which rates are
 * shown. Boxes go through ValidControl when filled and again on Ok, and take the corrected text;
 * saving the recordset is left to the caller.
 */
#include "farm/ui/references/dcommuz.h"

#include "core/records/recordset/records.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/keyboard/navkeywiring.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "farm/reference/communes.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/conversions.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <vector>

namespace kvb::farm {

namespace {

struct DcommuzBox {
    const char* caption;
    const char* tag;
    const char* heading; // the heading shown above it, when it opens a group
};

// A box's number is its position here, and the constants below and the Text1 indexes depend on it.
// The tag up to the semicolon is the field name, which can differ from the caption: the GEMAPI
// rate is stored in TXPSA.
const DcommuzBox dcommuzBoxes[] = {
    {"N°", "NOCOM", nullptr},
    {"Libellé", "LIB;UCASE", nullptr},
    {"Date de mise à jour", "DTMAJ", nullptr},
    {"Taux de la commune", "TXCOMMUNE", "- COMMUNE :"},
    {"Taux des syndicats des communes", "TXSYNDICAT", nullptr},
    {"Taux de l'inter-communalité", "TXINTERCOM", nullptr},
    {"Taxe de remembrement (prix/hectare)", "PXREMEMB", nullptr},
    {"Taxe d'assainissement (prix/hectare)", "PXASSAIN", nullptr},
    {"Taux du département", "TXDEPART", "- DEPARTEMENT :"},
    {"Taux taxes spéciales", "TXREGION", "- TAXES SPECIALES :"},
    {"Taux de la chambre d'agriculture", "TXCHAMBRE", "- CHAMBRE D'AGRICULTURE :"},
    {"Taux taxe GEMAPI", "TXPSA", "- TAXE GEMAPI :"},
    {"Taux d'ordures ménagères", "TXOM", nullptr},
    {"Taux taxe additionnelle", "TXADD", "- TAXE ADDITIONNELLE :"},
};
// The order the groups show in: the commune's rates, then household waste with them.
const int dcommuzOrder[] = {0, 1, 2, 3, 4, 5, 12, 6, 7, 8, 9, 10, 11, 13};

const char* const dcommuzCombos[][2] = {
    {"T.V.A sur remembrement", "TVAREMEMB"}, {"T.V.A sur assainissement", "TVAASSAIN"}, {"Bâti", "BATI"}};

// Positions in dcommuzBoxes of the rows that depend on the Bâti list.
constexpr int dcommuzDepart = 8;
constexpr int dcommuzChambre = 10;
constexpr int dcommuzOm = 12;
constexpr int dcommuzAdd = 13;

} // namespace

DCommuZ::DCommuZ(platform::db::Database db)
    : Window(QStringLiteral("DCommuZ")), db_(std::move(db)), wiring_(new NavKeyWiring(*this, this)), form_(new QFormLayout)
{
    for (int i = 0; i < 14; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setProperty("Tag", QString::fromLatin1(dcommuzBoxes[i].tag));
        box->installEventFilter(wiring_);
        box->installEventFilter(this);
        Text1.Add(i, box);
    }
    // textEdited is not sent for setText, so this does not call itself; setText moves the cursor
    // to the end, hence the saved position.
    connect(&Text1[1], &QLineEdit::textEdited, this, [this](const QString& text) {
        const int cursor = Text1[1].cursorPosition();
        Text1[1].setText(text.toUpper());
        Text1[1].setCursorPosition(cursor);
    });
    for (int i : dcommuzOrder) {
        if (dcommuzBoxes[i].heading != nullptr) {
            auto* heading = new QLabel(QString::fromUtf8(dcommuzBoxes[i].heading), this);
            form_->addRow(heading);
            // Kept because a heading is a form row of its own, which showBox must hide along with
            // the box's row.
            if (i == dcommuzDepart)
                departmentHeading_ = heading;
            else if (i == dcommuzChambre)
                chamberHeading_ = heading;
            else if (i == dcommuzAdd)
                additionalHeading_ = heading;
        }
        form_->addRow(QString::fromUtf8(dcommuzBoxes[i].caption), &Text1[i]);
    }
    for (int i = 0; i < 3; ++i) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        combo->setProperty("Tag", QString::fromLatin1(dcommuzCombos[i][1]));
        combo->installEventFilter(wiring_);
        Combo1.Add(i, combo);
        form_->addRow(QString::fromUtf8(dcommuzCombos[i][0]), combo);
    }
    // Also sent when code changes the index, so GetFields can set off batiChanged too.
    connect(&Combo1[2], &QComboBox::currentIndexChanged, this, [this] { batiChanged(); });
    Command1.Add(0, new QPushButton(QStringLiteral("Ok"), this));
    Command1.Add(1, new QPushButton(QStringLiteral("Annuler"), this));
    connect(&Command1[0], &QPushButton::clicked, this, [this] { Ok(); });
    connect(&Command1[1], &QPushButton::clicked, this, [this] { Hide(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(&Command1[0]);
    buttons->addWidget(&Command1[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form_);
    layout->addLayout(buttons);
    resize(platform::ui::TwipsToPixelsX(6500), platform::ui::TwipsToPixelsY(7500));
}

// Oui must be entry 0 and Non entry 1, as PutFields saves the index itself. batiChanged is called
// outright, so the rows fit the list even if no signal came.
void DCommuZ::OnLoad()
{
    ApplyFormLook(*this);
    for (int i = 0; i < 3; ++i) {
        Combo1[i].clear();
        Combo1[i].addItems({QStringLiteral("Oui"), QStringLiteral("Non")});
        Combo1[i].setCurrentIndex(0);
    }
    batiChanged();
}

QString DCommuZ::Field(int box) const { return Text1[box].property("Tag").toString().section(QLatin1Char(';'), 0, 0); }

// Hiding a QFormLayout row takes its caption along, but not the heading above; box 12 opens no
// group and has none.
void DCommuZ::showBox(int box, bool visible)
{
    form_->setRowVisible(&Text1[box], visible);
    QLabel* heading = box == dcommuzDepart ? departmentHeading_ : box == dcommuzChambre ? chamberHeading_ : box == dcommuzAdd ? additionalHeading_ : nullptr;
    if (heading != nullptr)
        form_->setRowVisible(heading, visible);
}

void DCommuZ::batiChanged()
{
    // Index 0 is Oui: household waste and the department rate show while the chamber and
    // additional rates are hidden; Non turns this round.
    const bool built = Combo1[2].currentIndex() == 0;
    showBox(dcommuzOm, built);
    showBox(dcommuzDepart, built);
    showBox(dcommuzChambre, !built);
    showBox(dcommuzAdd, !built);
    const std::vector<int> emptied = built ? std::vector<int>{dcommuzDepart} : std::vector<int>{dcommuzOm, dcommuzChambre, dcommuzAdd};
    for (int box : emptied)
        Text1[box].clear();
}

// The box is found by its address; any other control passes with prompt untouched. The text is
// rewritten even when the check fails.
bool DCommuZ::ValidControl(QString& prompt, QWidget& control)
{
    for (int box = 0; box < 14; ++box) {
        if (&Text1[box] != &control)
            continue;
        const CommuneCheck check = CheckCommuneField(db_, Field(box), Text1[box].text(), numCom);
        Text1[box].setText(check.text);
        prompt = check.message;
        return check.passed;
    }
    return true;
}

void DCommuZ::GetFields(const platform::db::Recordset& rs)
{
    // The lists come before the boxes, because a change of Bâti empties some boxes and would wipe
    // texts already filled in.
    for (int i = 0; i < 3; ++i)
        Combo1[i].setCurrentIndex(int(platform::Val(platform::CStr(GetField(rs, QString::fromLatin1(dcommuzCombos[i][1]))))) == 1 ? 1 : 0);
    for (int box = 0; box < 14; ++box) {
        Text1[box].setText(platform::CStr(GetField(rs, Field(box))));
        QString prompt;
        // The answer is ignored: the call is made for the text it rewrites, so a stored value that
        // fails does not stop the record from opening.
        ValidControl(prompt, Text1[box]);
    }
    Text1[0].selectAll();
}

// The caller must have started an add or edit on rs. Lists are saved by index: choosing Non stores
// 1, which GetFields and the Communes grid read back as Non.
void DCommuZ::PutFields(platform::db::Recordset rs) const
{
    for (int box = 0; box < 14; ++box)
        SetField(rs, Field(box), Text1[box].text());
    for (int i = 0; i < 3; ++i)
        SetField(rs, QString::fromLatin1(dcommuzCombos[i][1]), Combo1[i].currentIndex());
}

void DCommuZ::Ok()
{
    // Goes by box number, not by the order shown; the first refusal keeps the dialog open with
    // that box selected.
    for (int box = 0; box < 14; ++box) {
        QString prompt;
        if (!ValidControl(prompt, Text1[box])) {
            MsgSaisieIncorrecte(prompt);
            Text1[box].selectAll();
            Text1[box].setFocus();
            return;
        }
    }
    // Set before Hide, which ends the modal Show and lets the caller read it.
    retVal = 1;
    Hide();
}

bool DCommuZ::eventFilter(QObject* watched, QEvent* event)
{
    // Only text boxes are handled, and only while the dialog is visible, so focus lost once it is
    // hidden does not reach NavLostFocusText.
    if (event->type() == QEvent::FocusOut) {
        if (auto* box = qobject_cast<QLineEdit*>(watched); box != nullptr && isVisible())
            NavLostFocusText(*this, *box);
    }
    return Window::eventFilter(watched, event);
}

} // namespace kvb::farm
