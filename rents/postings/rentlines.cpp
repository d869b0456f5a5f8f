#include "rents/postings/rentlines.h"

#include "core/settings/uppercaseentry.h"

namespace kvb {

EcrLine RentEcrLine(qint32 noEcr, qint32 numCpt, int journal, const platform::Variant& date, const QString& voucher, QString label,
                    double mt, const QString& codeLf, qint32 numLf)
{
    UCaseTextIfPref(label);
    EcrLine line;
    line.noEcr = noEcr;
    line.numCpt = numCpt;
    line.numJrl = journal;
    line.date = date;
    line.voucher = voucher;
    line.libelle = label;
    line.mt = mt;
    line.codeLf = codeLf;
    line.numLf = numLf;
    return line;
}

} // namespace kvb
