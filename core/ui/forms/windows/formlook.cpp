#include "core/ui/forms/windows/formlook.h"

#include "core/ui/forms/controls/objprops.h"
#include "platform/ui/controls/gridview.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

namespace kvb {

namespace {

// The system's colours, given as Windows writes them (&HBBGGRR) beside their meaning.
const QColor formlookTeal = QColor(0x00, 0x80, 0x80);      // &H808000
const QColor formlookNavy = QColor(0x00, 0x00, 0x80);      // &H800000
const QColor formlookBlue = QColor(0x0D, 0x46, 0x9B);      // &H9B460D
const QColor formlookBrightBlue = QColor(0x00, 0x00, 0xC0); // &HC00000

const QString formlookDesignFamily = QStringLiteral("MS Sans Serif");
constexpr int formlookPointSize = 8;

// "MS Sans Serif" is a Windows font; where it is missing, fonts of close metrics draw it.
void formlookSubstituteDesignFont()
{
    static bool substituted = false;
    if (substituted)
        return;
    substituted = true;
    QFont::insertSubstitutions(formlookDesignFamily, {QStringLiteral("Microsoft Sans Serif"),
                                                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                                      QStringLiteral("DejaVu Sans")});
}

// Widgets made of inner widgets of their own (viewports, scroll bars, headers, editors): those
// inner widgets are not the window's controls.
bool formlookIsComposite(const QWidget& widget)
{
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(&widget))
        return qobject_cast<const QScrollArea*>(area) == nullptr;
    return qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget)
        || qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QTabBar*>(&widget);
}

// The form's controls: its widgets but the inner parts of other controls, Qt's own inner widgets
// and windows it owns (which get their own look as they load).
QList<QWidget*> formlookControls(QWidget& form)
{
    QList<QWidget*> controls;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->isWindow() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        bool inner = false;
        for (const QWidget* up = widget->parentWidget(); up != nullptr && up != &form; up = up->parentWidget()) {
            if (up->isWindow() || formlookIsComposite(*up)) {
                inner = true;
                break;
            }
        }
        if (!inner)
            controls.append(widget);
    }
    return controls;
}

void formlookSetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

QFont formlookReplaced(QFont font, const QString& family, bool withSize)
{
    font.setFamily(family);
    if (withSize)
        font.setPointSize(formlookPointSize);
    return font;
}

// A data grid or data combo: a table other than the platform's flex grid, or a combo that drops
// down a table.
QTableView* formlookDataGrid(QWidget& control)
{
    if (auto* combo = qobject_cast<QComboBox*>(&control))
        return qobject_cast<QTableView*>(combo->view());
    if (qobject_cast<platform::ui::GridView*>(&control) != nullptr)
        return nullptr;
    return qobject_cast<QTableView*>(&control);
}

void formlookDataGridLook(QTableView& grid, const QString& replacementFamily)
{
    if (!replacementFamily.isEmpty()) {
        QHeaderView* head = grid.horizontalHeader();
        head->setFont(formlookReplaced(head->font(), replacementFamily, false));
        grid.setFont(formlookReplaced(grid.font(), replacementFamily, true));
    }
    formlookSetColor(grid, QPalette::AlternateBase, Qt::white);
}

// A flex grid shows its one fixed row as its column header.
void formlookFlexGridLook(platform::ui::GridView& grid, const QColor& formBack)
{
    QHeaderView* head = grid.horizontalHeader();
    if (head->isHidden())
        return;
    QPalette palette = head->palette();
    palette.setColor(QPalette::Button, formBack);
    palette.setColor(QPalette::Window, formBack);
    head->setPalette(palette);
}

void formlookColours(QWidget& control, const QColor& formBack)
{
    // A grid's or text box's colours are those of the area it draws its content on.
    const auto* area = qobject_cast<QAbstractScrollArea*>(&control);
    const QWidget& drawn = area != nullptr && area->viewport() != nullptr ? *area->viewport() : control;
    const QPalette::ColorRole fore = drawn.foregroundRole();
    const QPalette::ColorRole back = drawn.backgroundRole();
    if (control.palette().color(fore) == formlookTeal)
        formlookSetColor(control, fore, formlookNavy);
    if (control.palette().color(back) == formlookTeal)
        formlookSetColor(control, back, formlookBlue);
    if (qobject_cast<QTabWidget*>(&control) != nullptr)
        formlookSetColor(control, QPalette::Window, formBack);
    else if (qobject_cast<QTextEdit*>(&control) != nullptr)
        formlookSetColor(control, QPalette::Base, Qt::white);
    const bool frameOrLabel = qobject_cast<QGroupBox*>(&control) || qobject_cast<QLabel*>(&control);
    if (frameOrLabel && control.palette().color(fore) == formlookBrightBlue)
        formlookSetColor(control, fore, formlookNavy);
}

} // namespace

QString LookFontFamily()
{
    const QString tahoma = QStringLiteral("Tahoma");
    return QFontDatabase::hasFamily(tahoma) ? tahoma : QString();
}

void ApplyFormLook(QWidget& form)
{
    ApplyFormLookWithFont(form, LookFontFamily());
}

void ApplyFormLookWithFont(QWidget& form, const QString& replacementFamily)
{
    formlookSubstituteDesignFont();
    const QColor formBack = form.palette().color(form.backgroundRole());
    const QList<QWidget*> controls = formlookControls(form);

    if (!replacementFamily.isEmpty()) {
        // Each control has its own font: read them all before a container's new font reaches
        // the controls inside it, and pin those that keep theirs.
        QList<QFont> designed;
        for (const QWidget* control : controls)
            designed.append(control->font());
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QWidget& control = *controls[i];
            if (designed[i].family() == formlookDesignFamily && CaptionProp(control) != QLatin1String("..."))
                control.setFont(formlookReplaced(designed[i], replacementFamily, true));
            else if (!control.testAttribute(Qt::WA_SetFont))
                control.setFont(designed[i]);
        }
    }

    for (QWidget* control : controls) {
        if (auto* flex = qobject_cast<platform::ui::GridView*>(control)) {
            formlookFlexGridLook(*flex, formBack);
            continue;
        }
        if (QTableView* dataGrid = formlookDataGrid(*control))
            formlookDataGridLook(*dataGrid, replacementFamily);
        formlookColours(*control, formBack);
    }
}

} // namespace kvb
