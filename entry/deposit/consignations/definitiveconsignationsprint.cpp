/*
 * Lays the register's rows out as blocks in a print job. PrintConsiDef opens the job, reads each
 * row by its number and hands it to DefinitivePrint, whose line counter decides where the texts go
 * and when a new page is due. Pages are started by the rows themselves, so an empty list starts
 * none. The job must be open before the first Row, and Finish must end the last page before the
 * job is closed.
 */
#include "entry/deposit/consignations/definitiveconsignationsprint.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/format/format.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

namespace kvb {

namespace {

constexpr int definitiveprintLastLine = 62;

qint32 definitiveprintY(int line)
{
    return 96 + 14 * line;
}

void definitiveprintText(int line, qint32 left, qint32 right, const QString& text, qint32 align = PrintJobAlign::Left)
{
    PrintJobText({left, definitiveprintY(line), right, definitiveprintY(line) + 14}, text, align);
}

class DefinitivePrint {
public:
    DefinitivePrint(const QString& title, const QString& subtitle) : title_(title), subtitle_(subtitle) {}

    void Row(const platform::db::Recordset& rs)
    {
        if (line_ > definitiveprintLastLine) {
            EndPrintPage();
            line_ = 0;
        }
        if (line_ == 0)
            startPage();
        definitiveprintText(line_, 10, 55, platform::Format(rs.Value(u"DATE"), QStringLiteral("DD/MM/YY")), PrintJobAlign::Centre);
        definitiveprintText(line_, 58, 95, platform::Format(rs.Value(u"NOECR"), QStringLiteral("000000")), PrintJobAlign::Centre);
        definitiveprintText(line_, 98, 148, RowText(rs, "PIECE"));
        definitiveprintText(line_, 151, 501, RowText(rs, "NCPT") + u' ' + RowText(rs, "INTITULE"));
        definitiveprintText(line_, 504, 622, FormatNum(RowNumber(rs, "MT"), AmountFormat()), PrintJobAlign::Right);
        definitiveprintText(line_, 625, 735, RowText(rs, "NUMTXT1"), PrintJobAlign::Right);
        ++line_;
        definitiveprintText(line_, 151, 501, RowText(rs, "AFF"));
        definitiveprintText(line_, 272, 622, RowText(rs, "MOTIF"), PrintJobAlign::Right);
        definitiveprintText(line_, 625, 735, RowText(rs, "NUMTXT2"), PrintJobAlign::Right);
        // Trimming makes the text empty when both fields are, so that it is skipped below like any
        // other empty address line.
        const QString town = (RowText(rs, "CP") + u' ' + RowText(rs, "LOC")).trimmed();
        for (const QString& text : {RowText(rs, "ADR1"), RowText(rs, "ADR2"), RowText(rs, "ADR3"), RowText(rs, "ADR4"), town,
                                    RowText(rs, "PAYS")}) {
            // The line advances only for a text that is printed, so empty fields leave no gap.
            if (!text.isEmpty())
                definitiveprintText(++line_, 151, 501, text);
        }
        PrintJobLine(10, definitiveprintY(line_ + 1) + 7, 735, definitiveprintY(line_ + 1) + 7);
        line_ += 2;
    }

    bool Finish()
    {
        // Only startPage raises the count, so 0 means that no row came and no page is open to be
        // ended.
        if (page_ == 0)
            return false;
        EndPrintPage();
        return true;
    }

private:
    void startPage()
    {
        NewPrintPage();
        ++page_;
        PrintReportHeader(title_, subtitle_, qint16(page_), true, 0);
        PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
        definitiveprintText(0, 10, 55, QStringLiteral("DATE"), PrintJobAlign::Centre);
        definitiveprintText(0, 58, 95, QStringLiteral("ECR."), PrintJobAlign::Centre);
        definitiveprintText(0, 98, 148, QStringLiteral("PIECE"));
        definitiveprintText(0, 151, 501, QStringLiteral("COMPTE / AFFAIRE / ADRESSE"));
        definitiveprintText(0, 504, 622, QStringLiteral("MONTANT / MOTIF"), PrintJobAlign::Right);
        definitiveprintText(0, 625, 735, QStringLiteral("DECL./RECEP."), PrintJobAlign::Right);
        for (const qint32 y : {92, 110, 112})
            PrintJobLine(10, y, 735, y);
        // Row sets no font, so the one left here serves for the whole page.
        PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
        line_ = 2;
    }

    QString title_;
    QString subtitle_;
    int page_ = 0;
    int line_ = 0;
};

} // namespace

bool PrintConsiDef(const QString& title, const QString& subtitle, const QList<qint32>& nums)
{
    OpenPrintJob(title);
    DefinitivePrint print(title, subtitle);
    for (const qint32 num : nums) {
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CONSIDEF WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
        // A number without a row is passed over, and the others are still printed.
        if (!rs.Eof())
            print.Row(rs);
        rs.Close();
    }
    const bool printed = print.Finish();
    ClosePrintJob();
    return printed;
}

} // namespace kvb
