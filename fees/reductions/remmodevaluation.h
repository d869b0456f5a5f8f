// What a reduction rule remits on an article's emolument for a base, as the evaluation window
// DRemModEval shows it: the reduction held to the tariff's cap (pair 1) and the one a 40 % context
// allows (pair 2).
#pragma once

#include <QString>

namespace kvb {

class RemModEvaluation {
public:
    // The article is read from the tariff's articles; the warning is set for a base above ten
    // millions on an article without R40.
    void Init(double base, double emolument, double reduction, const QString& detail, int article, double reduction40,
              const QString& detail40, int millesime);

    QString BaseText() const;
    QString EmolumentText() const; // followed by "."
    // Shown at each activation when not empty.
    const QString& Warning() const { return warning_; }
    // The pair shown: 1 held to the cap, 2 with the 40 % allowance.
    void SetValue(int index) { index_ = index; }
    int Index() const { return index_; }
    QString ReductionText() const; // "1 234,50 EUR"
    const QString& Detail() const { return index_ == 2 ? detail40_ : detail_; }
    // The 40 % context box: only when the allowance changes the reduction.
    bool ContextShown() const { return reduction40_ > 0 && reduction40_ != reduction_; }
    int Article() const { return article_; }
    int Millesime() const { return millesime_; }

private:
    double base_ = 0;
    double emolument_ = 0;
    double reduction_ = 0;
    double reduction40_ = 0;
    QString detail_;
    QString detail40_;
    QString warning_;
    int article_ = 0;
    int millesime_ = 1;
    int index_ = 1;
};

// The caption of the context box and of its link (the link opens OpenTarifCommentairePdf).
QString RemModContextCaption();
QString RemModContextLinkCaption();

} // namespace kvb
