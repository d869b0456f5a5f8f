#include "transfers/ui/validation/transferdatedialog.h"

#include "print/ui/dialog/ddateannexe.h"

namespace kvb {

std::optional<QString> AskTransferDate(const QString& caption, const QString& label, const QString& proposed)
{
    return AskOneDate(caption, label, proposed);
}

} // namespace kvb
