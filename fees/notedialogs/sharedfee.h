// The shared emolument ("Emolument partagé") as the question dialog edits it: the deed's fee under
// the tariff in force on the deed date, the share of it given away, and a fee of the user's own
// after a warning. The fields are those of the dialog's frame; each check reads and rewrites them.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

struct SharedFeeFields {
    QString nature;      // LIBPART
    QString base;        // ASSPART, quantity or amount
    QString series;      // SERIE: the series of the 1978 decree, or the tariff reference
    QString coefficient; // the 1978 coefficient; the article number (NUMTAXENOT) under the later tariffs
    QString percentage;  // PRCPART
    QString shared;      // EMOLPART, computed
    QString fee;         // EMOLACTE, the deed's fee
    QString autoFee;     // the fee the tariff gives
    bool feeEnabled = false;
    bool ownFee = false; // the fee differs from the automatic one: shown red
};

struct SharedFeeCheck {
    bool passed = true;
    QString message;
};

// The tariff article search for a reference: the article found (one hit is taken without showing
// the search), 0 for none, a negative answer when the user gave up.
using SharedFeeArticleFinder = std::function<qint32(const QString& text)>;

// The deed date the shared-fee dialog evaluates its formulas on, stored by its caller.
QString& SharedFeeDeedDate();

class SharedFeeForm {
public:
    // tariff: 0 the 1978 decree, 1 the 2016 one, 2 the 2020 one; the formulas are evaluated on deedDate.
    SharedFeeForm(int tariff, const QString& deedDate, SharedFeeArticleFinder finder = {});

    SharedFeeFields fields;

    // The check of a field by its tag (LIBPART, ASSPART, SERIE, PRCPART, EMOLACTE); others pass.
    SharedFeeCheck Check(const QString& tag);
    // The amounts: the automatic fee, the fee unless the user's own, and the shared part; the
    // message when the percentage is out of 0 to 100 (the field is then emptied).
    QString Compute();
    // The fee's colour after a change: red when its amount is not the automatic one.
    void FeeChanged();

    // A key typed in the fee while it is not red: what becomes of it.
    enum class FeeKey {
        Dropped,  // the base is zero
        Ask,      // the automatic fee is not zero: the warning question first
        Replaces, // the field is emptied and the key becomes its first character
    };
    FeeKey FeeKeyTyped() const;

    int Tariff() const { return tariff_; }

private:
    QString baseFormula() const;
    double eval(const QString& formula) const;
    SharedFeeCheck checkSeries();

    int tariff_;
    QString deedDate_;
    SharedFeeArticleFinder finder_;
};

} // namespace kvb
