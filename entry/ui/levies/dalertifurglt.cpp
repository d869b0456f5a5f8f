#include "entry/ui/levies/dalertifurglt.h"

#include "core/ui/forms/windows/formlook.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kvb {

DAlertIFURglt::DAlertIFURglt(QWidget* parent) : platform::ui::Window(QStringLiteral("DAlertIFURglt"), parent)
{
    setWindowTitle(QStringLiteral("Options"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    layout->addWidget(Label1);
    const QStringList captions{QStringLiteral("Ce réglement a été fait, en ligne, sur le site des impôts ‘") + IfuTaxSite()
                                   + QStringLiteral("’ et sera comptabilisé au vu du relevé bancaire"),
                               QStringLiteral("Effectuer maintenant ce réglement par virement au service des impôts des "
                                              "entreprises (SIE) dont vous dépendez "),
                               QStringLiteral("Effectuer ce réglement par virement plus tard")};
    for (int i = 0; i < captions.size(); ++i) {
        Option1.Add(i, new QRadioButton(captions.at(i), this));
        layout->addWidget(&Option1[i]);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const QStringList buttonCaptions{QStringLiteral("Ok"), QStringLiteral("Annuler")};
    for (int i = 0; i < 2; ++i) {
        Command1.Add(i, new QPushButton(buttonCaptions.at(i), this));
        buttons->addWidget(&Command1[i]);
        connect(&Command1[i], &QPushButton::clicked, this, [this, i] {
            retVal = i;
            Hide();
        });
    }
    layout->addLayout(buttons);
}

void DAlertIFURglt::OnLoad()
{
    ApplyFormLook(*this);
}

void DAlertIFURglt::init(const QString& period, const QString& date)
{
    retVal = -1;
    setWindowTitle(QStringLiteral("Réglement de la déclaration 2777 du mois de ") + period);
    Label1->setText(QStringLiteral("Les prélèvements sur intérêts du mois de ") + period + QStringLiteral(" doivent être réglés avant le 15")
                    + date.mid(2));
}

int DAlertIFURglt::Chosen() const
{
    for (int i = 0; i < 3; ++i)
        if (Option1[i].isChecked())
            return i;
    return -1;
}

void DAlertIFURglt::QueryUnload(bool&, platform::ui::UnloadMode mode)
{
    if (mode == platform::ui::UnloadMode::ControlMenu)
        retVal = -1;
}

IfuPaymentChoice AskIfuPayment(const QString& period, const QString& date, bool transferPreselected)
{
    DAlertIFURglt dialog;
    dialog.Load();
    dialog.init(period, date);
    if (transferPreselected)
        dialog.Option1[1].setChecked(true);
    dialog.Show(platform::ui::ShowMode::Modal);
    const IfuPaymentChoice choice{dialog.retVal, dialog.Chosen()};
    dialog.Unload();
    return choice;
}

} // namespace kvb
