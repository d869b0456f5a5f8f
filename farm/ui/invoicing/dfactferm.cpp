#include "farm/ui/invoicing/dfactferm.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "farm/invoicing/farminvoicingfields.h"
#include "platform/db/values/daoconstants.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/conversions.h"

#include <QEvent>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kvb::farm {

using namespace platform::ui;

DFactFerm::DFactFerm()
    : Window(QStringLiteral("DFactFerm")), Label1(new QLabel(QStringLiteral("Période de facturation (MM/AAAA)"), this)),
      Text1(new QLineEdit(this)), Label3(new QLabel(QStringLiteral("Facturer uniquement le département n°"), this)),
      Text2(new QLineEdit(this)),
      Check1(new QCheckBox(QStringLiteral("Convertir en monnaie les baux en denrées, en utilisant les derniers cours introduits"), this)),
      Check2(new QCheckBox(QStringLiteral("Regrouper les baux par locataire"), this))
{
    SetCaption(QStringLiteral("Facturation"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMaxLength(2);
    const char* const kinds[] = {"Facture seule", "Facture avec détail des taxes foncières"};
    const char* const orders[] = {"Impression par ordre alphabétique des locataires",
                                  "Impression par ordre alphabétique des propriétaires"};
    auto* frame = new QGroupBox(QStringLiteral("Facturation des fermages"), this);
    auto* fields = new QGridLayout(frame);
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(Text1, 0, 1);
    fields->addWidget(Label3, 1, 0);
    fields->addWidget(Text2, 1, 1);
    fields->addWidget(Check1, 2, 0, 1, 2);
    auto* kindGroup = new QWidget(frame);
    auto* kindLayout = new QVBoxLayout(kindGroup);
    auto* orderGroup = new QWidget(frame);
    auto* orderLayout = new QVBoxLayout(orderGroup);
    for (int i = 0; i < 2; ++i) {
        auto* kind = new QRadioButton(QString::fromUtf8(kinds[i]), kindGroup);
        Option1.Add(i, kind);
        kindLayout->addWidget(kind);
        // A chosen option leaves the tab order, as its pair's first one does.
        connect(kind, &QRadioButton::clicked, this, [kind] { kind->setFocusPolicy(Qt::ClickFocus); });
        auto* order = new QRadioButton(QString::fromUtf8(orders[i]), orderGroup);
        Option2.Add(i, order);
        orderLayout->addWidget(order);
    }
    Option1[0].setChecked(true);
    Option2[0].setChecked(true);
    Option1[0].setFocusPolicy(Qt::ClickFocus);
    Option2[0].setFocusPolicy(Qt::ClickFocus);
    fields->addWidget(kindGroup, 3, 0, 1, 2);
    fields->addWidget(orderGroup, 4, 0, 1, 2);
    fields->addWidget(Check2, 5, 0, 1, 2);
    auto* note = new QHBoxLayout;
    Label2.Add(1, new QLabel(QStringLiteral("Note :"), this));
    Label2.Add(0, new QLabel(QStringLiteral("La dernière révision des revenus cadastraux, servant de base au calcul des taxes foncières "
                                            "date de "),
                             this));
    Label2[0].setWordWrap(true);
    note->addWidget(&Label2[1]);
    note->addWidget(&Label2[0], 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(i == 0 ? QStringLiteral("Ok") : QStringLiteral("Annuler"), this);
        Command1.Add(i, button);
        buttons->addWidget(button);
    }
    connect(&Command1[0], &QPushButton::clicked, this, [this] { Ok(); });
    connect(&Command1[1], &QPushButton::clicked, this, [this] { Annuler(); });
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(note);
    layout->addLayout(buttons);
    setTabOrder(Text1, Text2);
}

void DFactFerm::OnLoad()
{
    byDay_ = platform::Val(ReadPref(Pref(181))) == 1;
    Label2[0].setText(Label2[0].text() + ReadPref(Pref(135)) + QStringLiteral("."));
    const QString last = ReadPref(Pref(112));
    if (byDay_) {
        Label1->setText(QStringLiteral("Jour de facturation (JJ/MM/AAAA)"));
        Text1->setFixedWidth(TwipsToPixelsX(975));
        Text1->setText(last);
    } else {
        Text1->setText(last.right(7));
    }
    Text1->selectAll();
    Text1->setFocus();
}

bool DFactFerm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == Text1)
            Text1_LostFocus();
        else if (watched == Text2)
            Text2_LostFocus();
    }
    return Window::eventFilter(watched, event);
}

void DFactFerm::Text1_LostFocus()
{
    Text1->setText(FarmPeriodFieldText(Text1->text(), byDay_));
}

void DFactFerm::Text2_LostFocus()
{
    Text2->setText(FarmDepartmentFieldText(Text2->text()));
}

void DFactFerm::Ok()
{
    Text2_LostFocus();
    const QString dep = Text2->text();
    if (!dep.isEmpty()) {
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM DEPARTEMENT WHERE NODEP=?"),
                                                            platform::db::dbOpenSnapshot, {dep});
        const bool found = !rs.Eof();
        rs.Close();
        if (!found) {
            MsgBox(QStringLiteral("Ce département n'existe pas !"), vbInformation, Caption());
            Text2->selectAll();
            Text2->setFocus();
            return;
        }
        if (MsgBox(QStringLiteral("Voulez-vous vraiment limiter la facturation aux baux du département n°") + dep
                       + QStringLiteral(" ?\r(les autres départements éventuels pourront être facturés ultérieurement.)"),
                   vbYesNo | vbDefaultButton2 | vbQuestion, Caption())
            != vbYes)
            return;
    }
    if (FarmPeriodFieldValid(Text1->text(), byDay_)) {
        Text1->setText(FarmPeriodFieldText(Text1->text(), byDay_));
        Hide();
        return;
    }
    Text1->selectAll();
    Text1->setFocus();
}

void DFactFerm::Annuler()
{
    Text1->clear();
    Hide();
}

} // namespace kvb::farm
