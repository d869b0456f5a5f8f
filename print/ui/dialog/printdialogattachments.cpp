// The attachment part of PrInit: what it offers for an account, the rules between its ticks, the
// ticks remembered from one print to the next, and the request it leaves for ClosePrintJob.
#include "print/ui/dialog/printdialogwindow.h"

#include "core/text/accounts/cptcode.h"
#include "core/ini/inikeys.h"
#include "core/records/year/maindb.h"
#include "core/settings/programini.h"
#include "core/records/recordset/records.h"
#include "platform/db/recordset/recordset.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjobstate.h"
#include "print/letters/merge/feeletterexchange.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kvb {

namespace {

const QString printattachSection = QStringLiteral("PRINT-CPL");
int printattachFeeLetterValue(const QString& key)
{
    return ReadIniKeyNumber(FeeLetterExchangeSection, key, QStringLiteral("0"), FeeLetterExchangeFile());
}

void printattachAddItem(QListWidget* list, const QString& text, qint32 itemData)
{
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, itemData);
}

bool printattachTicked(const QListWidget* list, int row)
{
    return row >= 0 && row < list->count() && list->item(row)->checkState() == Qt::Checked;
}

void printattachTick(QListWidget* list, int row, bool on)
{
    if (row >= 0 && row < list->count())
        list->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

} // namespace

void PrInit::InitCpt(qint32 cptNum)
{
    platform::db::Recordset accounts = CptRs();
    if (cptNum <= 0 || accounts.isNothing())
        return;
    accounts.Seek(QStringLiteral("="), {platform::Variant(cptNum)});
    if (accounts.NoMatch())
        return;

    feeLetterMode_ = PrintJobEngine().FeeLetterMode;
    const QSignalBlocker quietArchive(CheckArchive);
    CheckArchive->setChecked(ReadProgramParam(QStringLiteral("VISU_ARCHIVE"), QStringLiteral("0")).toInt() == 1);
    CheckArchive->show();
    Frame2->show();
    Check1->show();

    const QString account =
        GetCptCode(accounts) + QLatin1Char(' ') + platform::CStr(GetField(accounts, QStringLiteral("LIB")));
    {
        const QSignalBlocker quiet(List3);
        printattachAddItem(List3, QStringLiteral("Edition du compte ") + account, 1);
        printattachAddItem(List3, QStringLiteral("Relevé du compte ") + account, 2);
    }

    qint32 feeKey = 0;
    QString sql;
    if (feeLetterMode_) {
        printattachTick(List3, 0, printattachFeeLetterValue(QStringLiteral("EDITION_COMPTE")) == 1);
        printattachTick(List3, 1, printattachFeeLetterValue(QStringLiteral("RELEVE_COMPTE")) == 1);
        feeKey = printattachFeeLetterValue(QStringLiteral("NUMJTX"));
        sql = QStringLiteral("SELECT * FROM TAXE WHERE NUM=? ORDER BY DATE,NTAXE");
    } else {
        feeKey = cptNum;
        sql = QStringLiteral("SELECT * FROM TAXE WHERE NUMKVB=? ORDER BY DATE,NTAXE");
    }
    platform::db::Recordset notes = MainDb().OpenRecordset(sql, 0, {platform::Variant(feeKey)});
    {
        const QSignalBlocker quiet(List2);
        QList<std::pair<QString, qint32>> items;
        for (; !notes.Eof(); notes.MoveNext()) {
            QString text = platform::CStr(GetField(notes, QStringLiteral("NTAXE")));
            if (notes.Value(u"TERMINE").number() != 0)
                text += QStringLiteral(" (T)");
            text += QLatin1Char(' ') + platform::CStr(GetField(notes, QStringLiteral("OBJET")));
            items.append({text, platform::CLng(notes.Value(u"NUM"))});
        }
        notes.Close();
        if (items.size() >= 2)
            printattachAddItem(List2, QStringLiteral("Toutes les taxes"), -1);
        for (const auto& [text, num] : items) {
            printattachAddItem(List2, text, num);
            if (feeLetterMode_)
                printattachTick(List2, List2->count() - 1, true);
        }
    }
    if (List2->count() == 0)
        hideFeePart();

    {
        const QSignalBlocker quiet(List4);
        printattachAddItem(List4, QStringLiteral("Décompte détaillé"), 1);
        printattachAddItem(List4, QStringLiteral("Décompte résumé"), 2);
        printattachAddItem(List4, QStringLiteral("Duplicata des factures"), 4);
    }
    restoreTicks(feeLetterMode_);

    {
        const QSignalBlocker quiet(Check1);
        Check1->setChecked(feeLetterMode_);
    }
    Check1_Click();
    for (QListWidget* list : {List2, List3, List4})
        list->setCurrentRow(-1);
    adjustSize();
}

void PrInit::hideFeePart()
{
    for (QWidget* part : std::initializer_list<QWidget*>{LabelTaxes, List2, LabelDocuments, List4})
        part->hide();
}

void PrInit::restoreTicks(bool feeLetterMode)
{
    // Ticks are set through the tick rules, as a click would set them.
    if (feeLetterMode) {
        const int statement = printattachFeeLetterValue(QStringLiteral("DECOMPTE"));
        printattachTick(List4, 0, statement > 0);
        if (printattachFeeLetterValue(QStringLiteral("DECOMPTE_RESUME")) > 0 && statement == 1)
            printattachTick(List4, 1, true);
        printattachTick(List4, 2, printattachFeeLetterValue(QStringLiteral("DUPLICATA")) == 1);
        return;
    }
    const QString ini = ProgramIniPath();
    for (int i = 0; i < List3->count(); ++i) {
        const QString key = QStringLiteral("LIST3_%1").arg(i);
        printattachTick(List3, i, ReadIniKeyNumber(printattachSection, key, QStringLiteral("0"), ini) != 0);
    }
    for (int i = 0; i < List4->count(); ++i) {
        const QString key = QStringLiteral("LIST4_%1").arg(i);
        printattachTick(List4, i, ReadIniKeyNumber(printattachSection, key, QStringLiteral("0"), ini) != 0);
    }
    if (printattachTicked(List2, 0) &&
        ReadIniKeyNumber(printattachSection, QStringLiteral("LIST2_0"), QStringLiteral("1"), ini) == 0)
        printattachTick(List2, 0, false);
}

void PrInit::Check1_Click()
{
    const bool on = Check1->isChecked();
    CheckArchive->setEnabled(on);
    Frame2->setEnabled(on);
    for (QListWidget* list : {List2, List3, List4})
        list->setEnabled(on);
    const QColor colour = on ? palette().color(QPalette::ButtonText) : QColor(128, 128, 128);
    for (QLabel* label : {LabelTaxes, LabelDocuments, LabelCompte}) {
        QPalette look = label->palette();
        look.setColor(QPalette::WindowText, colour);
        label->setPalette(look);
    }
    // The box was a detour: the keys go back to the output button the user was on.
    if (isVisible() && lastButton_ >= 0)
        Command1[lastButton_].setFocus();
}

void PrInit::onItemTicked(QListWidget* list, int row)
{
    if (ticking_ || row < 0)
        return;
    ticking_ = true;
    if (list == List3)
        tickList3(row);
    else if (list == List4)
        tickList4(row);
    else
        tickList2(row);
    ticking_ = false;
}

void PrInit::tickList3(int row)
{
    if (printattachTicked(List3, row))
        printattachTick(List3, 1 - row, false);
}

void PrInit::tickList4(int row)
{
    if (row <= 1 && printattachTicked(List4, row))
        printattachTick(List4, 1 - row, false);
    bool anyDocument = false;
    for (int i = 0; i < List4->count(); ++i)
        anyDocument = anyDocument || printattachTicked(List4, i);
    bool anyNote = false;
    for (int i = 0; i < List2->count(); ++i)
        anyNote = anyNote || printattachTicked(List2, i);
    if (anyDocument && !anyNote && List2->count() > 1) {
        printattachTick(List2, 0, true);
        tickList2(0);
    }
}

void PrInit::tickList2(int row)
{
    const bool allItem = List2->item(row)->data(Qt::UserRole).toInt() == -1;
    if (allItem) {
        const bool on = printattachTicked(List2, row);
        for (int i = 0; i < List2->count(); ++i)
            printattachTick(List2, i, on);
    } else if (!printattachTicked(List2, row) && List2->count() > 0 &&
               List2->item(0)->data(Qt::UserRole).toInt() == -1) {
        printattachTick(List2, 0, false);
    }
}

void PrInit::keepAttachmentRequest()
{
    PrintJobEngineState& engine = PrintJobEngine();
    if (!feeLetterMode_) {
        const QString ini = ProgramIniPath();
        auto tickText = [](bool on) { return on ? QStringLiteral("-1") : QStringLiteral("0"); };
        for (int i = 0; i < List3->count(); ++i)
            WriteIniKey(printattachSection, QStringLiteral("LIST3_%1").arg(i), tickText(printattachTicked(List3, i)), ini);
        for (int i = 0; i < List4->count(); ++i)
            WriteIniKey(printattachSection, QStringLiteral("LIST4_%1").arg(i), tickText(printattachTicked(List4, i)), ini);
        if (List2->count() > 0)
            WriteIniKey(printattachSection, QStringLiteral("LIST2_0"), tickText(printattachTicked(List2, 0)), ini);
    }
    engine.AttachPending = Check1->isChecked();
    engine.AttachCptKind = printattachTicked(List3, 1) ? 2 : (printattachTicked(List3, 0) ? 1 : 0);
    engine.AttachFeeKind = printattachTicked(List4, 0) ? 1 : (printattachTicked(List4, 1) ? 2 : 0);
    engine.AttachInvoiceCopies = printattachTicked(List4, 2);
    engine.AttachFeeNums.clear();
    for (int i = 0; i < List2->count(); ++i) {
        const qint32 num = List2->item(i)->data(Qt::UserRole).toInt();
        if (num > 0 && printattachTicked(List2, i))
            engine.AttachFeeNums.append(num);
    }
}

} // namespace kvb
