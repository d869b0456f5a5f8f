// An accounting-year database made from the schema data at version 251 (accounting date in
// 2013, recorded at 251), installed as the open database, with the steps 252 to 313 as the
// program holds them: the block of the interest levies.
#pragma once

#include "schema/upgrade/upgradelog.h"
#include "schema/upgrade/upgradestepkit.h"
#include "tests/schema/upgrade/steps/earlychainfixture.h"

namespace kvbtest {

// The steps of versions 252 to 313 as the program holds them.
inline kvb::UpgradeStepTable LevyChainSteps()
{
    kvb::UpgradeStepTable steps;
    kvb::AddUpgradeSteps252To267(steps);
    kvb::AddUpgradeSteps272To294(steps);
    kvb::AddUpgradeSteps295To313(steps);
    return steps;
}

class LevyChainTest : public EarlyChainTest {
protected:
    qint32 StartVersion() const override { return 251; }
    QString StartDate() const override { return QStringLiteral("15/06/2013"); }
    kvb::UpgradeStepTable ChainSteps() const override { return LevyChainSteps(); }

    // One step of the block, run as the chain runs it, on the open database.
    static void RunStep(qint32 version)
    {
        const kvb::UpgradeStepTable steps = LevyChainSteps();
        kvb::RunningUpgradeStepScope running(version);
        (*steps.Find(version))();
    }

    // One value of the first row of a query on the open database, as text; "" without a row.
    static QString Value(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        platform::db::Recordset rs = kvb::MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
        return rs.Eof() || rs.Value(0).isNull() ? QString() : platform::CStr(rs.Value(0));
    }

    // The rows of a table of the open database, those where says when given.
    static qint64 Rows(const QString& table, const QString& where = QString())
    {
        return kvb::CountRows(QStringLiteral("FROM ") + table + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
    }
};

} // namespace kvbtest
