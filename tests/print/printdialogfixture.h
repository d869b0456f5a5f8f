// The print dialog driven as a user would: an accounting database with two client accounts and
// their fee notes, the print engine on a fresh working folder, the machine's printers given by
// the test, and the dialog acted upon once it is shown modally.
#pragma once

#include "core/ini/inikeys.h"
#include "platform/ui/windows/forms.h"
#include "print/output/printdialog.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "print/job/printjobstate.h"
#include "print/output/machineprinters.h"
#include "print/ui/output/printoutputprinter.h"
#include "print/output/printoutputrequests.h"
#include "tests/core/maindbfixture.h"
#include "tests/print/printjobfixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace kvbtest {

class PrintDialogTest : public MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        StartPrintEngine(path(QStringLiteral("work")));
        kvb::PrintJobEngine().PrinterDeviceName.clear();
        kvb::OutputRequests() = kvb::PrintOutputRequests{};
        db.Execute("CREATE TABLE CPT (NUM LONG, CLASSE TEXT(10), NCPT TEXT(20), LIB TEXT(60), AFF TEXT(20), "
                   "CREDIT DOUBLE, DEBIT DOUBLE)");
        db.Execute("CREATE INDEX NUM ON CPT(NUM) WITH PRIMARY");
        db.Execute("CREATE TABLE TAXE (NUM LONG, NUMKVB LONG, NTAXE TEXT(20), OBJET TEXT(60), TERMINE YESNO, "
                   "DATE DATETIME)");
        db.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB) VALUES (12, '4110', 'DUPONT', 'Dupont Jean')");
        db.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB) VALUES (13, '4110', 'MARTIN', 'Martin Paul')");
        db.Execute("INSERT INTO TAXE (NUM, NUMKVB, NTAXE, OBJET, TERMINE, DATE) VALUES "
                   "(101, 12, 'T1', 'Vente', True, #01/02/2026#)");
        db.Execute("INSERT INTO TAXE (NUM, NUMKVB, NTAXE, OBJET, TERMINE, DATE) VALUES "
                   "(102, 12, 'T2', 'Donation', False, #03/04/2026#)");
        db.Execute("INSERT INTO TAXE (NUM, NUMKVB, NTAXE, OBJET, TERMINE, DATE) VALUES "
                   "(103, 13, 'T3', 'Bail', False, #03/04/2026#)");
        kvb::InstallMainDb(db);
        printers_ = std::make_unique<kvb::ScopedPrinterSetup>(QStringList{QStringLiteral("Laser"), QStringLiteral("Jet")});
        kvb::SetDefaultPrinter(QStringLiteral("Laser"));
    }

    void TearDown() override
    {
        printers_.reset();
        kvb::OutputRequests() = kvb::PrintOutputRequests{};
        StopPrintEngine();
        MainDbTest::TearDown();
    }

    // Shows the dialog for a job of that title and runs act on it once it is up; a dialog act
    // leaves open is cancelled, so that no test waits on it.
    bool run(const std::function<void(kvb::PrInit&)>& act, kvb::PrintDialogAnswer& answer,
             const QString& title = QStringLiteral("Relevé"))
    {
        QTimer::singleShot(0, [act] {
            auto* dialog = platform::ui::FindForm<kvb::PrInit>();
            if (dialog == nullptr)
                return;
            act(*dialog);
            if (dialog->isVisible())
                dialog->Command1_Click(2);
        });
        return kvb::ShowPrintDialog(title, answer);
    }

    // What act saw of the dialog, kept after it is unloaded.
    struct Seen {
        QStringList printers;
        int printerRow = -1;
        QString caption;
        QString frameTitle;
        bool attachments = false;
        bool rangeEnabled = false;
    };
    static Seen see(const kvb::PrInit& dialog)
    {
        Seen seen;
        for (int i = 0; i < dialog.List1->count(); ++i)
            seen.printers.append(dialog.List1->item(i)->text());
        seen.printerRow = dialog.List1->currentRow();
        seen.caption = dialog.windowTitle();
        seen.frameTitle = dialog.Frame1->title();
        seen.attachments = !dialog.Frame2->isHidden() && !dialog.Check1->isHidden();
        seen.rangeEnabled = dialog.Text1[0].isEnabled() && dialog.Text1[1].isEnabled() && dialog.Option1[1].isEnabled();
        return seen;
    }

    static QStringList texts(const QListWidget* list)
    {
        QStringList all;
        for (int i = 0; i < list->count(); ++i)
            all.append(list->item(i)->text());
        return all;
    }
    // The ticks of a list as "x" (ticked) and "." (not), in item order.
    static QString ticks(const QListWidget* list)
    {
        QString all;
        for (int i = 0; i < list->count(); ++i)
            all += list->item(i)->checkState() == Qt::Checked ? u'x' : u'.';
        return all;
    }
    static void tick(QListWidget* list, int row, bool on)
    {
        list->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    QString programIni() const { return path(QStringLiteral("windows/KVB.INI")); }

private:
    std::unique_ptr<kvb::ScopedPrinterSetup> printers_;
};

} // namespace kvbtest
