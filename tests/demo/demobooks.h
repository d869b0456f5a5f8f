// Whether the books of an office's year hold together: every line centralised, each account's
// totals its lines', each collective account its class's, each journal's account the counterpart
// of its journal's lines (a line alone on a treasury journal has its other side there), and the
// accounts balance (debits equal credits).
#pragma once

#include "tests/support/qstringprint.h"
#include "tests/support/queryrows.h"

#include <gtest/gtest.h>

namespace kvbtest {

inline void ExpectBooksBalance(platform::db::Database db)
{
    EXPECT_EQ(QueryRows(db, "SELECT COUNT(*) FROM ECR WHERE NOECR>0 AND CENTRALISE=False"), QStringList{"0"});
    // A class account has no TYPE; a journal's account (TYPE 2) holds its own lines too.
    EXPECT_EQ(QueryRows(db, "SELECT COUNT(*) FROM CPT WHERE IIf(TYPE IS NULL, 0, TYPE)=0 AND Abs((CREDIT-DEBIT)-"
                            "(SELECT IIf(SUM(MT) IS NULL, 0, SUM(MT)) FROM ECR WHERE ECR.NUMCPT=CPT.NUM AND NOECR>0))>0.001"),
              QStringList{"0"});
    EXPECT_EQ(QueryRows(db, "SELECT COUNT(*) FROM CPT AS C WHERE TYPE=1 AND Abs((CREDIT-DEBIT)-(SELECT "
                            "IIf(SUM(CREDIT-DEBIT) IS NULL, 0, SUM(CREDIT-DEBIT)) FROM CPT WHERE CLASSE=Left(C.NCPT, 4)))>0.001"),
              QStringList{"0"});
    EXPECT_EQ(QueryRows(db, "SELECT COUNT(*) FROM CPT AS J WHERE TYPE=2 AND Abs((J.CREDIT-J.DEBIT)-"
                            "(SELECT IIf(SUM(MT) IS NULL, 0, SUM(MT)) FROM ECR WHERE ECR.NUMCPT=J.NUM AND NOECR>0)+"
                            "(SELECT IIf(SUM(MT) IS NULL, 0, SUM(MT)) FROM ECR WHERE ECR.NUMJRL=Val(J.JL) AND NOECR>0))>0.001"),
              QStringList{"0"});
    EXPECT_EQ(QueryRows(db, "SELECT Round(SUM(CREDIT-DEBIT), 2) FROM CPT WHERE IIf(TYPE IS NULL, 0, TYPE)<>1"), QStringList{"0"});
}

} // namespace kvbtest
