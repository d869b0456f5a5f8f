#include "fees/ui/tariff/dremmodeval.h"

#include "core/records/tariff/tariffdocuments.h"
#include "platform/uiservices/dialogservice.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvb {

DRemModEval::DRemModEval()
    : Window(QStringLiteral("DRemModEval")),
      Label1(new QLabel(this)),
      PictContext(new QWidget(this)),
      Check1(new QCheckBox(RemModContextCaption(), PictContext)),
      Command1(new QPushButton(QStringLiteral("Fermer"), this))
{
    resize(640, 360);
    for (int i = 0; i <= 7; ++i)
        Label2.Add(i, new QLabel(this));
    Label2[0].setText(QStringLiteral("L'émolument pour une assiette de "));
    Label2[2].setText(QStringLiteral(" est de "));
    Label2[4].setText(QStringLiteral("Le montant total de la remise est de "));
    Label2[6].setText(QStringLiteral(", calculé comme suit :"));
    Label2[7].setText(QStringLiteral("<a href=\"#\">") + RemModContextLinkCaption().toHtmlEscaped() + QStringLiteral("</a>"));
    Label2[7].setParent(PictContext);
    Label2[7].setCursor(Qt::PointingHandCursor);
    connect(&Label2[7], &QLabel::linkActivated, this, [] { OpenTarifCommentairePdf(); });
    Label1->setWordWrap(true);
    Check1->setStyleSheet(QStringLiteral("QCheckBox { font-weight: bold; }"));
    connect(Check1, &QCheckBox::toggled, this, [this](bool ticked) { SetValue(ticked ? 2 : 1); });
    connect(Command1, &QPushButton::clicked, this, [this] { Unload(); });

    auto* layout = new QVBoxLayout(this);
    // Each label of a sentence starts where the previous one ends.
    for (const auto& [first, last] : {std::pair{0, 3}, std::pair{4, 6}}) {
        auto* sentence = new QHBoxLayout;
        sentence->setSpacing(0);
        for (int i = first; i <= last; ++i)
            sentence->addWidget(&Label2[i]);
        sentence->addStretch();
        layout->addLayout(sentence);
    }
    layout->addWidget(Label1);
    auto* context = new QVBoxLayout(PictContext);
    context->addWidget(Check1);
    context->addWidget(&Label2[7]);
    layout->addWidget(PictContext);
    layout->addStretch();
    layout->addWidget(Command1, 0, Qt::AlignRight);
}

void DRemModEval::init(const RemModEvaluation& evaluation)
{
    evaluation_ = evaluation;
    Label2[1].setText(evaluation_.BaseText());
    Label2[3].setText(evaluation_.EmolumentText());
    Check1->setChecked(false);
    SetValue(1);
}

void DRemModEval::SetValue(int index)
{
    evaluation_.SetValue(index);
    Label2[5].setText(evaluation_.ReductionText());
    Label1->setText(evaluation_.Detail());
    PictContext->setVisible(evaluation_.ContextShown());
    adjustSize();
}

void DRemModEval::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    if (!evaluation_.Warning().isEmpty())
        platform::ui::MsgBox(evaluation_.Warning(), platform::ui::vbInformation, Caption());
}

} // namespace kvb
