#include "fees/ui/note/articlepanelview.h"

#include "platform/uiservices/twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kvb {

ArticlePanelView::ArticlePanelView(QWidget* parent)
    : QFrame(parent)
    , T5_Title(new QLabel(this))
    , T5_LabelArt(new QLabel(this))
    , T5_LibDecret(new QLabel(this))
    , T5_TitleCalcul(new QLabel(this))
    , T5_Calcul(new QLabel(this))
    , T5_Serie(new QFrame(this))
    , T5_Line1(new QFrame(T5_Serie))
    , T5_HorsStatCSN(new QLabel(ArticlePanelHorsStatText(), this))
{
    setObjectName(QStringLiteral("T5_Picture"));
    setFrameShape(QFrame::Box);
    QFont bold = T5_Title->font();
    bold.setBold(true);
    T5_Title->setFont(bold);
    T5_LabelArt->setWordWrap(true);
    T5_Calcul->setWordWrap(true);
    T5_LibDecret->setAlignment(Qt::AlignRight);
    T5_Line1->setFrameShape(QFrame::HLine);

    auto* serie = new QGridLayout(T5_Serie);
    for (int i = 0; i < 6; ++i) {
        T5_Tranche[std::size_t(i)] = new QLabel(T5_Serie);
        T5_Taux[std::size_t(i)] = new QLabel(T5_Serie);
        const int row = i == 0 ? 0 : i + 1;
        serie->addWidget(T5_Tranche[std::size_t(i)], row, 0);
        serie->addWidget(T5_Taux[std::size_t(i)], row, 1);
    }
    serie->addWidget(T5_Line1, 1, 0, 1, 2);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* part : std::initializer_list<QWidget*>{T5_Title, T5_LabelArt, T5_TitleCalcul, T5_Calcul, T5_Serie,
                                                         T5_HorsStatCSN, T5_LibDecret})
        layout->addWidget(part);
    setMinimumHeight(platform::ui::TwipsToPixelsY(2400));
    Fill(ArticlePanel());
}

void ArticlePanelView::Fill(const ArticlePanel& panel)
{
    for (QLabel* part : {T5_Title, T5_TitleCalcul, T5_Calcul, T5_LabelArt})
        part->setVisible(panel.shown);
    T5_Title->setText(panel.title);
    T5_LabelArt->setText(panel.labelArt);
    T5_LibDecret->setText(panel.libDecret);
    T5_TitleCalcul->setText(panel.titleCalcul);
    T5_Calcul->setText(panel.calcul);
    T5_Serie->setVisible(panel.shown && panel.serieShown);
    for (std::size_t i = 0; i < panel.tranche.size(); ++i) {
        T5_Tranche[i]->setText(panel.tranche[i]);
        T5_Taux[i]->setText(panel.taux[i]);
    }
    T5_HorsStatCSN->setVisible(panel.shown && panel.horsStatCsn);
}

} // namespace kvb
