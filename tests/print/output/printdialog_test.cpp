/*
 * The print dialog is opened, driven from inside by a callback and closed, and then its answer,
 * the shared output requests, the engine state and the ini files are checked. A callback ends by
 * pressing a button or closing the window, which lets the run return true for an output and false
 * for a cancel. Two plain tests cover the choice of printers to list. The later tests deal with
 * attachments, whose ticks affect one another, are passed to the engine and come back the next
 * time the dialog opens.
 */
#include "print/output/printdialog.h"

#include "platform/uiservices/keystate.h"
#include "print/output/printoutputrequests.h"
#include "tests/print/printdialogfixture.h"
#include "tests/support/dialogscript.h"

#include <QApplication>

namespace {

using kvb::PrInit;
using kvb::PrintDialogAnswer;
using kvbtest::PrintDialogTest;

TEST(PrintDialogListing, CollectionLeavesOutTheRenderingSubsystemAndTheFirstPdfCreator)
{
    // Of the two spellings just the first entry is dropped: "PDFCreator" goes and the later
    // "pdfcreator" stays. The remaining printers keep their order.
    const QStringList printers{QStringLiteral("Rendering Subsystem"), QStringLiteral("Laser"),
                               QStringLiteral("PDFCreator"), QStringLiteral("pdfcreator"), QStringLiteral("Jet")};
    EXPECT_EQ(kvb::CollectionPrinters(printers),
              (QStringList{QStringLiteral("Laser"), QStringLiteral("pdfcreator"), QStringLiteral("Jet")}));
    EXPECT_TRUE(kvb::CollectionPrinters({}).isEmpty());
}

TEST(PrintDialogListing, ModeFollowsTheKeysHeldAndTheIni)
{
    using kvb::PrinterListing;
    struct Case {
        bool ctrl;
        bool shift;
        int mode;
        PrinterListing expected;
    };
    // With mode 0, Ctrl alone lists nothing, Ctrl with Shift gives the raw list, and Shift alone
    // changes nothing. With mode 1 the list is raw even when Ctrl is held.
    const Case cases[] = {
        {false, false, 0, PrinterListing::Collection}, {true, false, 0, PrinterListing::None},
        {true, true, 0, PrinterListing::Raw},          {false, true, 0, PrinterListing::Collection},
        {false, false, 1, PrinterListing::Raw},        {true, false, 1, PrinterListing::Raw},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::ChoosePrinterListing(c.ctrl, c.shift, c.mode), c.expected) << c.ctrl << c.shift << c.mode;
}

TEST_F(PrintDialogTest, EachButtonGivesItsOutput)
{
    struct Case {
        int button;
        bool preview;
        bool defer;
        bool pdf;
        bool mail;
    };
    // Button 2 is missing because it cancels and makes the run return false; it has its own test
    // below.
    const Case cases[] = {
        {0, false, false, false, false}, {1, true, false, false, false}, {3, false, true, false, false},
        {4, false, false, true, false},  {5, false, false, false, true},
    };
    for (const Case& c : cases) {
        // Requests outlast the dialog, so without this the deferral asked for by button 3 could
        // still show in the row of button 4.
        kvb::OutputRequests() = kvb::PrintOutputRequests{};
        PrintDialogAnswer answer;
        // Starts as the opposite of the expected value, so the check passes only if the dialog
        // really writes the field.
        answer.preview = !c.preview;
        EXPECT_TRUE(run([&](PrInit& dialog) { dialog.Command1_Click(c.button); }, answer)) << c.button;
        EXPECT_EQ(answer.preview, c.preview) << c.button;
        EXPECT_EQ(answer.copies, 1) << c.button;
        EXPECT_TRUE(answer.allPages) << c.button;
        EXPECT_EQ(kvb::OutputRequests().DeferRequested, c.defer) << c.button;
        EXPECT_EQ(kvb::OutputRequests().PdfRequested, c.pdf) << c.button;
        EXPECT_EQ(kvb::OutputRequests().MailRequested, c.mail) << c.button;
        EXPECT_EQ(platform::ui::FindForm<PrInit>(), nullptr) << "the dialog is unloaded";
    }
}

TEST_F(PrintDialogTest, PrintAndPreviewClearEarlierRequests)
{
    for (int button : {0, 1}) {
        // Set inside the loop, because the first button is expected to clear all three and the
        // second needs something to clear too.
        kvb::OutputRequests().DeferRequested = true;
        kvb::OutputRequests().PdfRequested = true;
        kvb::OutputRequests().MailRequested = true;
        PrintDialogAnswer answer;
        ASSERT_TRUE(run([&](PrInit& dialog) { dialog.Command1_Click(button); }, answer));
        EXPECT_FALSE(kvb::OutputRequests().DeferRequested);
        EXPECT_FALSE(kvb::OutputRequests().PdfRequested);
        EXPECT_FALSE(kvb::OutputRequests().MailRequested);
    }
}

TEST_F(PrintDialogTest, CopiesAndPageRangeAreRead)
{
    PrintDialogAnswer answer;
    ASSERT_TRUE(run(
        [](PrInit& dialog) {
            // The first text box holds the copies, the other two the first and last page. The
            // range counts once the second option is chosen.
            dialog.Text1[0].setText(QStringLiteral("3"));
            dialog.Option1[1].setChecked(true);
            dialog.Text1[1].setText(QStringLiteral("2"));
            dialog.Text1[2].setText(QStringLiteral("4"));
            dialog.Command1[0].click();
        },
        answer, QStringLiteral("Grand livre")));
    EXPECT_EQ(answer.copies, 3);
    EXPECT_FALSE(answer.allPages);
    EXPECT_EQ(answer.fromPage, 2);
    EXPECT_EQ(answer.toPage, 4);

    // Text that is no number gives 0; with "Toutes" the range is left as it was.
    PrintDialogAnswer whole;
    // The values 7 and 9 are not defaults one would expect, so finding them again shows the dialog
    // left the range alone.
    whole.fromPage = 7;
    whole.toPage = 9;
    ASSERT_TRUE(run(
        [](PrInit& dialog) {
            dialog.Text1[0].setText(QStringLiteral("deux"));
            dialog.Command1_Click(0);
        },
        whole));
    EXPECT_EQ(whole.copies, 0);
    EXPECT_TRUE(whole.allPages);
    EXPECT_EQ(whole.fromPage, 7);
    EXPECT_EQ(whole.toPage, 9);
}

TEST_F(PrintDialogTest, CancelOrClosingTheWindowAnswersFalseAndTouchesNothing)
{
    // Declared outside the loop, so the checks at the end see the dialog of the last pass, the one
    // closed by its window.
    Seen seen;
    for (bool byClosing : {false, true}) {
        kvb::OutputRequests().PdfRequested = true;
        PrintDialogAnswer answer;
        // Five copies and the PDF request act as markers: a cancelled dialog must leave both
        // unchanged.
        answer.copies = 5;
        EXPECT_FALSE(run(
            [&](PrInit& dialog) {
                seen = see(dialog);
                if (byClosing)
                    dialog.close();
                else
                    dialog.Command1[2].click();
            },
            answer, QStringLiteral("Balance")));
        EXPECT_EQ(answer.copies, 5);
        EXPECT_TRUE(kvb::OutputRequests().PdfRequested);
        EXPECT_EQ(platform::ui::FindForm<PrInit>(), nullptr);
    }
    EXPECT_EQ(seen.frameTitle, QStringLiteral("Impression \"Balance\""));
    EXPECT_EQ(seen.caption, QStringLiteral("Laser"));
    EXPECT_EQ(seen.printers, (QStringList{QStringLiteral("Laser"), QStringLiteral("Jet")}));
    // Row 0 is "Laser", the same printer as in the caption, so the list opens on the current
    // printer.
    EXPECT_EQ(seen.printerRow, 0);
}

TEST_F(PrintDialogTest, ChoosingAPrinterMakesItTheProgramsPrinter)
{
    PrintDialogAnswer answer;
    ASSERT_TRUE(run(
        [](PrInit& dialog) {
            // Rows count from 0 and the list is Laser, Jet, so row 1 is "Jet".
            dialog.List1->setCurrentRow(1);
            dialog.Command1_Click(0);
        },
        answer));
    EXPECT_EQ(kvb::CurrentPrinterDeviceName(), QStringLiteral("Jet"));
}

TEST_F(PrintDialogTest, WithNoPrinterChosenTheFirstIsTakenAndTheUserTold)
{
    // This name is not among the listed printers, so no row matches and the dialog falls back to
    // row 0, "Laser".
    kvb::PrintJobEngine().PrinterDeviceName = QStringLiteral("Ancienne");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Attention, l'imprimante sélectionnée est maintenant 'Laser'."));
    Seen seen;
    PrintDialogAnswer answer;
    ASSERT_TRUE(run(
        [&](PrInit& dialog) {
            seen = see(dialog);
            dialog.Command1_Click(0);
        },
        answer));
    EXPECT_EQ(seen.printerRow, 0);
    EXPECT_EQ(seen.caption, QStringLiteral("Laser"));
    EXPECT_EQ(kvb::CurrentPrinterDeviceName(), QStringLiteral("Laser"));
    // Exactly one message: the user is told of the change once, not again on printing.
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked().first().title, QStringLiteral("Imprimante par défaut"));
}

TEST_F(PrintDialogTest, WithoutPrintersTheDialogStillOffersPreviewPdfAndMail)
{
    // The empty setup lasts as long as this object, so it must stay alive through all three runs.
    const kvb::ScopedPrinterSetup none({});
    for (int button : {1, 4, 5}) {
        Seen seen;
        PrintDialogAnswer answer;
        EXPECT_TRUE(run(
            [&](PrInit& dialog) {
                seen = see(dialog);
                dialog.Command1_Click(button);
            },
            answer));
        EXPECT_TRUE(seen.printers.isEmpty());
        // Qt gives -1 as the current row when no row is current.
        EXPECT_EQ(seen.printerRow, -1);
    }
    // Button 5 comes last in the loop, so its mail request is the one still standing.
    EXPECT_TRUE(kvb::OutputRequests().MailRequested);
}

TEST_F(PrintDialogTest, CtrlHeldListsNoPrinter)
{
    // The key counts as held for the life of this object, which must therefore cover the opening
    // of the dialog, when the list is filled.
    const platform::ui::HeldKeys ctrl(Qt::ControlModifier);
    Seen seen;
    PrintDialogAnswer answer;
    ASSERT_TRUE(run(
        [&](PrInit& dialog) {
            seen = see(dialog);
            dialog.Command1_Click(0);
        },
        answer));
    EXPECT_TRUE(seen.printers.isEmpty());
    // Printing with nothing listed keeps the current printer and does not clear it.
    EXPECT_EQ(kvb::CurrentPrinterDeviceName(), QStringLiteral("Laser"));
}

TEST_F(PrintDialogTest, RangeNotAllowedDisablesCopiesAndRange)
{
    kvb::PrintJobEngine().RangeAllowed = false;
    Seen seen;
    PrintDialogAnswer answer;
    ASSERT_TRUE(run(
        [&](PrInit& dialog) {
            seen = see(dialog);
            dialog.Command1_Click(0);
        },
        answer));
    EXPECT_FALSE(seen.rangeEnabled);
}

TEST_F(PrintDialogTest, APrintFromAModalWindowOffersNoDeferring)
{
    const auto offersDeferring = [this] {
        PrintDialogAnswer answer;
        bool offered = false;
        EXPECT_TRUE(run(
            [&](PrInit& dialog) {
                // This asks whether the button would show if the dialog did, so the answer does
                // not depend on the dialog being on screen.
                offered = dialog.Command1[3].isVisibleTo(&dialog);
                dialog.Command1_Click(0);
            },
            answer));
        return offered;
    };
    // Hidden is tried first and then allowed, which shows that the choice is made afresh at each
    // opening.
    kvb::OutputRequests().DeferHidden = true;
    EXPECT_FALSE(offersDeferring());
    kvb::OutputRequests().DeferHidden = false;
    EXPECT_TRUE(offersDeferring());
}

TEST_F(PrintDialogTest, NoAttachmentsForAnAccountThatDoesNotExist)
{
    // Neither number belongs to an account here, so no attachments are offered and none are left
    // pending for the engine.
    for (qint32 account : {0, 99}) {
        kvb::PrintJobEngine().AttachCptNum = account;
        Seen seen;
        PrintDialogAnswer answer;
        ASSERT_TRUE(run(
            [&](PrInit& dialog) {
                seen = see(dialog);
                dialog.Command1_Click(0);
            },
            answer));
        EXPECT_FALSE(seen.attachments) << account;
        EXPECT_FALSE(kvb::PrintJobEngine().AttachPending);
    }
}

TEST_F(PrintDialogTest, AttachmentsFollowTheTickRulesAndAreRemembered)
{
    // This account has two fee notes, so the list of notes has three rows: one for all of them,
    // then T1 and T2. In the tick strings below, x is a ticked row and a dot an empty one.
    kvb::PrintJobEngine().AttachCptNum = 12;
    PrintDialogAnswer answer;
    ASSERT_TRUE(run(
        [&](PrInit& dialog) {
            EXPECT_TRUE(see(dialog).attachments);
            EXPECT_EQ(texts(dialog.List3), (QStringList{QStringLiteral("Edition du compte 4110-DUPONT Dupont Jean"),
                                                        QStringLiteral("Relevé du compte 4110-DUPONT Dupont Jean")}));
            EXPECT_EQ(texts(dialog.List2), (QStringList{QStringLiteral("Toutes les taxes"), QStringLiteral("T1 (T) Vente"),
                                                        QStringLiteral("T2 Donation")}));
            EXPECT_EQ(texts(dialog.List4), (QStringList{QStringLiteral("Décompte détaillé"), QStringLiteral("Décompte résumé"),
                                                        QStringLiteral("Duplicata des factures")}));
            EXPECT_FALSE(dialog.Check1->isChecked());
            EXPECT_FALSE(dialog.List2->isEnabled());

            // The box opens up the lists, which are disabled until it is ticked.
            dialog.Check1->click();
            EXPECT_TRUE(dialog.List2->isEnabled());
            EXPECT_TRUE(dialog.CheckArchive->isEnabled());

            tick(dialog.List3, 0, true);
            tick(dialog.List3, 1, true);
            // The two account documents exclude each other: ticking row 1 cleared row 0.
            EXPECT_EQ(ticks(dialog.List3), QStringLiteral(".x"));

            tick(dialog.List4, 0, true); // a fee document with no note: every note
            EXPECT_EQ(ticks(dialog.List2), QStringLiteral("xxx"));
            tick(dialog.List4, 1, true);
            // Detailed and summary statements exclude each other as well, while the invoice copies
            // in row 2 can be ticked beside either.
            EXPECT_EQ(ticks(dialog.List4), QStringLiteral(".x."));
            tick(dialog.List4, 2, true);

            tick(dialog.List2, 1, false); // one note less: no longer all of them
            // Unticking T1 also clears the row for all notes, so just T2 remains.
            EXPECT_EQ(ticks(dialog.List2), QStringLiteral("..x"));
            tick(dialog.List2, 0, true);
            EXPECT_EQ(ticks(dialog.List2), QStringLiteral("xxx"));
            // The first row works both ways: ticking it ticks every note, and unticking it clears
            // them all.
            tick(dialog.List2, 0, false);
            EXPECT_EQ(ticks(dialog.List2), QStringLiteral("..."));
            tick(dialog.List2, 2, true);
            // A tick leaves no row current, so no highlight stays in the list.
            EXPECT_EQ(dialog.List2->currentRow(), -1);
            dialog.Command1_Click(0);
        },
        answer));

    const kvb::PrintJobEngineState& engine = kvb::PrintJobEngine();
    EXPECT_TRUE(engine.AttachPending);
    // The kind is the ticked row plus one: row 1, the "Relevé", gives 2. The fee letter test below
    // shows row 0 giving 1.
    EXPECT_EQ(engine.AttachCptKind, 2);
    EXPECT_EQ(engine.AttachFeeKind, 2);
    EXPECT_TRUE(engine.AttachInvoiceCopies);
    // T2 was the one note ticked when the dialog closed, and 102 is its number. The row for all
    // notes adds no number of its own.
    EXPECT_EQ(engine.AttachFeeNums, QList<qint32>{102});
    const QString section = QStringLiteral("PRINT-CPL");
    // Keys are made of the list name and the row, and a tick is stored as -1, an empty row as 0.
    EXPECT_EQ(kvb::ReadIniKey(section, QStringLiteral("LIST3_1"), QString(), programIni()), QStringLiteral("-1"));
    EXPECT_EQ(kvb::ReadIniKey(section, QStringLiteral("LIST3_0"), QString(), programIni()), QStringLiteral("0"));
    EXPECT_EQ(kvb::ReadIniKey(section, QStringLiteral("LIST4_2"), QString(), programIni()), QStringLiteral("-1"));
    EXPECT_EQ(kvb::ReadIniKey(section, QStringLiteral("LIST2_0"), QString(), programIni()), QStringLiteral("0"));

    // The next print offers the same ticks; the first note item stays unticked as remembered.
    ASSERT_TRUE(run(
        [&](PrInit& dialog) {
            EXPECT_EQ(ticks(dialog.List3), QStringLiteral(".x"));
            EXPECT_EQ(ticks(dialog.List4), QStringLiteral(".xx"));
            // T2 was ticked when the first dialog closed, yet it comes back empty: the ticks of
            // single notes are not carried over.
            EXPECT_EQ(ticks(dialog.List2), QStringLiteral("..."));
            dialog.Command1_Click(2);
        },
        answer) == false);
}

TEST_F(PrintDialogTest, TickingTheAttachmentsGivesTheFocusBackToTheLastButton)
{
    kvb::PrintJobEngine().AttachCptNum = 12;
    PrintDialogAnswer answer;
    run(
        [&](PrInit& dialog) {
            // Keyboard focus belongs to the active window, so the dialog is activated before focus
            // is moved about in it.
            QApplication::setActiveWindow(&dialog);
            dialog.Command1[3].setFocus();
            // A click with the mouse: the box takes the focus, then ticks.
            dialog.Check1->setFocus(Qt::MouseFocusReason);
            dialog.Check1->click();
            EXPECT_TRUE(dialog.Check1->isChecked());
            // The box hands the focus back to the button that had it before, here button 3.
            EXPECT_EQ(dialog.focusWidget(), &dialog.Command1[3]);
            dialog.Command1_Click(2);
        },
        answer);
}

TEST_F(PrintDialogTest, SingleFeeNoteIsNotTickedByAFeeDocument)
{
    // This account has a single fee note, so the list shows that note alone, without a row for all
    // notes.
    kvb::PrintJobEngine().AttachCptNum = 13;
    PrintDialogAnswer answer;
    run(
        [&](PrInit& dialog) {
            EXPECT_EQ(texts(dialog.List2), QStringList{QStringLiteral("T3 Bail")});
            dialog.Check1->click();
            tick(dialog.List4, 0, true);
            // With two notes the same tick fills the whole list, but here the note stays empty and
            // the user has to tick it.
            EXPECT_EQ(ticks(dialog.List2), QStringLiteral("."));
            dialog.Command1_Click(2);
        },
        answer);
}

TEST_F(PrintDialogTest, FeeLetterModeTakesItsTicksFromTheFeeWindowAndRemembersNothing)
{
    const QString feeIni = path(QStringLiteral("windows/COURRIER_TAXE.INI"));
    const QString section = QStringLiteral("COURRIER_TAXE");
    // The dialog takes its ticks from these keys as it opens, so they must be written before the
    // run.
    kvb::WriteIniKey(section, QStringLiteral("EDITION_COMPTE"), QStringLiteral("1"), feeIni);
    kvb::WriteIniKey(section, QStringLiteral("NUMJTX"), QStringLiteral("102"), feeIni);
    kvb::WriteIniKey(section, QStringLiteral("DECOMPTE"), QStringLiteral("1"), feeIni);
    // Both statement keys are set, and the summary wins: row 0 stays empty, row 1 is ticked, and
    // the invoice copies add row 2, giving ".xx".
    kvb::WriteIniKey(section, QStringLiteral("DECOMPTE_RESUME"), QStringLiteral("1"), feeIni);
    kvb::WriteIniKey(section, QStringLiteral("DUPLICATA"), QStringLiteral("1"), feeIni);
    kvb::PrintJobEngine().AttachCptNum = 12;
    kvb::PrintJobEngine().FeeLetterMode = true;

    PrintDialogAnswer answer;
    ASSERT_TRUE(run(
        [&](PrInit& dialog) {
            EXPECT_TRUE(dialog.Check1->isChecked());
            EXPECT_EQ(ticks(dialog.List3), QStringLiteral("x."));
            // The note number 102 from the ini narrows the list to T2, already ticked, though the
            // account has two notes.
            EXPECT_EQ(texts(dialog.List2), QStringList{QStringLiteral("T2 Donation")});
            EXPECT_EQ(ticks(dialog.List2), QStringLiteral("x"));
            EXPECT_EQ(ticks(dialog.List4), QStringLiteral(".xx"));
            dialog.Command1_Click(0);
        },
        answer));
    EXPECT_TRUE(kvb::PrintJobEngine().AttachPending);
    EXPECT_EQ(kvb::PrintJobEngine().AttachCptKind, 1);
    EXPECT_EQ(kvb::PrintJobEngine().AttachFeeKind, 2);
    EXPECT_EQ(kvb::PrintJobEngine().AttachFeeNums, QList<qint32>{102});
    // Row 0 of this list was ticked on printing, so a dialog that remembered its ticks would have
    // left a value under this key.
    EXPECT_TRUE(kvb::ReadIniKey(QStringLiteral("PRINT-CPL"), QStringLiteral("LIST3_0"), QString(), programIni()).isEmpty());
}

} // namespace
