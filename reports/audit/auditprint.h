// The audit's detailed print: one run of pages per kind with rows, into the open print job, in
// the normal page mode or the tighter one of the closing archive.
#pragma once

#include "platform/db/recordset/recordset.h"
#include "reports/audit/auditmodifs.h"

#include <QStringList>

namespace kvb {

// The values a MODIFPARAM row prints after its date and author, one per column of its kind.
QStringList AuditRowValues(int kind, const QString& var, const QString& oldVal, const QString& newVal);

// The six lines a bank identity prints as, from the fields of a CPT, INTERV, TIERS or RIBHISTO
// row.
QStringList AuditRibLines(const platform::db::Recordset& rs);

class AuditPages {
public:
    AuditPages();

    void printKind(int kind, const AuditQuery& query);
    // The bank details changed, the three tables' searches in turn.
    void printRib(const QList<AuditQuery>& queries);

private:
    struct Mode {
        qint16 fontSize;
        int left;
        int lineHeight;
        int dateWidth;
        int codeWidth;
        int titleWidth;
    };

    int y(int firstY, int line) const { return firstY + mode_.lineHeight * line; }
    void font(bool bold) const;
    void kindPage(int kind);
    void ribPage();
    void ribRecord(const QString& table, const platform::db::Recordset& rs, int line);

    Mode mode_;
    qint16 page_ = 0;
};

} // namespace kvb
