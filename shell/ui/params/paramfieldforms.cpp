#include "shell/ui/params/paramfieldforms.h"

#include "core/records/prefs/prefs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace kvb {

QList<QFormLayout*> BuildParamFrames(const QList<ParamFormFrame>& frames, const QList<QGridLayout*>& grids, ParamFormControls controls)
{
    QList<int> framesOnTab(grids.size(), 0);
    QList<QFormLayout*> forms;
    for (const ParamFormFrame& frame : frames) {
        QWidget* tab = grids[frame.tab]->parentWidget();
        auto* box = new QGroupBox(QString::fromUtf8(frame.caption), tab);
        auto* form = new QFormLayout(box);
        forms << form;
        for (const ParamFormRow& row : frame.rows) {
            if (row.control == ParamControl::Check) {
                auto* check = new QCheckBox(QString::fromUtf8(row.label), box);
                controls.check.Add(row.index, check);
                form->addRow(check);
                continue;
            }
            QWidget* control = nullptr;
            if (row.control == ParamControl::Text) {
                auto* text = new QLineEdit(box);
                controls.text.Add(row.index, text);
                control = text;
            } else {
                auto* combo = new QComboBox(box);
                controls.combo.Add(row.index, combo);
                control = combo;
            }
            form->addRow(QString::fromUtf8(row.label), control);
        }
        const int position = framesOnTab[frame.tab]++;
        grids[frame.tab]->addWidget(box, position / 2, position % 2);
    }
    return forms;
}

void LoadParamFields(const QList<ParamField>& fields, ParamFormControls controls)
{
    for (const ParamField& field : fields) {
        const QString shown = ParamShownValue(field.load, ReadPref(field.pref));
        switch (field.control) {
        case ParamControl::Text:
            controls.text[field.index].setText(shown);
            break;
        case ParamControl::Combo:
            controls.combo[field.index].setCurrentIndex(shown.toInt() < controls.combo[field.index].count() ? shown.toInt() : -1);
            break;
        case ParamControl::Check:
            controls.check[field.index].setChecked(shown == QLatin1String("1"));
            break;
        }
    }
}

void SaveParamFields(const QList<ParamField>& fields, ParamFormControls controls)
{
    for (const ParamField& field : fields) {
        QString shown;
        switch (field.control) {
        case ParamControl::Text:
            shown = controls.text[field.index].text();
            break;
        case ParamControl::Combo:
            shown = QString::number(controls.combo[field.index].currentIndex());
            break;
        case ParamControl::Check:
            shown = controls.check[field.index].isChecked() ? QStringLiteral("1") : QStringLiteral("0");
            break;
        }
        WritePref(field.pref, ParamStoredValue(field.save, shown));
    }
}

} // namespace kvb
