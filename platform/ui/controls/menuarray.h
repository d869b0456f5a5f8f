// A menu control array (MenuCompta(29)): menu items reached by index, with VB's Caption,
// Enabled, Visible and Checked, and items added at run time (the year menu is built so).
// A caption of "-" is a separator, as in VB. Checks are the program's: clicking an item does
// not tick or untick it.
#pragma once

#include "platform/ui/controls/controlarray.h"

#include <QAction>
#include <QString>

namespace platform::ui {

class MenuArray {
public:
    explicit MenuArray(const QString& name);
    MenuArray(const MenuArray&) = delete;
    MenuArray& operator=(const MenuArray&) = delete;

    const QString& Name() const { return name_; }

    void Add(int index, QAction* item);
    QAction& operator[](int index) const { return items_[index]; }
    bool Exists(int index) const { return items_.Exists(index); }
    int Count() const { return items_.Count(); }
    int LBound() const { return items_.LBound(); }
    int UBound() const { return items_.UBound(); }
    std::vector<int> Indices() const { return items_.Indices(); }

    QString Caption(int index) const;
    void SetCaption(int index, const QString& caption);
    bool Enabled(int index) const { return items_[index].isEnabled(); }
    void SetEnabled(int index, bool enabled) { items_[index].setEnabled(enabled); }
    bool Visible(int index) const { return items_[index].isVisible(); }
    void SetVisible(int index, bool visible) { items_[index].setVisible(visible); }
    bool Checked(int index) const { return items_[index].isChecked(); }
    void SetChecked(int index, bool checked);

    // A new item like the lowest one, placed after the nearest lower index in every menu that
    // holds the array.
    QAction& Load(int index) { return items_.Load(index); }
    void Unload(int index) { items_.Unload(index); }

private:
    QAction* makeItem(const QAction& model, int index) const;

    QString name_;
    ControlArray<QAction> items_;
};

} // namespace platform::ui
