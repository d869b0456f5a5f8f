#include "rents/records/buildinglistprint.h"

#include "accounts/records/rowvalues.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/prefs/prefs.h"
#include "core/text/accounts/cptcode.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/vb/format/format.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "rents/records/buildings.h"

namespace kvb {

namespace {

// Rows are 14 units high from 96; a page takes a lease while no more than 60 rows are used.
constexpr int buildinglistRowsPerPage = 60;

qint32 buildinglistTop(int row)
{
    return 96 + 14 * row;
}

void buildinglistText(qint32 left, qint32 right, int row, const QString& text, qint32 align)
{
    PrintJobText({left, buildinglistTop(row), right, buildinglistTop(row) + 14}, text, align);
}

void buildinglistFont(bool bold)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, false, false);
}

void buildinglistHeadings()
{
    buildinglistFont(true);
    struct Heading {
        qint32 left, right;
        const char* caption;
        qint32 align;
    };
    const Heading headings[] = {{10, 45, "No lot", PrintJobAlign::Left},
                                {48, 298, "Propriétaire", PrintJobAlign::Left},
                                {301, 501, "No bail / Locataire ", PrintJobAlign::Left},
                                {504, 547, "Entrée", PrintJobAlign::Centre},
                                {550, 593, "Batim.", PrintJobAlign::Centre},
                                {596, 639, "Niveau", PrintJobAlign::Centre},
                                {642, 685, "Porte", PrintJobAlign::Centre},
                                {688, 738, "No INVAR", PrintJobAlign::Left}};
    for (const Heading& h : headings)
        buildinglistText(h.left, h.right, 0, QString::fromUtf8(h.caption), h.align);
    PrintJobLine(10, buildinglistTop(0) - 2, 735, buildinglistTop(0) - 2);
    PrintJobLine(10, buildinglistTop(1) + 2, 735, buildinglistTop(1) + 2);
    buildinglistFont(false);
}

// An account number without its class: the account code from its sixth character on.
QString buildinglistAccountNumber(const QString& classe, const QString& ncpt)
{
    return AccountCode(classe, ncpt).mid(5);
}

QString buildinglistDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

class BuildingListPrinter {
public:
    BuildingListPrinter(const QString& title, BuildingListOrder order, int year)
        : title_(title), order_(order), firstDay_(year, 1, 1), lastDay_(year, 12, 31)
    {
        headerTexts_ = ReadReportHeaderTexts(0);
    }

    bool run(platform::db::Database db)
    {
        platform::db::Recordset count = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM IMMEUBLE"));
        const double buildings = count.Eof() ? 0 : count.Value("N").number();
        count.Close();
        ProgressWindow* progress = InstalledProgressWindow();
        if (progress) {
            progress->ShowCancellable(title_);
            progress->SetText(QStringLiteral("Préparation des données..."));
        }
        const QString order = order_ == BuildingListOrder::ByLocality ? QStringLiteral("IMMEUBLE.CP, IMMEUBLE.LOC, IMMEUBLE.NOIMM")
                                                                        : QStringLiteral("IMMEUBLE.NOIMM");
        // Only lots with leases print: one pass over buildings, lots and leases joined.
        platform::db::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT IMMEUBLE.NUM AS INUM, IMMEUBLE.NOIMM AS NOIMM, IMMEUBLE.NOM AS NOM, IMMEUBLE.ADR AS ADR, "
                           "IMMEUBLE.NO AS NO, IMMEUBLE.CP AS CP, IMMEUBLE.LOC AS LOC, LOT.NOLOT AS NOLOT, "
                           "LOT.ENTREE AS ENTREE, LOT.BATIMENT AS BATIMENT, LOT.NIVEAU AS NIVEAU, LOT.PORTE AS PORTE, "
                           "LOT.NINVAR AS NINVAR, P.NUM AS PNUM, P.CLASSE AS PCLASSE, P.NCPT AS PNCPT, P.LIB AS PLIB, "
                           "BAIL.NOBAIL AS NOBAIL, BAIL.DTENTREE AS DTENTREE, BAIL.DTFIN AS DTFIN, L.NUM AS TNUM, "
                           "L.CLASSE AS TCLASSE, L.NCPT AS TNCPT, L.LIB AS TLIB "
                           "FROM ((((IMMEUBLE INNER JOIN LOT ON LOT.NUMIMM=IMMEUBLE.NUM) "
                           "INNER JOIN BAIL_LOT ON BAIL_LOT.NUMLOT=LOT.NUM) INNER JOIN BAIL ON BAIL.NUM=BAIL_LOT.NUMBAIL) "
                           "LEFT JOIN CPT AS P ON P.NUM=LOT.NUMPROP) LEFT JOIN CPT AS L ON L.NUM=BAIL.NUMLOC "
                           "ORDER BY ")
                + order + QStringLiteral(", IMMEUBLE.NUM, LOT.NOLOT, LOT.NUM, BAIL.DTENTREE"),
            platform::db::dbOpenSnapshot);
        qint32 building = 0;
        int done = 0;
        bool stopped = false;
        for (; !rs.Eof(); rs.MoveNext()) {
            const qint32 num = qint32(RowNumber(rs, "INUM"));
            if (num != building) {
                if (progress && progress->StopRequested()) {
                    stopped = true;
                    break;
                }
                closeBuilding();
                building = num;
                ++done;
                if (progress && buildings > 0) {
                    progress->SetText(QStringLiteral("Préparation des données...")
                                      + platform::Format(double(done) / buildings, QStringLiteral("###.00 %")));
                    DoEventsGuarded();
                }
                openBuilding(rs);
            }
            if (order_ == BuildingListOrder::ByLocality && !overlapsYear(rs))
                continue;
            printLease(rs);
        }
        rs.Close();
        if (!stopped) {
            closeBuilding();
            if (pageOpen_)
                EndPrintPage();
        }
        return !stopped;
    }

private:
    bool overlapsYear(const platform::db::Recordset& rs) const
    {
        const QDate end = RowDate(rs, "DTFIN");
        const QDate entry = RowDate(rs, "DTENTREE");
        return (!end.isValid() || end >= firstDay_) && (!entry.isValid() || entry <= lastDay_);
    }

    void openBuilding(const platform::db::Recordset& rs)
    {
        buildingPrinted_ = false;
        noImm_ = RowText(rs, "NOIMM");
        cp_ = RowText(rs, "CP");
        loc_ = RowText(rs, "LOC");
        address_ = RowText(rs, "ADR") + u' ' + RowText(rs, "NO") + u' ' + RowText(rs, "NOM").trimmed() + QStringLiteral(" - ")
                   + cp_ + u' ' + loc_;
    }

    // Before the first lease of a building: the page break of a full page, or of a new locality.
    void breakForBuilding()
    {
        if (!pageOpen_)
            return;
        if (row_ >= buildinglistRowsPerPage || (order_ == BuildingListOrder::ByLocality && loc_ != pageLoc_)) {
            EndPrintPage();
            pageOpen_ = false;
        }
    }

    void newPage()
    {
        NewPrintPage();
        pageOpen_ = true;
        ++page_;
        pageLoc_ = loc_;
        const QString subtitle = order_ == BuildingListOrder::ByLocality ? cp_ + u' ' + loc_ : QString();
        DrawReportHeader(title_, subtitle, qint16(page_), headerTexts_.officeLine, headerTexts_.dateText, headerTexts_.entryNoText,
                         true, 0);
        buildinglistHeadings();
        row_ = 2;
    }

    void printLease(const platform::db::Recordset& rs)
    {
        if (!buildingPrinted_)
            breakForBuilding();
        if (pageOpen_ && row_ > buildinglistRowsPerPage) {
            EndPrintPage();
            pageOpen_ = false;
        }
        if (!pageOpen_)
            newPage();
        if (!buildingPrinted_) {
            buildinglistFont(true);
            buildinglistText(10, 110, row_, QStringLiteral("Immeuble : ") + noImm_, PrintJobAlign::Left);
            buildinglistFont(false);
            buildinglistText(113, 713, row_, address_, PrintJobAlign::Left);
            row_ += 2;
            buildingPrinted_ = true;
        }
        const QString noLot = RowText(rs, "NOLOT");
        if (noLot != lastLot_) {
            buildinglistText(10, 45, row_, noLot, PrintJobAlign::Left);
            if (RowNumber(rs, "PNUM") != 0)
                buildinglistText(48, 298, row_,
                                 buildinglistAccountNumber(RowText(rs, "PCLASSE"), RowText(rs, "PNCPT")) + u' ' + RowText(rs, "PLIB"),
                                 PrintJobAlign::Left);
            const struct {
                qint32 left, right;
                const char* field;
            } places[] = {{504, 544, "ENTREE"}, {547, 587, "BATIMENT"}, {590, 630, "NIVEAU"}, {633, 673, "PORTE"}, {676, 726, "NINVAR"}};
            for (const auto& place : places)
                buildinglistText(place.left, place.right, row_, RowText(rs, place.field), PrintJobAlign::Centre);
            lastLot_ = noLot;
        }
        if (RowNumber(rs, "TNUM") != 0)
            buildinglistText(301, 501, row_,
                             RowText(rs, "NOBAIL") + QStringLiteral("  ") + buildinglistAccountNumber(RowText(rs, "TCLASSE"), RowText(rs, "TNCPT"))
                                 + u' ' + RowText(rs, "TLIB"),
                             PrintJobAlign::Left);
        QString dates = QStringLiteral("Date entrée : ") + buildinglistDate(RowDate(rs, "DTENTREE"));
        const QDate end = RowDate(rs, "DTFIN");
        if (end.isValid())
            dates += QStringLiteral(" - Date sortie : ") + buildinglistDate(end);
        buildinglistText(338, 601, row_ + 1, dates, PrintJobAlign::Left);
        row_ += 2;
    }

    void closeBuilding()
    {
        if (!buildingPrinted_)
            return;
        const qint32 y = 108 + 14 * (row_ - 1);
        PrintJobLine(10, y, 735, y);
        ++row_;
        buildingPrinted_ = false;
    }

    QString title_;
    BuildingListOrder order_;
    QDate firstDay_, lastDay_;
    ReportHeaderTexts headerTexts_;
    QString noImm_, cp_, loc_, address_, pageLoc_, lastLot_;
    bool buildingPrinted_ = false;
    bool pageOpen_ = false;
    int row_ = 0;
    int page_ = 0;
};

} // namespace

bool DrawBuildingList(platform::db::Database db, const QString& title, BuildingListOrder order, int year)
{
    return BuildingListPrinter(title, order, year).run(db);
}

bool PrintBuildingList(platform::db::Database db, const QString& title, BuildingListOrder order)
{
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return false;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT TOP 1 NUM FROM IMMEUBLE"));
    const bool empty = rs.Eof();
    rs.Close();
    if (empty)
        return false;
    const int year = ReadPref(Pref::DateComptable, db).right(4).toInt();
    OpenPrintJob(title);
    const bool completed = DrawBuildingList(db, title, order, year);
    ClosePrintJob();
    if (ProgressWindow* progress = InstalledProgressWindow())
        progress->Unload();
    if (completed)
        DispatchPrintJob(answer);
    return completed;
}

} // namespace kvb
