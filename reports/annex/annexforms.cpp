#include "reports/annex/annexforms.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "print/pagelayout/pagelayoutvalues.h"

#include <cmath>

namespace kvb {

namespace {

constexpr qsizetype pervalFirstPageRows = 8;
constexpr qsizetype pervalMiddlePageRows = 14;
constexpr qsizetype pervalLastPageRows = 2;

void pervalFill(const QList<PervalRow>& rows, int folio)
{
    PervalPrintValues& p = LayoutValues().Perval;
    p.Folio = QString::number(folio);
    p.DeedRepertory.clear();
    p.DeedDate.clear();
    p.DeedDescription.clear();
    for (const PervalRow& row : rows) {
        p.DeedRepertory.append(row.repertory);
        p.DeedDate.append(row.date);
        p.DeedDescription.append(row.description);
    }
}

} // namespace

QList<AnnexPage> CrpcenPages(bool alsaceMoselle)
{
    if (alsaceMoselle) {
        return {{QStringLiteral("CRPCEN-AM1.GIF"), QStringLiteral("CRPCEN-AM1.for"), {}},
                {QStringLiteral("CRPCEN-AM2.GIF"), QString(), {}},
                {QStringLiteral("CRPCEN-AM3.GIF"), QStringLiteral("CRPCEN-AM3.for"), {}}};
    }
    return {{QStringLiteral("CRPCEN1.GIF"), QStringLiteral("CRPCEN1.for"), {}},
            {QStringLiteral("CRPCEN2.GIF"), QStringLiteral("CRPCEN2.for"), {}},
            {QStringLiteral("CRPCEN3.GIF"), QStringLiteral("CRPCEN3.for"), {}},
            {QStringLiteral("CRPCEN4.GIF"), QString(), {}}};
}

QList<PervalRow> PervalRowsOf(const QString& invoiceNo, platform::db::Database database)
{
    platform::db::Recordset rs = database.OpenRecordset(
        QStringLiteral("SELECT NOREP, [DATE], [DESC] FROM PERVAL WHERE NFACT=? ORDER BY NOREP, [DATE]"),
        platform::db::dbOpenSnapshot, {invoiceNo});
    QList<PervalRow> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate date = RowDate(rs, "DATE");
        rows.append({RowText(rs, "NOREP"), date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                     RowText(rs, "DESC")});
    }
    rs.Close();
    return rows;
}

QList<QList<PervalRow>> PervalPagesOf(const QList<PervalRow>& rows)
{
    if (rows.isEmpty())
        return {};
    QList<QList<PervalRow>> pages{rows.mid(0, pervalFirstPageRows)};
    qsizetype next = pages.first().size();
    while (rows.size() - next > pervalLastPageRows) {
        pages.append(rows.mid(next, pervalMiddlePageRows));
        next += pages.last().size();
    }
    pages.append(rows.mid(next));
    return pages;
}

QList<AnnexPage> PervalInvoicePages(const QList<PervalRow>& rows)
{
    const QList<QList<PervalRow>> byPage = PervalPagesOf(rows);
    QList<AnnexPage> pages;
    for (qsizetype i = 0; i < byPage.size(); ++i) {
        const QString layout = i == 0                      ? QStringLiteral("PERVALP1.for")
                               : i + 1 == byPage.size()    ? QStringLiteral("PERVALP3.for")
                                                           : QStringLiteral("PERVALP2.for");
        const QList<PervalRow> pageRows = byPage[i];
        const int folio = int(i) + 1;
        pages.append({QString(), layout, [pageRows, folio] { pervalFill(pageRows, folio); }});
    }
    return pages;
}

bool CsnBalanceRefused()
{
    const auto& v = LayoutValues().AnnexValues;
    const double difference = v[900] + v[220];
    if (std::fabs(difference) < 0.01)
        return false;
    platform::ui::MsgBox(QStringLiteral("La différence entre l'actif et le passif du bilan est de ")
                             + FormatNum(-difference, AmountFormat()) + QStringLiteral(".\r\n")
                             + QStringLiteral("Lancez la 'Vérification du plan comptable' par le menu 'Utilitaires' pour déterminer le(s) "
                                              "compte(s) mal numéroté(s)."),
                         platform::ui::vbCritical, QStringLiteral("Impression refusée !"));
    return true;
}

} // namespace kvb
