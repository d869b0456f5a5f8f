// The pages that follow a sheet of the printed aid: the works paid ("RUBRIQUE 400") and the
// annex of the tenants of buildings having several.
#pragma once

#include "rents/declaration/calculdeclrf.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kvb {

// The page the works and the annex of a sheet write on: opened with its titles at the first row,
// and again past its last row.
class DeclRfExtraPages {
public:
    explicit DeclRfExtraPages(int year) : year_(year) {}
    ~DeclRfExtraPages() { End(); }
    DeclRfExtraPages(const DeclRfExtraPages&) = delete;
    DeclRfExtraPages& operator=(const DeclRfExtraPages&) = delete;

    void Begin(const QString& heading);
    void NextRow(const QString& heading, double rows);
    void End();
    double Row() const { return row_; }

private:
    int year_;
    bool open_ = false;
    QString heading_;
    double row_ = 0;
};

// A works entry's label as the supplier search reads it: an indivision's prefix up to its "-",
// then "D2/", "DC/" or "DH/", then "A " taken off.
QString DeclRfWorksLabel(QString label);

// The references tried in turn for the supplier of a label: its first word, the first two run
// together, the same with a quote, the second word.
QStringList DeclRfSupplierKeys(const QString& label);

// The works page of the sheet's columns first to first + size - 1 having a rubric 31.
void PrintDeclRfWorks(const DeclRfOwnerRun& owner, int first, int size, DeclRfExtraPages& page);

// The tenants annex of the sheet's columns whose tenant text sent them there (annexed).
void PrintDeclRfTenants(const DeclRfOwnerRun& owner, int first, int size, const std::vector<bool>& annexed, int year,
                        DeclRfExtraPages& page);

} // namespace kvb
