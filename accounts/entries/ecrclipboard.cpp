/*
 * Runs an entry query and flattens its rows into tab-separated text, either returned or put on the
 * clipboard. EcrClipboardText and CopyEcrToClipboard share ecrclipboardLines, which walks the
 * recordset, asks a callback before each row whether to go on, and leaves the cells to
 * ecrclipboardLine. CopyEcrToClipboard forces the ascending order and supplies a callback that
 * drives the progress window.
 */
#include "accounts/entries/ecrclipboard.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/settings/amountsettings.h"
#include "core/settings/consultcolumns.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>

namespace kvb {

namespace {

// Rounds by writing the amount in the display format and reading it back, so the copied figure has
// the decimals of that format: with two decimals, 12.346 gives 12.35.
double ecrclipboardRound(double amount)
{
    return ParseMt(FormatNum(amount, AmountFormat()));
}

QString ecrclipboardLine(const platform::db::Recordset& rs, bool debitCredit)
{
    QString label = RowText(rs, "LIBELLE");
    // A spreadsheet would take a cell starting with "-" for a formula; the blank keeps it text.
    if (label.startsWith(u'-'))
        label.prepend(u' ');
    const QDate date = RowDate(rs, "DATE");
    QStringList cells{platform::Format(RowNumber(rs, "NOECR"), QStringLiteral("00000")),
                      date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString(), RowText(rs, "PIECE"),
                      label};
    const double mt = ecrclipboardRound(RowNumber(rs, "MT"));
    // The sign is tested after rounding: -50 gives "50" and an empty credit cell, and an amount
    // rounded to 0 leaves both cells empty.
    if (debitCredit) {
        cells << (mt < 0 ? PlainNumber(-mt) : QString()) << (mt > 0 ? PlainNumber(mt) : QString());
    } else {
        cells << PlainNumber(mt);
    }
    cells << PlainNumber(ecrclipboardRound(RowNumber(rs, "CREDIT_CPT") - RowNumber(rs, "DEBIT_CPT")));
    return cells.join(u'\t');
}

// The lines of rs from its current row on, as EcrClipboardText gives them.
QString ecrclipboardLines(platform::db::Recordset& rs, bool debitCredit, const std::function<bool(double share)>& progress)
{
    QStringList lines;
    if (!rs.Eof()) {
        // A DAO dynaset counts only the rows visited so far, so the full count needs MoveLast
        // first. The Eof test above also keeps the division below from having a zero count.
        rs.MoveLast();
        const double count = double(rs.RecordCount());
        rs.MoveFirst();
        for (; !rs.Eof(); rs.MoveNext()) {
            // The share is taken before the line is added: four lines report 0, 0.25, 0.5 and
            // 0.75, never 1. Stopping keeps the lines already gathered.
            if (progress && !progress(double(lines.size()) / count))
                break;
            lines << ecrclipboardLine(rs, debitCredit);
        }
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

QString PlainNumber(double value)
{
    return platform::CStr(platform::Variant(value));
}

QString EcrClipboardText(platform::db::Database db, const QString& sql, const QList<platform::Variant>& parameters,
                         bool debitCredit, const std::function<bool(double share)>& progress)
{
    platform::db::Recordset rs = db.OpenRecordset(sql, platform::db::dbOpenDynaset, parameters);
    const QString text = ecrclipboardLines(rs, debitCredit, progress);
    rs.Close();
    return text;
}

void CopyEcrToClipboard(platform::db::Database db, const QString& sql, const QList<platform::Variant>& parameters)
{
    platform::ui::Hourglass busy;
    const QString ascending = QString(sql).replace(QStringLiteral(" DESC"), QStringLiteral(" ASC"));
    platform::db::Recordset rs = db.OpenRecordset(ascending, platform::db::dbOpenDynaset, parameters);
    // Leaving here, before the clipboard is cleared, keeps its earlier content when the query has
    // no lines.
    if (rs.Eof()) {
        rs.Close();
        return;
    }
    ProgressWindow* window = InstalledProgressWindow();
    if (window != nullptr)
        window->ShowCancellable(QStringLiteral("Copie des écritures..."));
    const bool debitCredit = ConsultDebitCredit();
    const QString text = ecrclipboardLines(rs, debitCredit, [window](double share) {
        if (window != nullptr) {
            window->SetText(QStringLiteral("Copie en cours... ") + platform::Format(share, QStringLiteral("##0.00%")));
            if (window->StopRequested())
                return false;
        }
        // Pending events are handled after the stop test, so a stop requested during this call is
        // seen before the next line but one is added.
        DoEventsGuarded();
        return true;
    });
    if (window != nullptr)
        window->Unload();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

} // namespace kvb
