#include "entry/ui/levies/dparamfiscint.h"

#include "core/ui/forms/keyboard/formfocus.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/keyboard/navkeywiring.h"
#include "core/users/techintervention.h"
#include "entry/levies/levyparams.h"
#include "platform/uiservices/dialogservice.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kvb {

namespace {

const char* const dparamfiscintBankCaptions[] = {"IBAN", "BIC", "Titulaire", "Banque", "Agence"};
const char* const dparamfiscintBankTags[] = {"BQ_IBAN", "BQ_BIC", "BQ_BENEF", "", ""};

bool dparamfiscintRate(const QString& tag) { return tag.startsWith(QLatin1String("TAUX_")); }

} // namespace

DParamFiscInt::DParamFiscInt() : Window(QStringLiteral("DParamFiscInt")), wiring_(new NavKeyWiring(*this, this))
{
    SetCaption(QStringLiteral("Paramètres de calcul des prélèvements sur intérêts..."));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("Compte crédité"), addBox(Text2, 0, "", this));
    layout->addLayout(top);

    auto* compulsory = new QGroupBox(QStringLiteral("Prélèvement obligatoire"), this);
    auto* compulsoryForm = new QFormLayout(compulsory);
    compulsoryForm->addRow(QStringLiteral("Libellé de l'écriture"), addBox(Text2, 1, "", compulsory));
    compulsoryForm->addRow(QStringLiteral("Taux de prélèvement"), addBox(Text2, 2, "TAUX_OBLIG", compulsory));
    layout->addWidget(compulsory);

    auto* social = new QGroupBox(QStringLiteral("Prélèvements sociaux"), this);
    auto* socialGrid = new QGridLayout(social);
    socialGrid->addWidget(new QLabel(QStringLiteral("Libellé de l'écriture"), social), 0, 0);
    socialGrid->addWidget(addBox(Text2, 4, "", social), 0, 1);
    socialGrid->addWidget(new QLabel(QStringLiteral("Taux de prélèvement"), social), 1, 0);
    socialGrid->addWidget(addBox(Text2, 5, "TAUX_SOC", social), 1, 1);
    socialGrid->addWidget(new QLabel(QStringLiteral("Nature"), social), 2, 0);
    socialGrid->addWidget(new QLabel(QStringLiteral("Taux"), social), 2, 1);
    const std::pair<const char*, const char*> components[] = {
        {"Contribution Sociale Généralisée (CSG)", "TAUX_CSG"},
        {"Contribution au Rembousement de la Dette Sociale (CRDS)", "TAUX_CRDS"},
        {"Prélèvement social", "TAUX_PS"},
        {"Contributions additionnelles", "TAUX_CA"},
        {"Revenu de Solidarité Active (RSA)", "TAUX_RSA"}};
    for (int i = 0; i < 5; ++i) {
        socialGrid->addWidget(new QLabel(QString::fromUtf8(components[i].first), social), 3 + i, 0);
        socialGrid->addWidget(addBox(Text2, 6 + i, components[i].second, social), 3 + i, 1);
    }
    layout->addWidget(social);

    const std::pair<const char*, int> banks[] = {{"Coordonnées bancaires 'Recette des non-résidents''", 0},
                                                 {"Coordonnées bancaires 'SIE'", 20}};
    for (const auto& [caption, first] : banks) {
        auto* frame = new QGroupBox(QString::fromUtf8(caption), this);
        auto* form = new QFormLayout(frame);
        for (int i = 0; i < 5; ++i)
            form->addRow(QString::fromUtf8(dparamfiscintBankCaptions[i]), addBox(Text1, first + i, dparamfiscintBankTags[i], frame));
        layout->addWidget(frame);
    }

    auto* commands = new QHBoxLayout;
    commands->addStretch();
    for (int index : {0, 1}) {
        auto* button = new QPushButton(index == 0 ? QStringLiteral("Ok") : QStringLiteral("Annuler"), this);
        Command1.Add(index, button);
        commands->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    }
    layout->addLayout(commands);
}

QLineEdit* DParamFiscInt::addBox(platform::ui::ControlArray<QLineEdit>& array, int index, const char* tag, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setProperty("Tag", QString::fromLatin1(tag));
    box->installEventFilter(wiring_);
    if (&array == &Text2)
        box->installEventFilter(this);
    array.Add(index, box);
    return box;
}

void DParamFiscInt::OnLoad()
{
    ApplyFormLook(*this);
    const IfuParamValues values = LoadIfuParams();
    Text2[0].setText(values.account);
    Text2[1].setText(values.label1);
    Text2[2].setText(values.rate1);
    Text2[4].setText(values.label2);
    Text2[5].setText(values.rate2);
    for (int i = 0; i < 5; ++i) {
        Text2[6 + i].setText(values.components[i]);
        Text1[i].setText(values.nonResidentBank[i]);
        Text1[20 + i].setText(values.sieBank[i]);
    }
}

bool DParamFiscInt::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && focusIBAN) {
        SelectAllText(Text1[20]);
        SetFocusIfActive(Text1[20]);
        focusIBAN = false;
    }
    return Window::event(event);
}

bool DParamFiscInt::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            NavLostFocusText(*this, *box);
    }
    return Window::eventFilter(watched, event);
}

void DParamFiscInt::recomputeSocialTotal()
{
    std::array<QString, 5> components;
    for (int i = 0; i < 5; ++i)
        components[i] = Text2[6 + i].text();
    Text2[5].setText(IfuSocialTotal(components));
}

bool DParamFiscInt::ValidControl(QString& prompt, QWidget& control)
{
    auto* box = qobject_cast<QLineEdit*>(&control);
    if (box == nullptr)
        return true;
    const QString tag = box->property("Tag").toString().toUpper();
    if (dparamfiscintRate(tag)) {
        QString text = box->text();
        const bool valid = ValidIfuRate(text);
        if (valid)
            box->setText(text);
        recomputeSocialTotal();
        return valid;
    }
    if (tag == QLatin1String("BQ_IBAN")) {
        prompt = CheckIfuIban(box->text(), IsTechMode());
        return prompt.isEmpty();
    }
    return true;
}

void DParamFiscInt::Command1_Click(int index)
{
    if (index != 0) {
        Unload();
        return;
    }
    // A refused rate or IBAN keeps the focus and nothing is saved.
    std::vector<QLineEdit*> boxes;
    for (int i : {2, 5, 6, 7, 8, 9, 10})
        boxes.push_back(&Text2[i]);
    for (int i : {0, 20})
        boxes.push_back(&Text1[i]);
    for (QLineEdit* box : boxes) {
        QString prompt;
        if (ValidControl(prompt, *box))
            continue;
        if (!prompt.isEmpty())
            platform::ui::MsgBox(prompt, platform::ui::vbExclamation, QStringLiteral("Attention"));
        box->setFocus();
        box->selectAll();
        return;
    }
    IfuParamValues values;
    values.account = Text2[0].text();
    values.label1 = Text2[1].text();
    values.rate1 = Text2[2].text();
    values.label2 = Text2[4].text();
    values.rate2 = Text2[5].text();
    for (int i = 0; i < 5; ++i) {
        values.components[i] = Text2[6 + i].text();
        values.nonResidentBank[i] = Text1[i].text();
        values.sieBank[i] = Text1[20 + i].text();
    }
    SaveIfuParams(values);
    Unload();
}

} // namespace kvb
