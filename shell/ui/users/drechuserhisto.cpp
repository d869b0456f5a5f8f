#include "shell/ui/users/drechuserhisto.h"

#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/keyboard/typedfields.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/twips.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "shell/ui/login/userwinplace.h"
#include "shell/ui/users/userhistogridmodel.h"
#include "shell/users/userhistoprint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace kvb {

namespace {

constexpr int drechuserhistoUser = 1;
constexpr int drechuserhistoDates = 2;
// The date criterion's top in twips, and where it moves when the user criterion is hidden.
constexpr int drechuserhistoDatesTop = 1020;
constexpr int drechuserhistoUserTop = 660;

} // namespace

DRechUserHisto::DRechUserHisto()
    : Window(QStringLiteral("DRechUserHisto"))
    , Combo1(nullptr)
    , SSDBGrid1(nullptr)
    , SSDBGrid1Caption(nullptr)
    , model_(new UserHistoGridModel(this))
    , dateUntil_(nullptr)
{
    setFixedSize(platform::ui::TwipsToPixelsX(12300), platform::ui::TwipsToPixelsY(8400));
    auto* frame = new QGroupBox(QStringLiteral("Critères de recherche"), this);
    PlaceInTwips(*frame, 120, 60, 8400, 1500);
    const char* const captions[] = {"Type d'opération", "Utilisateur", "Date - A partir du"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(captions[i]), frame);
        PlaceInTwips(*box, 120, 300 + i * 360, 2000, 300);
        Check1.Add(i, box);
        connect(box, &QCheckBox::toggled, this, [this, i] { Check1_Click(i); });
    }
    Combo1 = new QComboBox(frame);
    PlaceInTwips(*Combo1, 2200, 270, 3000, 315);
    for (int i = 0; i < 3; ++i) {
        auto* field = new QLineEdit(frame);
        Text1.Add(i, field);
        UpperCaseTyping(*field);
    }
    Text1[0].setMaxLength(3);
    PlaceInTwips(Text1[0], 2200, drechuserhistoUserTop - 30, 800, 315);
    PlaceInTwips(Text1[1], 2200, drechuserhistoDatesTop - 30, 1200, 315);
    dateUntil_ = new QLabel(QStringLiteral("Jusqu'au"), frame);
    PlaceInTwips(*dateUntil_, 3600, drechuserhistoDatesTop, 900, 300);
    PlaceInTwips(Text1[2], 4560, drechuserhistoDatesTop - 30, 1200, 315);
    for (int i : {1, 2}) {
        connect(&Text1[i], &QLineEdit::editingFinished, this, [this, i] {
            QString message;
            ValidControl(i, message);
        });
    }

    const char* const buttons[] = {"Chercher", "Fermer", "Imprimer"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(buttons[i]), this);
        PlaceInTwips(*button, 8760 + (i == 1 ? 2 : i == 2 ? 1 : 0) * 1140, 600, 1080, 375);
        Command1.Add(i, button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    SSDBGrid1Caption = new QLabel(this);
    SSDBGrid1Caption->setAlignment(Qt::AlignCenter);
    PlaceInTwips(*SSDBGrid1Caption, 120, 1620, 12000, 300);
    SSDBGrid1 = new QTableView(this);
    PlaceInTwips(*SSDBGrid1, 120, 1920, 12000, 6360);
    SSDBGrid1->setModel(model_);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->verticalHeader()->hide();
    const int widths[] = {1800, 800, 2100, 7000};
    for (int column = 0; column < 4; ++column)
        platform::ui::SetColumnWidthToFit(*SSDBGrid1, column, platform::ui::TwipsToPixelsX(widths[column]));
    SSDBGrid1->horizontalHeader()->setStretchLastSection(true);
}

void DRechUserHisto::init(int mode)
{
    ApplyFormLook(*this);
    mode_ = mode;
    setWindowTitle(UserHistoCaption(mode));
    const bool journal = mode == userhistomode::Journal;
    Check1[drechuserhistoUser].setVisible(!journal);
    Text1[0].setVisible(!journal);
    const int datesTop = journal ? drechuserhistoUserTop : drechuserhistoDatesTop;
    Check1[drechuserhistoDates].move(Check1[drechuserhistoDates].x(), platform::ui::TwipsToPixelsY(datesTop));
    for (QWidget* field : std::initializer_list<QWidget*>{&Text1[1], &Text1[2]})
        field->move(field->x(), platform::ui::TwipsToPixelsY(datesTop - 30));
    dateUntil_->move(dateUntil_->x(), platform::ui::TwipsToPixelsY(datesTop));

    Combo1->clear();
    Combo1->addItem(QStringLiteral("Tous"), 0);
    for (int kind : UserHistoKinds(mode))
        Combo1->addItem(UserHistoKindLabel(kind), kind);
    Combo1->setCurrentIndex(0);
    for (int i = 0; i < 3; ++i)
        Check1_Click(i);
    UserHistoCriteria everything;
    everything.mode = mode;
    show(ReadUserHisto(BuildUserHistoQuery(everything)));
}

void DRechUserHisto::Check1_Click(int index)
{
    const bool on = Check1[index].isChecked();
    QList<QWidget*> fields;
    if (index == 0)
        fields << Combo1;
    else if (index == drechuserhistoUser)
        fields << &Text1[0];
    else
        fields << &Text1[1] << &Text1[2];
    for (QWidget* field : fields) {
        field->setEnabled(on);
        if (!on) {
            if (auto* text = qobject_cast<QLineEdit*>(field))
                text->clear();
        }
    }
    if (on)
        fields.first()->setFocus();
    else if (index == 0)
        Combo1->setCurrentIndex(0);
}

bool DRechUserHisto::ValidControl(int index, QString& message)
{
    message.clear();
    if (index == 1 || index == 2) {
        EmptyUnlessDateInExercice(Text1[index]);
    }
    return true;
}

UserHistoCriteria DRechUserHisto::criteria() const
{
    UserHistoCriteria asked;
    asked.mode = mode_;
    if (Check1[0].isChecked())
        asked.kind = Combo1->currentData().toInt();
    if (Check1[drechuserhistoUser].isChecked())
        asked.user = Text1[0].text();
    if (Check1[drechuserhistoDates].isChecked()) {
        asked.from = Text1[1].text();
        asked.to = Text1[2].text();
    }
    return asked;
}

void DRechUserHisto::show(const QList<UserHistoRow>& rows)
{
    rows_ = rows;
    model_->setRows(&rows_);
    SSDBGrid1Caption->setText(UserHistoResultCaption(int(rows_.size())));
    if (!rows_.isEmpty())
        SSDBGrid1->selectRow(0);
}

void DRechUserHisto::Command1_Click(int index)
{
    switch (index) {
    case 0: {
        const platform::ui::Hourglass busy;
        SSDBGrid1->setUpdatesEnabled(false);
        show(ReadUserHisto(BuildUserHistoQuery(criteria())));
        SSDBGrid1->setUpdatesEnabled(true);
        break;
    }
    case 1:
        Unload();
        break;
    case 2:
        Command1_Click(0);
        Impr();
        break;
    default:
        break;
    }
}

void DRechUserHisto::Impr()
{
    const UserHistoPrintHead head{windowTitle().toUpper(), SSDBGrid1Caption->text().toUpper(), Combo1->currentText(),
                                  Text1[0].text(),         Text1[1].text(),                   Text1[2].text()};
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(head.title, answer))
        return;
    PrintUserHisto(head, rows_);
    DispatchPrintJob(answer);
}

} // namespace kvb
