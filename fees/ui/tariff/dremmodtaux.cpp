#include "fees/ui/tariff/dremmodtaux.h"

#include "core/ui/forms/controls/saisieincorrecte.h"
#include "fees/tariff/articlesearch.h"
#include "fees/ui/tariff/dfindart444.h"
#include "fees/ui/tariff/dremmodeval.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/dialogservice.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kvb {

namespace {

using Box = RemModEditor::Box;

// The grid's columns: NUMTAXENOT, "Article", "T5", "Libellé", "R", R10, R40; widths in twips.
const std::pair<const char*, int> dremmodtauxColumns[] = {{"NUMTAXENOT", 0}, {"Article", 1350}, {"T5", 500}, {"Libellé", 6450},
                                                           {"R", 550},          {"R10", 0},       {"R40", 0}};

} // namespace

DRemModTaux::DRemModTaux()
    : Window(QStringLiteral("DRemModTaux")), SSDBGrid1(new QTableWidget(this)), PictLine(new QLabel(QStringLiteral("►"), this)),
      PictAjoutArt(new QWidget(this)),
      PictHelpColTarif(new QLabel(ArticleSearchHelp(),
                                  this))
{
    resize(900, 640);
    // Made first: the event filter of the other boxes compares with it.
    Text1.Add(4, new QLineEdit(PictAjoutArt));
    auto* layout = new QVBoxLayout(this);

    auto* general = new QGroupBox(QStringLiteral("Généralités"), this);
    auto* generalGrid = new QGridLayout(general);
    const char* captions[] = {"Numéro de la règle", "Intitulé ", "Applicable du (JJ/MM/AAAA)", "au (JJ/MM/AAAA)"};
    for (int i = 0; i < 4; ++i) {
        auto* text = new QLineEdit(general);
        Text1.Add(i, text);
        text->installEventFilter(this);
        generalGrid->addWidget(new QLabel(QString::fromUtf8(captions[i]), general), i / 2, (i % 2) * 2);
        generalGrid->addWidget(text, i / 2, (i % 2) * 2 + 1);
    }
    Text1[0].setEnabled(false);
    layout->addWidget(general);

    auto* brackets = new QGroupBox(QStringLiteral("Mode de calcul de la remise"), this);
    auto* bracketGrid = new QGridLayout(brackets);
    bracketGrid->addWidget(new QLabel(QStringLiteral("Tranche d'assiette supérieure à"), brackets), 0, 1);
    bracketGrid->addWidget(new QLabel(QStringLiteral("% de remise"), brackets), 0, 2);
    for (int i = 0; i < RemModEditor::kBrackets; ++i) {
        auto* start = new QLineEdit(brackets);
        auto* rate = new QLineEdit(brackets);
        Text2.Add(i, start);
        Text3.Add(i, rate);
        for (QLineEdit* text : {start, rate}) {
            text->installEventFilter(this);
            text->setAlignment(Qt::AlignRight);
        }
        bracketGrid->addWidget(start, i + 1, 1);
        bracketGrid->addWidget(rate, i + 1, 2);
    }
    PictLine->setParent(brackets);
    auto* bracketButtons = new QVBoxLayout;
    bracketGrid->addLayout(bracketButtons, 1, 3, RemModEditor::kBrackets, 1);
    layout->addWidget(brackets);

    auto* articles = new QGroupBox(QStringLiteral("Articles auxquels la remise s'applique "), this);
    auto* articleLayout = new QVBoxLayout(articles);
    SSDBGrid1->setParent(articles);
    SSDBGrid1->setColumnCount(7);
    QStringList headers;
    for (const auto& [header, width] : dremmodtauxColumns)
        headers.append(QString::fromUtf8(header));
    SSDBGrid1->setHorizontalHeaderLabels(headers);
    for (int column = 0; column < 7; ++column) {
        SSDBGrid1->setColumnHidden(column, dremmodtauxColumns[column].second == 0);
        platform::ui::SetColumnWidthToFit(*SSDBGrid1, column, dremmodtauxColumns[column].second / 15);
    }
    SSDBGrid1->verticalHeader()->setVisible(false);
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(SSDBGrid1, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (syncing_)
            return;
        model_.selectedArticle = row >= 0 && SSDBGrid1->item(row, 0) ? SSDBGrid1->item(row, 0)->text().toInt() : 0;
        Sync();
    });
    articleLayout->addWidget(SSDBGrid1);
    auto* articleButtons = new QHBoxLayout;
    articleLayout->addLayout(articleButtons);
    auto* adding = new QHBoxLayout(PictAjoutArt);
    adding->setContentsMargins(0, 0, 0, 0);
    adding->addWidget(new QLabel(QStringLiteral("Article à ajouter"), PictAjoutArt));
    Text1[4].installEventFilter(this);
    adding->addWidget(&Text1[4], 1);
    articleLayout->addWidget(PictAjoutArt);
    PictHelpColTarif->setParent(articles);
    PictHelpColTarif->setWordWrap(true);
    articleLayout->addWidget(PictHelpColTarif);
    PictAjoutArt->hide();
    PictHelpColTarif->hide();
    layout->addWidget(articles);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);

    const std::pair<int, const char*> commands[] = {
        {2, "Ajouter une tranche"},    {3, "Insérer une tranche"}, {4, "Supprimer cette tranche"},
        {6, "Ajouter un article"},     {5, "Supprimer cet article"},
        {7, "Evaluer la règle appliquée à cet article..."},
        {8, "Modifier..."},            {0, "Enregistrer"},         {1, "Fermer"},
    };
    for (const auto& [index, caption] : commands) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        Command1.Add(index, button);
        connect(button, &QPushButton::clicked, this, [this, index = index] { Command1_Click(index); });
        if (index >= 2 && index <= 4)
            bracketButtons->addWidget(button);
        else if (index >= 5 && index <= 7)
            articleButtons->addWidget(button);
        else
            buttons->addWidget(button);
    }
    bracketButtons->addStretch();
    articleButtons->addStretch();
    Command1[8].hide();
}

void DRemModTaux::init(int num, int millesime)
{
    model_.Init(num, millesime);
    SetCaption(model_.Caption());
    saved_ = false;
    activated_ = false;
    Sync();
}

void DRemModTaux::Sync()
{
    syncing_ = true;
    Text1[0].setText(model_.number);
    Text1[1].setText(model_.title);
    Text1[2].setText(model_.start);
    Text1[3].setText(model_.end);
    const bool modif = model_.ModifAllowed();
    Text1[1].setEnabled(modif);
    Text1[2].setEnabled(modif);
    for (int i = 0; i < RemModEditor::kBrackets; ++i) {
        const bool shown = i < model_.ShownRows();
        Text2[i].setText(model_.bounds[i]);
        Text3[i].setText(model_.rates[i]);
        Text2[i].setVisible(shown);
        Text3[i].setVisible(shown);
        Text2[i].setEnabled(modif && i > 0);
        Text3[i].setEnabled(modif);
    }
    for (int index : {2, 3, 4})
        Command1[index].setEnabled(modif);
    Command1[8].setVisible(model_.UnlockShown());
    if (auto* grid = qobject_cast<QGridLayout*>(PictLine->parentWidget()->layout()))
        grid->addWidget(PictLine, model_.current + 1, 0);

    const QList<RemModEditor::Article>& list = model_.Articles();
    SSDBGrid1->setRowCount(static_cast<int>(list.size()));
    int selected = -1;
    for (int row = 0; row < list.size(); ++row) {
        const RemModEditor::Article& a = list.at(row);
        const QString cells[] = {QString::number(a.number), a.reference, a.tab5, a.label, a.reduction,
                                 QString::number(a.r10 ? 1 : 0), QString::number(a.r40 ? 1 : 0)};
        for (int column = 0; column < 7; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column == 2 || column == 4)
                item->setTextAlignment(Qt::AlignCenter);
            SSDBGrid1->setItem(row, column, item);
        }
        if (a.number == model_.selectedArticle)
            selected = row;
    }
    SSDBGrid1->setCurrentCell(selected, selected < 0 ? -1 : 1);
    Command1[5].setEnabled(selected >= 0);
    Command1[7].setEnabled(selected >= 0);
    syncing_ = false;
}

void DRemModTaux::readBoxes()
{
    model_.title = Text1[1].text();
    model_.start = Text1[2].text();
    model_.end = Text1[3].text();
    for (int i = 0; i < RemModEditor::kBrackets; ++i) {
        model_.bounds[i] = Text2[i].text();
        model_.rates[i] = Text3[i].text();
    }
}

QLineEdit* DRemModTaux::box(RemModEditor::BoxRef ref)
{
    switch (ref.box) {
    case Box::Number:
        return &Text1[0];
    case Box::Title:
        return &Text1[1];
    case Box::Start:
        return &Text1[2];
    case Box::End:
        return &Text1[3];
    case Box::Bound:
        return &Text2[ref.row];
    case Box::Rate:
        return &Text3[ref.row];
    case Box::ArticleToAdd:
        return &Text1[4];
    }
    return nullptr;
}

RemModEditor::BoxRef DRemModTaux::refOf(const QObject* widget) const
{
    for (int i = 0; i < RemModEditor::kBrackets; ++i) {
        if (widget == &Text2[i])
            return {Box::Bound, i};
        if (widget == &Text3[i])
            return {Box::Rate, i};
    }
    const Box general[] = {Box::Number, Box::Title, Box::Start, Box::End};
    for (int i = 0; i < 4; ++i) {
        if (widget == &Text1[i])
            return {general[i]};
    }
    return {Box::ArticleToAdd};
}

void DRemModTaux::focusBox(RemModEditor::BoxRef ref)
{
    if (QLineEdit* text = box(ref); text != nullptr && text->isVisible() && text->isEnabled()) {
        text->setFocus();
        text->selectAll();
    }
}

void DRemModTaux::Command1_Click(int index)
{
    readBoxes();
    switch (index) {
    case 0: {
        RemModEditor::BoxRef focus{Box::Number};
        if (model_.Save(focus)) {
            saved_ = true;
            Unload();
            return;
        }
        Sync();
        focusBox(focus);
        return;
    }
    case 1:
        Unload();
        return;
    case 2:
    case 3: {
        const std::optional<int> row = index == 2 ? model_.AddBracket() : model_.InsertBracket();
        Sync();
        if (row)
            focusBox({Box::Bound, *row});
        return;
    }
    case 4: {
        const RemModEditor::BoxRef focus = model_.DeleteBracket();
        Sync();
        focusBox(focus);
        return;
    }
    case 5:
        model_.RemoveArticle();
        Sync();
        return;
    case 6:
        PictAjoutArt->show();
        Text1[4].setFocus();
        Text1[4].selectAll();
        return;
    case 7:
        evaluate();
        Command1[7].setFocus();
        return;
    case 8:
        model_.Unlock();
        Sync();
        return;
    default:
        return;
    }
}

void DRemModTaux::evaluate()
{
    QString caption;
    const std::optional<RemModEvaluation> evaluation = model_.Evaluate(caption);
    if (!evaluation)
        return;
    DRemModEval window;
    window.init(*evaluation);
    window.SetCaption(caption);
    window.Show(platform::ui::ShowMode::Modal);
    window.Unload();
}

void DRemModTaux::addTypedArticles()
{
    if (adding_)
        return;
    adding_ = true;
    const QString text = Text1[4].text();
    if (!text.trimmed().isEmpty()) {
        const qint32 found = FindArt444(text, 1, model_.Millesime(), true, true, true);
        QList<int> numbers;
        if (found > 0) {
            numbers.append(found);
        } else if (found == -100) {
            for (const QString& number : ArticlesSelectionnes().split(QLatin1Char('\t'), Qt::SkipEmptyParts))
                numbers.append(number.toInt());
        }
        if (!numbers.isEmpty()) {
            model_.AddArticles(numbers);
            Sync();
        }
    }
    PictAjoutArt->hide();
    PictHelpColTarif->hide();
    Command1[6].setFocus();
    adding_ = false;
}

void DRemModTaux::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    if (!activated_) {
        activated_ = true;
        model_.FirstActivation();
        Sync();
    }
    if (model_.Num() == -1)
        Text1[1].setFocus();
}

// A box tells the model which bracket is current when it takes the focus, and is checked when it
// loses it: a refused text keeps the focus there.
bool DRemModTaux::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the article box with a text runs the search as Enter does; a blank one just closes
    // the panel. A message or dialog taking the activation is not leaving it.
    if (watched == &Text1[4]) {
        if (event->type() == QEvent::KeyPress) {
            // Enter validates the box and stops there: it is no press of the window's buttons.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                addTypedArticles();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            PictHelpColTarif->show();
        } else if (event->type() == QEvent::FocusOut && !adding_ &&
                   static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
            PictHelpColTarif->hide();
            if (Text1[4].text().trimmed().isEmpty())
                PictAjoutArt->hide();
            else
                addTypedArticles();
        }
        return Window::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn) {
        const RemModEditor::BoxRef ref = refOf(watched);
        if (ref.box == Box::Bound || ref.box == Box::Rate) {
            model_.current = ref.row;
            Sync();
        }
    } else if (event->type() == QEvent::FocusOut && !syncing_ && isVisible()) {
        const RemModEditor::BoxRef ref = refOf(watched);
        readBoxes();
        // As everywhere in the program, a box left blank is checked when the rule is saved, not on
        // leaving it: the user may go to "Fermer".
        const QLineEdit* left = box(ref);
        QString message;
        const bool valid = left == nullptr || left->text().trimmed().isEmpty() || model_.ValidControl(ref, message);
        Sync();
        if (!valid) {
            MsgSaisieIncorrecte(message);
            focusBox(ref);
        }
    }
    return Window::eventFilter(watched, event);
}

bool OpenRemModRule(int num, int millesime)
{
    DRemModTaux window;
    window.init(num, millesime);
    window.Show(platform::ui::ShowMode::Modal);
    const bool saved = window.Saved();
    window.Unload();
    return saved;
}

} // namespace kvb
