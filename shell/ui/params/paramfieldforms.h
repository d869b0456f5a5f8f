// The frames of a parameter window built from a table of rows, and its fields loaded from and
// written back to their parameters, shared by the rent and farm-lease windows.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "shell/params/paramforms.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGridLayout;
class QLineEdit;

namespace kvb {

// A row of a frame: a control of the window and its label.
struct ParamFormRow {
    ParamControl control;
    int index;
    const char* label;
};

// A frame of a tab and its rows, top to bottom.
struct ParamFormFrame {
    int tab;
    const char* caption;
    QList<ParamFormRow> rows;
};

// The window's control arrays the rows go into.
struct ParamFormControls {
    platform::ui::ControlArray<QLineEdit>& text;
    platform::ui::ControlArray<QComboBox>& combo;
    platform::ui::ControlArray<QCheckBox>& check;
};

// Every frame as a group box on its tab's grid, two a line; the frames' forms in table order.
QList<QFormLayout*> BuildParamFrames(const QList<ParamFormFrame>& frames, const QList<QGridLayout*>& grids, ParamFormControls controls);

void LoadParamFields(const QList<ParamField>& fields, ParamFormControls controls);
void SaveParamFields(const QList<ParamField>& fields, ParamFormControls controls);

} // namespace kvb
