// The label boxes of the windows as the label expansion sees them (accounts/labels/labelbox.h).
#pragma once

#include "accounts/labels/labelbox.h"

class QLineEdit;

namespace kvb {

class LineEditLabelBox : public LabelBox {
public:
    explicit LineEditLabelBox(QLineEdit& box) : box_(box) {}
    QString Text() const override;
    void SetText(const QString& text) override;
    void SetCaretAtEnd() override;
    void SetFocus() override;

private:
    QLineEdit& box_;
};

} // namespace kvb
