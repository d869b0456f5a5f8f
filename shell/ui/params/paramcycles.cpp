// The orders in which Enter walks the fields of each group of the general parameters, and
// Shift+Tab back.
#include "core/ui/forms/keyboard/fieldcycle.h"
#include "shell/ui/params/param.h"

#include <QLineEdit>

#include <functional>
#include <map>
#include <vector>

namespace kvb {

namespace {

using ParamBoxes = platform::ui::ControlArray<QLineEdit>;

// The fields of the indexes that exist, in the order given, each leading to the following one
// and back to the one before it; the last leads to the first again.
void paramcyclesLoop(FieldCycle& cycle, const ParamBoxes& array, const std::vector<int>& indexes)
{
    std::vector<QWidget*> fields;
    for (int index : indexes) {
        if (QLineEdit* box = array.Find(index))
            fields.push_back(box);
    }
    if (!fields.empty())
        cycle.Chain(fields, fields.front());
}

// Every field of the array leads to the index next gives and back to the index before its own.
void paramcyclesByIndex(FieldCycle& cycle, const ParamBoxes& array, const std::function<int(int)>& next)
{
    for (int index : array.Indices())
        cycle.Link(*array.Find(index), array.Find(next(index)), array.Find(index - 1));
}

} // namespace

void Param::buildFieldCycles()
{
    auto* cycle = new FieldCycle(this);
    // Page 0: the office's identity, the e-mail town after the postcode and town.
    paramcyclesLoop(*cycle, Text1, {1, 2, 3, 4, 5, 6, 7, 16, 8, 9, 10, 11, 12, 13, 14});
    paramcyclesLoop(*cycle, Text9, {0, 1});
    // The special account roots; on the CDCNet-EDI page the two amounts lead to each other.
    paramcyclesLoop(*cycle, Text2, {0, 1, 2, 3, 4, 5});
    paramcyclesLoop(*cycle, Text2, {6, 7});

    // The automatic entries in their own order; a management-fee field goes on to the next index
    // and field 12 keeps the focus. Back, the previous index, but from 2 to 11 and from 11 to 1.
    const std::vector<int> automatic = {0, 1, 11, 2, 3, 14, 4, 9, 10, 13, 5};
    std::map<int, int> next = {{6, 7}, {7, 8}, {8, 9}};
    for (std::size_t i = 0; i < automatic.size(); ++i)
        next[automatic[i]] = automatic[(i + 1) % automatic.size()];
    for (int index : Text6.Indices()) {
        const int previous = index == 2 ? 11 : index == 11 ? 1 : index - 1;
        const auto found = next.find(index);
        cycle->Link(Text6[index], found == next.end() ? nullptr : Text6.Find(found->second), Text6.Find(previous));
    }

    // The fee page's numbers and footers come back to their first field; the account roots run
    // through all the lists, their locked boxes passed over while closed.
    paramcyclesByIndex(*cycle, Text3, [](int index) { return index < 5 ? index + 1 : 0; });
    paramcyclesByIndex(*cycle, Text4, [](int index) { return index < 12 ? index + 1 : 0; });
    const int lastRoot = Text5.UBound();
    paramcyclesByIndex(*cycle, Text5, [lastRoot](int index) { return index < lastRoot ? index + 1 : 0; });
}

} // namespace kvb
