#include "declarations/ui/vat/fdecltim.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/ui/forms/controls/controlprops.h"
#include "declarations/vat/declrows.h"
#include "declarations/vat/registrationstats.h"
#include "declarations/vat/taxformprint.h"
#include "declarations/vat/taxformtexts.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace kvb::declarations {

namespace {

constexpr int fdecltimPenalties = 21;

// One line of the form: its caption, the reduced column's box and the normal column's (-1: none).
const struct {
    const char* caption;
    int reduced;
    const char* reducedTag;
    int normal;
    const char* normalTag;
    int length;
} fdecltimLines[] = {
    {"Nombre d'actes donnant lieu à paiement sur états et portés au répertoire (inventaires exclus)", 13, "91", 0, "1", 4},
    {"Nombre de vacations d'inventaire", -1, "", 1, "2", 4},
    {"Nombre de certificats de propriété", -1, "", 2, "3", 4},
    {"Nombre de testaments et de codicilles afférents à des mois antérieurs", -1, "", 3, "4", 4},
    {"Nombre de donations entre époux afférentes à des mois antérieurs", -1, "", 4, "5", 4},
    {"Promesses unilatérales de ventes", 14, "955", 19, "55", 4},
    {"Autres actes donnant lieu à paiement sur états", 18, "92", 5, "6", 4},
    {"Nombre total de droits fixes exigibles", 7, "7;=T91+T92+T955", 10, "10;=T1+T2+T3+T4+T5+T55+T6", 0},
    {"Montant du droit fixe", 8, "8", 11, "11", 0},
    {"Sous-total : montant des droits d'enregistrement exigibles", 9, "9;=T7*T8", 12, "12;=T10*T11", 0},
    {"Total des droits d'enregistrement exigibles", -1, "", 20, "15;=T9+T12", 0},
    {"Pénalités", -1, "", 21, "20", 0},
    {"TOTAL A PAYER", -1, "", 15, "15;=T9+T12+T20", 0},
};

QString fdecltimAccountingDate()
{
    return ReadPref(Pref::DateComptable);
}

} // namespace

FDeclTIM::FDeclTIM(QWidget* parent) : DeclFormWindow(QStringLiteral("FDeclTIM"), QStringLiteral("DECLTIM"), 21, parent)
{
    setWindowTitle(QStringLiteral("Paiements sur états"));
    auto* layout = new QVBoxLayout(this);
    auto* strip = new QHBoxLayout;
    strip->addWidget(new QLabel(QStringLiteral("Mois"), this));
    strip->addWidget(ComboMois);
    strip->addStretch();
    strip->addWidget(&Command1[0]);
    strip->addWidget(&Command1[1]);
    layout->addLayout(strip);
    auto* title = new QLabel(QStringLiteral("DROITS FIXES D'ENREGISTREMENT EXIGIBLES SUR LES ACTES DISPENSÉS DE LA FORMALITÉ"), this);
    title->setWordWrap(true);
    layout->addWidget(title);
    auto* form = new QFormLayout;
    auto* heads = new QHBoxLayout;
    heads->addWidget(new QLabel(QStringLiteral("Tarif réduit"), this));
    heads->addWidget(new QLabel(QStringLiteral("Tarif normal"), this));
    form->addRow(QString(), heads);
    for (const auto& line : fdecltimLines) {
        auto* row = new QHBoxLayout;
        if (line.reduced >= 0)
            row->addWidget(makeBox(line.reduced, QString::fromLatin1(line.reducedTag), Qt::AlignRight, line.length));
        else
            row->addStretch();
        row->addWidget(makeBox(line.normal, QString::fromLatin1(line.normalTag), Qt::AlignRight, line.length));
        // One line per caption: a wrapped label in the form's label column is given too little height and loses its end.
        form->addRow(QString::fromUtf8(line.caption), row);
    }
    addBox(*form, 16, QStringLiteral("17"), QStringLiteral("A"), Qt::AlignLeft, 40);
    addBox(*form, 17, QStringLiteral("18"), QStringLiteral("Le"), Qt::AlignLeft, 10);
    auto* payment = new QComboBox(this);
    payment->setObjectName(QStringLiteral("Combo1(0)"));
    Combo1.Add(0, payment);
    form->addRow(new QLabel(QStringLiteral("Mode de paiement"), this), payment);
    addSaved(*payment, QStringLiteral("MODE"));
    addSaved(*ComboMois, QStringLiteral("MOIS"));
    layout->addLayout(form);
    resize(700, 600);
}

void FDeclTIM::init()
{
    setWindowTitle(QStringLiteral("Paiements sur états"));
    fillMonths();
    Combo1[0].clear();
    Combo1[0].addItems({QStringLiteral("Chèque"), QStringLiteral("Virement"), QStringLiteral("Carte bancaire"), QStringLiteral("Numéraire")});
    DeclLoad();
    gFocus = true;
}

void FDeclTIM::MaintainCalcul()
{
    DeclTextBoxes boxes = textBoxes();
    ComputeTimBoxes(boxes, TaxFormDuty(QStringLiteral("TIM"), ChosenMonth(), fdecltimAccountingDate()));
    setTextBoxes(boxes);
}

void FDeclTIM::DeclInit()
{
    const QString accounting = fdecltimAccountingDate();
    const double enr = TaxFormDuty(QStringLiteral("ENR"), ChosenMonth(), accounting);
    const double en2 = TaxFormDuty(QStringLiteral("EN2"), ChosenMonth(), accounting);
    Text1[11].setText(FormatNum(enr, AmountFormat()));
    Text1[8].setText(FormatNum(en2, AmountFormat()));
    MaintainCalcul();
    RegistrationStatResults() = {};
    Text1[17].setText(accounting);
    const QString place = ReadPref(Pref(68));
    Text1[16].setText(place.isEmpty() ? ReadPref(Pref(13)) : place);
    OpenPrintJob(QString());
    const bool done = PrintStatEnregistrement(ChosenMonth(), false);
    ClosePrintJob();
    if (done) {
        // A month without duties leaves its counts empty.
        const RegistrationStats& totals = RegistrationStatResults();
        if (enr > 0 && totals.normalTotal != 0)
            Text1[0].setText(DutyCount(totals.normalTotal, enr));
        if (en2 > 0 && totals.reducedTotal != 0)
            Text1[13].setText(DutyCount(totals.reducedTotal, en2));
    }
    const QString mode = ReadPref(Pref(214));
    const int index = int(platform::Val(mode));
    if (!mode.isEmpty() && index >= 0 && index < Combo1[0].count())
        Combo1[0].setCurrentIndex(index);
    MaintainCalcul();
}

bool FDeclTIM::ValidControl(QString& prompt, QWidget& control)
{
    prompt.clear();
    if (auto* box = qobject_cast<QLineEdit*>(&control)) {
        QString text = box->text().trimmed();
        if (&control == &Text1[fdecltimPenalties])
            text = FormatNum(ParseMt(text), AmountFormat(), true);
        if (text != box->text())
            box->setText(text);
        MaintainCalcul();
    }
    return true;
}

void FDeclTIM::Imprimer()
{
    if (TaxFormPage(QStringLiteral("2646-2018.GIF")).isEmpty())
        return;
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(windowTitle(), answer))
        return;
    platform::ui::Hourglass hourglass;
    Tim2646PrintData data;
    for (int i = 0; i <= 21; ++i)
        if (QLineEdit* box = Text1.Find(i))
            data.boxes.insert(i, box->text());
    data.month = ChosenMonth();
    data.accountingDate = fdecltimAccountingDate();
    data.paymentMode = Combo1[0].currentIndex();
    OpenPrintJob(windowTitle());
    DrawTim2646Page(data);
    ClosePrintJob();
    DispatchPrintJob(answer);
}

void FDeclTIM::Unloaded()
{
    WritePref(Pref(214), QString::number(Combo1[0].currentIndex()));
}

FDeclTIM* OpenFDeclTIM(QMdiArea* area)
{
    if (FDeclTIM* open = platform::ui::FindForm<FDeclTIM>()) {
        open->Show();
        open->raise();
        return open;
    }
    auto* window = new FDeclTIM;
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (area != nullptr) {
        QMdiSubWindow* sub = area->addSubWindow(window);
        sub->move(0, 0);
        sub->resize(sub->sizeHint().width(), area->height());
    }
    window->Load();
    window->init();
    window->Show();
    window->raise();
    return window;
}

} // namespace kvb::declarations
