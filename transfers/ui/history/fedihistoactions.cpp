// FEdiHisto's buttons: the search by state and criteria, the prints of the selected transfer's
// documents and the export of its notice file.
#include "transfers/ui/history/fedihisto.h"
#include "transfers/rowfields.h"

#include "core/amounts/amounts.h"
#include "core/amounts/exercicedate.h"
#include "core/records/year/maindb.h"
#include "core/users/currentuser.h"
#include "platform/db/recordset/recordset.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/conversions.h"
#include "transfers/history/exportnotice.h"
#include "transfers/history/historysearch.h"
#include "transfers/notices/storeddocument.h"

#include <algorithm>

namespace kvb {

void FEdiHisto::Command1_Click(int index)
{
    switch (index) {
    case 0:
        search();
        break;
    case 1:
        Unload();
        break;
    case 2:
    case 3:
        printDocument(index);
        break;
    case 4:
        exportNotice();
        break;
    default:
        break;
    }
}

void FEdiHisto::SSDBGrid1_DblClick()
{
    Command1_Click(Command1[3].isEnabled() ? 3 : 2);
}

void FEdiHisto::search()
{
    platform::ui::Hourglass busy;
    HistoryCriteria criteria;
    if (Check1[0].isChecked())
        criteria.beneficiary = Text1[0].text();
    if (Check1[1].isChecked())
        criteria.account = account_;
    if (Check1[2].isChecked()) {
        criteria.byAmount = true;
        criteria.amount = ParseMt(Text1[3].text());
        criteria.tolerance = ParseMt(Text1[4].text());
    }
    if (Check1[3].isChecked()) {
        QString typed = Text1[5].text();
        if (!typed.trimmed().isEmpty() && IsDateInExercice(typed)) {
            criteria.date = QDate::fromString(typed, QStringLiteral("dd/MM/yyyy"));
            criteria.days = int(platform::Val(Text1[6].text()));
        }
    }
    criteria.journal = Combo1->currentIndex() > 0 ? Combo1->currentData().toInt() : 0;
    criteria.state = std::max(0, Combo2->currentIndex());
    const int profile = CurrentUser().PROFIL;
    criteria.seesPayroll = profile == 1 || profile == 4 || profile == 99;
    criteria.lowerBound = lowerBound_;
    const HistoryQuery query = BuildHistoryQuery(criteria);
    lowerBound_ = query.lowerBound;
    platform::db::Recordset count = MainDb().OpenRecordset(query.countSql, 0, query.parameters);
    SSDBGrid1Caption->setText(HistoryCountCaption(qint64(VariantNumber(count.Value(QStringLiteral("N"))))));
    SSDBGrid1->setUpdatesEnabled(false);
    PontrelSSDBGrid1();
    SetRecordSource(query.gridSql, query.parameters, query.dateField);
    SSDBGrid1->setEnabled(true);
    SSDBGrid1->setUpdatesEnabled(true);
}

// A transfer of several beneficiaries prints from its first row.
void FEdiHisto::printDocument(int index)
{
    const qint32 num = currentNum();
    if (SSDBGrid1->rowCount() == 0 || num == 0)
        return;
    const QString table = currentTable();
    platform::db::Database db = MainDb();
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NUM, NOEDI, INDICE FROM %1 WHERE NUM=?").arg(table), 0, {num});
    if (rs.Eof())
        return;
    qint32 head = num;
    if (FieldLong(rs, "INDICE") != 1) {
        platform::db::Recordset first = db.OpenRecordset(QStringLiteral("SELECT NUM FROM %1 WHERE NOEDI=? AND INDICE=1 ORDER BY NUM").arg(table), 0,
                                                         {rs.Value(QStringLiteral("NOEDI"))});
        if (first.Eof())
            return;
        head = FieldLong(first, "NUM");
    }
    const TransferDocKind kind = index == 2 ? TransferDocKind::Preparatory : TransferDocKind::Notice;
    // A print cancelled in its dialog leaves the switch for the next one.
    if (PrintTransferDocument(kind, {table, head}, QStringLiteral("Virement CDCNet-EDI"), regenerate_) && regenerate_)
        Frame1_RightClick();
}

void FEdiHisto::exportNotice()
{
    const qint32 num = currentNum();
    if (SSDBGrid1->rowCount() == 0 || num == 0)
        return;
    ExportHistoryNotice(currentTable(), num, Command1[4].text(), Combo2->currentIndex() == 6);
}

} // namespace kvb
