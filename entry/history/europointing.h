// The euro operation of the account history window while the books are kept in francs: the franc
// lines ticked (or the franc amount typed) give the franc box, converted at the fixed rate into
// the euro box; the euro amount may be corrected by at most 3 centimes of franc, and the entry
// window receives the franc amount, the euro amount and the rounding difference.
#pragma once

#include <QString>

namespace kvb {

// What the entry window receives when the euro box is confirmed.
struct EuroHandover {
    double francs = 0;
    double euros = 0;
    double rounding = 0; // franc value of the euros minus the francs
};

class EuroPointing {
public:
    // rate: francs per euro (the program's counter-value rate while the books are in francs).
    explicit EuroPointing(double rate);

    // Text1(0) "Mt Francs" and Text1(1) "Mt Euros".
    QString Text1[2];

    // Pointe: a row of amount montant (credit positive) was ticked (or unticked): the franc box
    // holds what settles the ticked rows, the euro box its conversion.
    void Pointe(bool ticked, double montant);

    enum class Check { Accepted, Refused, TooFar };
    // ValidText1: the box is normalised; TooFar when the euros differ from the francs by more than
    // 3 centimes once converted back (the euro box then shows the exact conversion again).
    Check ValidText1(int index);

    // SetMTEuro: the values handed back.
    EuroHandover SetMTEuro() const;

    static QString TooFarMessage();

private:
    QString format(double amount) const;
    double roundToFormat(double amount) const;

    double rate_;
};

} // namespace kvb
