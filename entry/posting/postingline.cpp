/*
 * Reads the signed amount of a grid line from one cell or two, debits negative.
 */
#include "entry/posting/postingline.h"

#include "core/amounts/amounts.h"

namespace kvb {

double LineAmount(const PostingLine& line, bool debitCredit)
{
    if (!debitCredit)
        return ParseMt(line.colMt);
    // A filled debit cell wins over the credit cell: a debit of 50 gives -50.
    if (!line.colMt.trimmed().isEmpty())
        return -ParseMt(line.colMt);
    return ParseMt(line.colMt2);
}

bool AmountBlank(const PostingLine& line, bool debitCredit)
{
    return line.colMt.trimmed().isEmpty() && (!debitCredit || line.colMt2.trimmed().isEmpty());
}

} // namespace kvb
