// The text box a label expansion works on. Label fields are of many kinds (a cell of the entry
// grid, a box of a window, a value held by a model), so the expansion sees only what it needs of
// them: the text, the caret moved to the end, and the focus given back after a pick.
#pragma once

#include <QString>

namespace kvb {

class LabelBox {
public:
    virtual ~LabelBox() = default;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    // The caret after the last character (SelStart = Len), nothing selected.
    virtual void SetCaretAtEnd() = 0;
    virtual void SetFocus() = 0;
};

// A label held as a value, for the models that keep their cells' texts themselves (the entry
// grid's cell being edited, an account card's fields): the caret and the focus are remembered so
// the model can hand them on to its screen.
class LabelText : public LabelBox {
public:
    LabelText() = default;
    explicit LabelText(const QString& text) : text_(text), caret_(int(text.size())) {}

    QString Text() const override { return text_; }
    void SetText(const QString& text) override
    {
        text_ = text;
        caret_ = qMin(caret_, int(text_.size()));
    }
    void SetCaretAtEnd() override { caret_ = int(text_.size()); }
    void SetFocus() override { focused_ = true; }

    int Caret() const { return caret_; } // tests alone: the tests read where the expansion left the caret
    bool Focused() const { return focused_; } // tests alone: the tests read whether the expansion gave the focus back

private:
    QString text_;
    int caret_ = 0;
    bool focused_ = false;
};

} // namespace kvb
