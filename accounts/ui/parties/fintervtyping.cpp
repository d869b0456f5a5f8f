// Typing in the party window: capitals where the office writes them, only the characters of an
// IBAN in its boxes, no text wider than its box, the bank country chosen from the EDI component's
// list, and where the focus goes when the window becomes active.
#include "accounts/ui/parties/finterv.h"

#include "accounts/bank/bankfieldchecks.h"
#include "accounts/bank/countrylist.h"
#include "core/ui/forms/controls/boxroom.h"
#include "platform/uiservices/twips.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace kvb {

namespace {

const QStringList fintervUpperCaseFields = {
    QStringLiteral("BQ_PAYSBENEF"), QStringLiteral("IFU_TAUXNONRESIDENT"), QStringLiteral("IFU_NOM"),
    QStringLiteral("IFU_NAISS_COMMUNE"), QStringLiteral("IFU_NOMUSAGE"), QStringLiteral("BQ_IBAN"),
    QStringLiteral("BQ_BIC"), QStringLiteral("BQ_CDBQ"), QStringLiteral("BQ_CDGUI"), QStringLiteral("BQ_CPT"),
    QStringLiteral("BQ_CLE")};

// Boxes whose text may grow wider than the box.
const QStringList fintervWidthFreeFields = {QStringLiteral("IFU_ADR_NOMVOIE"), QStringLiteral("IFU_LOC"),
                                            QStringLiteral("EMAIL")};

QStringList fintervCountryItems(const QListWidget& list)
{
    QStringList items;
    for (int row = 0; row < list.count(); ++row)
        items << list.item(row)->text();
    return items;
}

} // namespace

void FInterv::wireTyping()
{
    for (const auto& [field, index] : indexes_)
        Text1[index].installEventFilter(this);
    ListPays->hide();
    // A click on the list leaves the focus in the country box.
    ListPays->setFocusPolicy(Qt::NoFocus);
    ListPays->setFixedHeight(platform::ui::TwipsToPixelsY(1540));
    QLineEdit* country = Box(QStringLiteral("BQ_PAYSBENEF"));
    connect(country, &QLineEdit::textEdited, this, [this](const QString& text) {
        pointCountryList(CountryIndexForTyped(fintervCountryItems(*ListPays), text), false);
    });
    connect(Box(QStringLiteral("BQ_IBAN")), &QLineEdit::textEdited, this, [this](const QString& text) {
        pointCountryList(CountryIndexForCode(fintervCountryItems(*ListPays), text), true);
    });
    connect(ListPays, &QListWidget::itemClicked, this, [this] { pointCountryList(ListPays->currentRow(), true); });
    connect(ListPays, &QListWidget::itemDoubleClicked, this, [this] {
        pointCountryList(ListPays->currentRow(), true);
        ListPays->hide();
        Command1->setFocus();
    });
}

void FInterv::pointCountryList(int row, bool copy)
{
    if (row < 0 || row >= ListPays->count())
        return;
    ListPays->setCurrentRow(row);
    QLineEdit* country = Box(QStringLiteral("BQ_PAYSBENEF"));
    if (copy && !country->isReadOnly())
        country->setText(ListPays->item(row)->text().trimmed());
}

bool FInterv::eventFilter(QObject* watched, QEvent* event)
{
    for (const auto& [field, index] : indexes_) {
        if (watched != Text1.Find(index))
            continue;
        if (event->type() == QEvent::KeyPress)
            return keyPressed(field, Text1[index], static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            boxFocused(field, Text1[index], event->type() == QEvent::FocusIn);
        break;
    }
    return Window::eventFilter(watched, event);
}

bool FInterv::keyPressed(const QString& field, QLineEdit& box, QKeyEvent* key)
{
    const bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // The bank country is the last box of the record; a locality without it ends the bank block.
    if ((field == QLatin1String("BQ_PAYSBENEF") && (enter || key->key() == Qt::Key_Tab) && !shift)
        || (field == QLatin1String("BQ_LOC") && enter && Box(QStringLiteral("BQ_PAYSBENEF"))->isHidden())) {
        Command1->setFocus();
        return true;
    }
    const QString typed = key->text();
    if (typed.size() != 1 || !typed[0].isPrint() || box.isReadOnly())
        return false;
    const QChar c = fintervUpperCaseFields.contains(field) ? typed[0].toUpper() : typed[0];
    if ((field == QLatin1String("BQ_IBAN") || field == QLatin1String("BQ_BIC")) && !IsIbanCharacter(c))
        return true;
    const bool allSelected = box.hasSelectedText() && box.selectedText() == box.text();
    if (!allSelected && !fintervWidthFreeFields.contains(field) && !FitsBox(box, box.text() + c))
        return true;
    if (c == typed[0])
        return false;
    // The capital is typed in its place, so that the box edits it as the user's own key.
    QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), QString(c));
    QCoreApplication::sendEvent(&box, &upper);
    return true;
}

void FInterv::boxFocused(const QString& field, QLineEdit& box, bool in)
{
    if (field == QLatin1String("BQ_BENEF") && in && box.text().isEmpty() && !box.isReadOnly()) {
        box.setText(Box(QStringLiteral("ADR1"))->text());
        box.selectAll();
    }
    if (field != QLatin1String("BQ_PAYSBENEF"))
        return;
    ListPays->setVisible(in && !box.isReadOnly());
    if (in || box.isReadOnly())
        return;
    if (box.text().trimmed().isEmpty()) {
        const QList<QListWidgetItem*> france = ListPays->findItems(DefaultBankCountry(), Qt::MatchExactly);
        if (!france.isEmpty())
            ListPays->setCurrentItem(france.first());
    }
    pointCountryList(ListPays->currentRow(), true);
}

void FInterv::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    activated();
}

void FInterv::changeEvent(QEvent* event)
{
    Window::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
}

void FInterv::activated()
{
    QLineEdit* name = Box(QStringLiteral("ADR1"));
    if (name->text().isEmpty() && !name->isHidden())
        name->setFocus();
    if (!activatedOnce_) {
        activatedOnce_ = true;
        ValidAll();
    }
    QLineEdit* bic = Box(QStringLiteral("BQ_BIC"));
    if (bGoToBIC && bic->text().isEmpty())
        bic->setFocus();
    bGoToBIC = false;
}

} // namespace kvb
