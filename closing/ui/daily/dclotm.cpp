#include "closing/ui/daily/dclotm.h"

#include "closing/monthend/monthendrun.h"
#include "core/records/prefs/prefs.h"
#include "declarations/ui/profession/fformulcsn.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/users/accessrights.h"
#include "platform/uiservices/dialogservice.h"
#include "reports/ledger/balanceprint.h"
#include "reports/ui/reportentries.h"
#include "schema/diagnostic/filediagnostic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvb {

namespace {

// The mandatory documents, in the order of their frame; each box has its caption in a label.
const int dclotmMandatory[] = {monthenddoc::GeneralLedger, monthenddoc::GeneralBalance, monthenddoc::ClassBalances,
                               monthenddoc::ConjunctureForm, monthenddoc::Dashboard};

} // namespace

DClotM::DClotM()
    : Window(QStringLiteral("DClotM")), Check2(new QCheckBox(QStringLiteral("Un compte par page"), this)),
      Combo1(new QComboBox(this))
{
    SetCaption(QStringLiteral("Editions mensuelles"));
    auto* layout = new QVBoxLayout(this);

    auto* mandatory = new QGroupBox(QStringLiteral("Editions obligatoires"), this);
    auto* mandatoryGrid = new QGridLayout(mandatory);
    int row = 0;
    for (const int index : dclotmMandatory) {
        auto* box = new QCheckBox(mandatory);
        box->setObjectName(QStringLiteral("Check1_%1").arg(index));
        Check1.Add(index, box);
        auto* label = new QLabel(MonthEndDocumentLabel(index), mandatory);
        label->setObjectName(QStringLiteral("Label1_%1").arg(index));
        label->setBuddy(box);
        Label1.Add(index, label);
        mandatoryGrid->addWidget(box, row, 0);
        mandatoryGrid->addWidget(label, row, 1);
        if (index == monthenddoc::GeneralLedger)
            mandatoryGrid->addWidget(Check2, row, 2);
        ++row;
    }
    Check2->setObjectName(QStringLiteral("Check2"));
    auto* month = new QHBoxLayout;
    month->addWidget(new QLabel(QStringLiteral("Mois"), mandatory));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    month->addWidget(Combo1);
    month->addStretch();
    mandatoryGrid->addLayout(month, row, 0, 1, 3);
    layout->addWidget(mandatory);

    auto* optional = new QGroupBox(QStringLiteral("Editions facultatives"), this);
    auto* optionalLayout = new QVBoxLayout(optional);
    for (int index = monthenddoc::IncomeStatement; index <= monthenddoc::VatAid; ++index) {
        auto* box = new QCheckBox(MonthEndDocumentLabel(index), optional);
        box->setObjectName(QStringLiteral("Check1_%1").arg(index));
        Check1.Add(index, box);
        optionalLayout->addWidget(box);
    }
    layout->addWidget(optional);

    auto* diagnostic = new QGroupBox(QStringLiteral("Diagnostic des fichiers"), this);
    auto* diagnosticLayout = new QHBoxLayout(diagnostic);
    auto* notice = new QLabel(QStringLiteral("Avant de procéder aux éditions mensuelles, il y a lieu d'éffectuer un "
                                             "diagnostic afin de s'assurer que les données comptables sont intègres."),
                              diagnostic);
    notice->setWordWrap(true);
    diagnosticLayout->addWidget(notice, 1);
    Command2 = new QPushButton(QStringLiteral("Diagnostic"), diagnostic);
    Command2->setObjectName(QStringLiteral("Command2"));
    diagnosticLayout->addWidget(Command2);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    layout->addWidget(diagnostic);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const std::pair<int, const char*> captions[] = {{0, "Ok"}, {1, "Annuler"}};
    for (const auto& [index, caption] : captions) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(index));
        Command1.Add(index, button);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index = index] { Command1_Click(index); });
    }
    layout->addLayout(buttons);
}

void DClotM::OnLoad()
{
    ApplyFormLook(*this);
    res = QStringLiteral("1");
    Combo1->clear();
    Combo1->addItems(MonthEndMonths(QDate::fromString(ReadPref(Pref::DateComptable), QStringLiteral("dd/MM/yyyy"))));
    Combo1->setCurrentIndex(Combo1->count() - 1);
    const MonthEndChoices choices = ReadMonthEndChoices();
    for (const int index : Check1.Indices()) {
        Check1[index].setChecked(choices.documents[size_t(index)]);
        Check1[index].setEnabled(MonthEndDocumentOffered(index));
    }
    Check2->setChecked(choices.onePerPage);
    // The three mandatory documents are always printed.
    for (const int index : {monthenddoc::GeneralLedger, monthenddoc::GeneralBalance, monthenddoc::ClassBalances})
        Check1[index].setEnabled(false);
    // The conjuncture form and the dashboard are no longer offered; the charges and products
    // statistics keep their saved state unseen.
    for (const int index : {monthenddoc::ConjunctureForm, monthenddoc::Dashboard}) {
        Check1[index].hide();
        Label1[index].hide();
    }
    Check1[monthenddoc::ChargesProducts].hide();
}

MonthEndChoices DClotM::Choices() const
{
    MonthEndChoices choices;
    for (const int index : Check1.Indices())
        choices.documents[size_t(index)] = Check1[index].isChecked();
    choices.onePerPage = Check2->isChecked();
    choices.month = Combo1->currentIndex();
    return choices;
}

void DClotM::Command1_Click(int index)
{
    if (index == 0 && Combo1->currentIndex() == Combo1->count() - 1
        && platform::ui::MsgBox(QStringLiteral("Etes-vous sûr d'avoir bien comptabilisé toutes les écritures du mois "
                                               "(paie, écriture modèles...) ?"),
                                platform::ui::vbYesNo | platform::ui::vbQuestion | platform::ui::vbDefaultButton2, Caption())
               != platform::ui::vbYes)
        index = 1;
    SaveMonthEndChoices(Choices());
    res = QString::number(index);
    Hide();
}

void DClotM::Command2_Click()
{
    Hide();
    res = QStringLiteral("1");
    DiagnosticFichiers(false);
}

void DClotM::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    if (mode == platform::ui::UnloadMode::ControlMenu) {
        cancel = true;
        res = QStringLiteral("1");
        Hide();
    }
}

void RunMonthEndEntry(const QString& caption)
{
    if (!VerifDroitAcces(accessfn::ComptesGeneraux))
        return;
    DClotM dialog;
    dialog.Load();
    dialog.Show(platform::ui::ShowMode::Modal);
    if (dialog.res == QLatin1String("0")) {
        const MonthEndReports reports{.ledger =
                                          [](int month, bool onePerPage) {
                                              int type = 1;
                                              return PrintGrandLivre(type, false, 1, month, onePerPage);
                                          },
                                      .balance =
                                          [](int accountType, int month) {
                                              int type = accountType;
                                              return PrintBalance(balancekind::Balance, type, false, accountType, month);
                                          }};
        const MonthEndChoices choices = dialog.Choices();
        RunMonthEndPrints(choices, caption, reports);
        // The conjuncture form follows the prints, on the month chosen here. Its box is hidden
        // and never checked any more, so the form no longer comes up in practice.
        if (choices.documents[size_t(monthenddoc::ConjunctureForm)]) {
            FFormulCSN form;
            form.Load();
            form.SelectMonth(dialog.Combo1->currentIndex());
            form.Show(platform::ui::ShowMode::Modal);
            form.Unload();
        }
    }
    dialog.Unload();
}

} // namespace kvb
