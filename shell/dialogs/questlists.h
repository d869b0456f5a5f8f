// The lists the question dialog builds from data and from the accounting date: the quarters of
// the fee statistics and of the CDC interest, the sums of a lease, the receipts and the last
// remittance that can be cancelled, the references, the decrees of the template list, the
// addressees of an account, the accounts to point.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace kvb {

struct QuestListLine {
    QString text;
    QString code; // the answer carried by the line ("" for a separator)
};

// Mode 33 for rent sums: the lines of List1(3) with their codes. lateFeeLabel: parameter 227.
std::vector<QuestListLine> QuestRentSums(const QString& sEch, const QString& sNextEch, int iTax, const QString& sMois1,
                                         const QString& sMois2, bool bCRL, const QString& lateFeeLabel);

// Mode 6: "Trimestre n°1" up to the quarter of the accounting date, less the quarters that ended
// before the euro switch-over date (when given).
QStringList QuestCsnQuarters(const QString& accountingDate, const QString& switchDate);
// Mode 6: the declarations of succession of the year up to the end of quarter (1-4).
int QuestSuccessionCount(int quarter, const QString& accountingDate, const QString& reopeningDate);
// Mode 7: the declarations of succession from the reopening date to the date.
int QuestSuccessionCountTo(const QString& reopeningDate, const QString& date);

struct QuestQuarter {
    QString text;
    qint32 firstDay; // DDMMYYYY as a number, 0 for "Saisir la fourchette de date"
};
// Mode 10: the quarters of the CDC interest, with the entry to select.
std::vector<QuestQuarter> QuestCdcQuarters(const QString& accountingDate, int& selected);
// A quarter's first and last day (DD/MM/YYYY) from its ItemData.
QString QuestQuarterStart(qint32 firstDay);
QString QuestQuarterEnd(qint32 firstDay);

// Mode 15: the receipts of an account, newest first, "R0000012 - Ecr. 000345".
QStringList QuestReceiptsToCancel(qint32 account);
// Mode 39: the account's last owner remittance, its entry number on six digits (none: empty).
QStringList QuestLastRemittance(qint32 account);

// Mode 37: the references a parameter lists, separated by "/".
QStringList QuestReferences(const QString& parameter);

// Mode 14 and mode 34: the fixed lists.
QStringList QuestLetterVariables();
struct QuestPreselection {
    QString text;
    int itemData;
};
std::vector<QuestPreselection> QuestPreselections();

// Mode 9: the accounts to point, "NCPT - LIB", with their NOMIMP.
std::vector<QuestListLine> QuestPointableAccounts();

// Mode 3: the addressees of an account, each as its combo text and its six lines.
struct QuestAddressee {
    QString text;
    QStringList lines;
};
std::vector<QuestAddressee> QuestAddressees(qint32 account);

} // namespace kvb
