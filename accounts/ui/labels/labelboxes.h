// The label boxes of the windows as the label expansion sees them (accounts/labels/labelbox.h).
#pragma once

#include "accounts/labels/labelbox.h"

class QLineEdit;
class QPlainTextEdit;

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

// A multi-line box: its lines end with CR LF as the label fields hold them.
class PlainTextLabelBox : public LabelBox {
public:
    explicit PlainTextLabelBox(QPlainTextEdit& box) : box_(box) {}
    QString Text() const override;
    void SetText(const QString& text) override;
    void SetCaretAtEnd() override;
    void SetFocus() override;

private:
    QPlainTextEdit& box_;
};

} // namespace kvb
