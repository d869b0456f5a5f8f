// The party window's places: the postcode boxes completed through the postcode dialog and the
// commune of birth chosen in the birth-commune dialog.
#include "accounts/ui/parties/finterv.h"

#include "accounts/ui/controls/postcodepair.h"
#include "core/ui/dcommunaiss.h"

#include <QFormLayout>

namespace kvb {

void FInterv::wirePlaces()
{
    const auto pair = [this](const char* postcode, const char* locality) {
        auto* made = new PostcodePair(*Box(QString::fromLatin1(postcode)), *Box(QString::fromLatin1(locality)), this);
        postcodePairs_.push_back(made);
        return made;
    };
    // The address is looked up for a plain party; a beneficiary's comes from its residence.
    pair("CP", "LOC")->active = [this] { return isVisible() && !loading_ && !form_.beneficiary; };
    PostcodePair* residence = pair("IFU_CP", "IFU_LOC");
    residence->active = [this] {
        return isVisible() && !loading_ && formFromControls().value(QStringLiteral("IFU_PAYS")) == QLatin1String("FRANCE");
    };
    residence->chosen = [this](const QString& postcode, const QString& locality) {
        Box(QStringLiteral("CP"))->setText(postcode);
        Box(QStringLiteral("LOC"))->setText(locality);
    };
    pair("BQ_CP", "BQ_LOC")->active = [this] { return isVisible() && !loading_; };

    connect(CommandCommuNaiss, &QPushButton::clicked, this, &FInterv::CommandCommuNaiss_Click);
    connect(Box(QStringLiteral("IFU_NAISS_COMMUNE")), &QLineEdit::editingFinished, this, [this] { checkBirthCommune(); });
    // A commune typed by hand has no known code until it is looked up again.
    connect(Box(QStringLiteral("IFU_NAISS_COMMUNE")), &QLineEdit::textEdited, this,
            [this] { SetCodeInseeCommuNaiss(QString()); });
}

void FInterv::CommandCommuNaiss_Click()
{
    QLineEdit& department = *Box(QStringLiteral("IFU_NAISS_DPT"));
    QLineEdit& commune = *Box(QStringLiteral("IFU_NAISS_COMMUNE"));
    DCommuNaiss dialog;
    dialog.Load();
    dialog.Text1[0]->setText(department.text());
    dialog.Text1[1]->setText(commune.text());
    dialog.retVal = 0;
    dialog.Search();
    dialog.Show(platform::ui::ShowMode::Modal);
    const bool chosen = dialog.retVal != 0;
    if (chosen) {
        department.setText(dialog.yDEP);
        commune.setText(dialog.yLOC);
        SetCodeInseeCommuNaiss(dialog.yCODEINSEE);
    }
    dialog.Unload();
    if (chosen)
        ValidAll();
}

void FInterv::checkBirthCommune()
{
    if (loading_)
        return;
    PartyForm form = formFromControls();
    CheckPartyField(form, QStringLiteral("IFU_NAISS_COMMUNE"));
    if (form.inseeCommune == form_.inseeCommune)
        return;
    Box(QStringLiteral("IFU_NAISS_DPT"))->setText(form.value(QStringLiteral("IFU_NAISS_DPT")));
    Box(QStringLiteral("IFU_NAISS_COMMUNE"))->setText(form.value(QStringLiteral("IFU_NAISS_COMMUNE")));
    SetCodeInseeCommuNaiss(form.inseeCommune);
    ValidAll();
}

void FInterv::SetCodeInseeCommuNaiss(const QString& code)
{
    form_.inseeCommune = code;
    QLineEdit& commune = *Box(QStringLiteral("IFU_NAISS_COMMUNE"));
    auto* form = static_cast<QFormLayout*>(Picture2->layout());
    QWidget* label = form->labelForField(commune.parentWidget());
    const QString tip = code.isEmpty() ? QString() : QStringLiteral("Code INSEE : ") + code;
    const QString colour = code.isEmpty() ? QStringLiteral("color: red;") : QString();
    for (QWidget* control : {static_cast<QWidget*>(&commune), label}) {
        if (control == nullptr)
            continue;
        control->setToolTip(tip);
        control->setStyleSheet(colour);
    }
}

} // namespace kvb
