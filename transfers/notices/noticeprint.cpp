/*
 * Draws a transfer's notice or preparatory document into the current print job. PrintAvisOpere
 * loads the transfer's rows, and NoticeDrawer lays them out from the top down: a bank part taken
 * from the stored message text when the state calls for it, then the office part with debited
 * accounts, case, credited account and people. Each drawing step receives a y and most answer the
 * next one, so the blocks must run in order. The page counter belongs to the caller and goes up
 * with each page begun; the report header's top offset is shared state, reset at the end.
 */
#include "transfers/notices/noticeprint.h"
#include "core/edi/edititle.h"
#include "transfers/notices/noticetext.h"
#include "transfers/rowfields.h"

#include "core/amounts/amounts.h"
#include "core/bank/details/iban.h"
#include "core/bank/details/journalbank.h"
#include "core/records/books/depositaccountmode.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/knownfolders.h"
#include "core/text/accounts/cptcode.h"
#include "core/users/userlist.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/variant/variant.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/layout/reportheaderstate.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <algorithm>
#include <vector>

namespace kvb {

namespace {

using platform::db::Recordset;
using namespace noticepage;

const QString font = QStringLiteral("Arial");
// The fields of a transfer row the document shows.
struct DocRow {
    int etat = 0;
    QString aotxt, listeValid, benef, cdbq, cdgui, compte, cle, iban, bic, pays, banque, agence, bqCp, bqLoc;
    QString idAff, libAff, lib, preparateur, responsable;
    int typeKvb = 0, multi = 0, indice = 0, format = 0, urgent = 0;
    qint32 numCpt = 0, num4119 = 0, numJl = 0, noEdi = 0, noEcr = 0;
    double mt = 0, tot = 0;
    QDateTime date, dtCrea, dtSouhait; // the first row's alone (readRow)
};

// Pending rows have no DATE field: a field the table lacks reads as no date.
QDateTime rowDateTime(const Recordset& rs, const char* field)
{
    try {
        const platform::Variant value = rs.Value(QString::fromLatin1(field));
        // A null or non-date value gives an invalid QDateTime, which the drawing code tests with
        // isValid or prints as an empty text.
        return value.isDate() ? platform::DateTimeOfSerial(value.dateSerial()) : QDateTime();
    } catch (const platform::Error&) {
        return {};
    }
}

// The dates only when withDates is set: the notice shows those of its first row alone, and a
// date and time made for each of a list's rows would cost more than the row.
DocRow readRow(const Recordset& rs, bool withDates)
{
    DocRow r;
    r.etat = int(FieldLong(rs, "ETAT"));
    r.aotxt = VariantText(rs.Value(QStringLiteral("AOTXT")));
    r.listeValid = VariantText(rs.Value(QStringLiteral("LISTEVALID")));
    r.benef = FieldText(rs, "BENEF");
    r.cdbq = FieldText(rs, "CDBQ");
    r.cdgui = FieldText(rs, "CDGUI");
    r.compte = FieldText(rs, "COMPTE");
    r.cle = FieldText(rs, "CLE");
    r.iban = FieldText(rs, "IBAN");
    r.bic = FieldText(rs, "BIC");
    r.pays = FieldText(rs, "PAYSBENEF");
    r.banque = FieldText(rs, "BANQUE");
    r.agence = FieldText(rs, "AGENCE");
    r.bqCp = FieldText(rs, "BQ_CP");
    r.bqLoc = FieldText(rs, "BQ_LOC");
    r.idAff = FieldText(rs, "IDAFF");
    r.libAff = FieldText(rs, "LIBAFF");
    r.lib = FieldText(rs, "LIB");
    r.preparateur = FieldText(rs, "PREPARATEUR");
    r.responsable = FieldText(rs, "RESPONSABLE");
    r.typeKvb = int(FieldLong(rs, "TYPEKVB"));
    r.multi = int(FieldLong(rs, "MULTI"));
    r.indice = int(FieldLong(rs, "INDICE"));
    r.format = int(FieldLong(rs, "FORMAT"));
    r.urgent = int(FieldLong(rs, "URGENT"));
    r.numCpt = FieldLong(rs, "NUMCPT");
    r.num4119 = FieldLong(rs, "NUM4119");
    r.numJl = FieldLong(rs, "NUMJL");
    r.noEdi = FieldLong(rs, "NOEDI");
    r.noEcr = FieldLong(rs, "NOECR");
    r.mt = FieldNumber(rs, "MT");
    r.tot = FieldNumber(rs, "TOT");
    if (withDates) {
        r.date = rowDateTime(rs, "DATE");
        r.dtCrea = rowDateTime(rs, "DTCREA");
        r.dtSouhait = rowDateTime(rs, "DTSOUHAIT");
    }
    return r;
}

// The rows of the transfer whose first row is num, in their order.
std::vector<DocRow> transferRows(const QString& table, qint32 num)
{
    platform::db::Database db = MainDb();
    // Any name other than VRTVALID, whatever its case, means the pending table. The query text
    // receives one of two literals and not the argument itself.
    const bool archived = table.compare(QLatin1String("VRTVALID"), Qt::CaseInsensitive) == 0;
    const QString from = archived ? QStringLiteral("VRTVALID") : QStringLiteral("VIREMENTS");
    Recordset head = db.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE NUM=?").arg(from), 0, {num});
    std::vector<DocRow> rows;
    if (head.Eof())
        return rows;
    const platform::Variant noEcr = head.Value(QStringLiteral("NOECR"));
    Recordset rs;
    // The rows of one transfer are tied by a shared key, which differs by table: the entry number
    // for pending rows, the piece for archived ones. An archived piece that is the bare letter "E"
    // carries no number to tell transfers apart, so the entry number and the date are used
    // together instead.
    if (!archived)
        rs = db.OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS WHERE NOECR=? ORDER BY NUM"), 0, {noEcr});
    else if (FieldText(head, "PIECE") == QLatin1String("E"))
        rs = db.OpenRecordset(QStringLiteral("SELECT * FROM VRTVALID WHERE NOECR=? AND [DATE]=? ORDER BY NUM"), 0,
                              {noEcr, head.Value(QStringLiteral("DATE"))});
    else
        rs = db.OpenRecordset(QStringLiteral("SELECT * FROM VRTVALID WHERE PIECE=? ORDER BY NUM"), 0, {head.Value(QStringLiteral("PIECE"))});
    // rows.empty() is true for the first row only, which is how that row alone gets its dates.
    for (; !rs.Eof(); rs.MoveNext())
        rows.push_back(readRow(rs, rows.empty()));
    return rows;
}

qint32 lineY(qint32 top, int line) { return top + line * Line; }

void labelFont() { PrintJobFont(font, 8, true, false, false); }
void valueFont() { PrintJobFont(font, 8, false, false, false); }

// A text of one or several lines, each line in its own 14-unit band from y.
void textLines(qint32 left, qint32 y, qint32 right, const QStringList& lines, qint32 align = PrintJobAlign::Left)
{
    for (int i = 0; i < lines.size(); ++i)
        PrintJobText({left, y + i * Line, right, y + (i + 1) * Line}, lines[i], align);
}

// Splitting an empty text would give one empty line, so nothing to print is answered as an empty
// list and takes no height. Callers select the value font before wrapping, the font the lines are
// then drawn in.
QStringList wrapped(const QString& text, qint32 width)
{
    QString out;
    WrapPrintText(text, out, width, false);
    return out.isEmpty() ? QStringList{} : out.split(QStringLiteral("\r\n"));
}

// The label and the first value share the top line, the values starting gap units from the cell's
// left edge. The cell does not grow: the caller must size it for the number of values. The value
// font is left selected on return.
void labelled(const PrintJobRect& cell, const QString& label, qint32 gap, const QStringList& values)
{
    PrintJobFrame(cell);
    labelFont();
    PrintJobText({cell.Left, cell.Top, cell.Right, cell.Top + Line}, label, PrintJobAlign::Left);
    valueFont();
    textLines(cell.Left + gap, cell.Top, cell.Right, values);
}

// Draws the column rules and closes them with a bottom line from the first x to the last, so xs
// must be non-empty and run from left to right.
void verticals(const std::vector<qint32>& xs, qint32 top, qint32 bottom)
{
    for (const qint32 x : xs)
        PrintJobLine(x, top, x, bottom);
    PrintJobLine(xs.front(), bottom, xs.back(), bottom);
}

QString amount(double value) { return FormatNum(platform::Variant::Double(value), AmountFormat()); }

// The leading space keeps the text off the cell's frame; empty parts still leave their separating
// spaces.
QString bankAccountText(const QString& bank, const QString& branch, const QString& account, const QString& key)
{
    return u' ' + bank + u' ' + branch + u' ' + account + u' ' + key;
}

// The validators' list: up to the first tab, then the rest on the next line.
QStringList validatorLines(const QString& list)
{
    // "A", "B" and "C" joined by tabs become the two lines "A" and "B C", so the result has at
    // most two lines however many validators there are.
    const qsizetype tab = list.indexOf(u'\t');
    return tab < 0 ? QStringList{list} : QStringList{list.left(tab), list.mid(tab + 1).replace(u'\t', u' ')};
}

// Draws one transfer, once. The rows must not be empty, because the first one is bound as the head
// in the constructor, and they must not be added to or removed afterwards, because that head is a
// reference into them.
class NoticeDrawer {
public:
    NoticeDrawer(TransferDocKind kind, std::vector<DocRow> rows, qint16& pages)
        : kind_(kind), rows_(std::move(rows)), head_(rows_.front()), pages_(pages), text_(head_.aotxt)
    {
        // Type 3 counts as a closing request only in the new deposit account mode; otherwise the
        // same row is drawn as an ordinary transfer.
        closing_ = NewDepositAccountMode() && head_.typeKvb == 3;
        plural_ = rows_.size() > 1 ? QStringLiteral("S") : QString();
        // A preparatory closing request is printed without amounts, and with a cause composed from
        // the case and its deposit account.
        prepClosing_ = kind_ == TransferDocKind::Preparatory && closing_;
    }

    void Draw()
    {
        NewPrintPage();
        ++pages_;
        qint32 officeTop = 10;
        bool ownPage = false;
        // Only a notice in states 1 to 4 has a bank part. The other states, and each preparatory
        // document, start with the office part at the top of the page.
        const bool bank = kind_ == TransferDocKind::Notice && head_.etat >= 1 && head_.etat <= 4;
        if (bank) {
            officeTop = drawBankPart();
            // Up to 4 rows, the office part follows the bank's on the same page. From 5 rows it
            // starts a page of its own and gets the full page limit instead of the shorter one.
            if (rows_.size() > 4) {
                EndPrintPage();
                NewPrintPage();
                ++pages_;
                officeTop = 10;
                ownPage = true;
            }
        }
        drawOffice(officeTop, bank && !ownPage ? OfficeLimitBelowBank : OfficeLimit);
        EndPrintPage();
        // officeHeader moved this shared offset; left as it was, it would shift the headers of
        // later reports.
        ReportHeaderValues().HeaderTopOffset = 0;
    }

private:
    // The bank's part; answers the top of the office part below it.
    qint32 drawBankPart()
    {
        const qint32 top = 10;
        const QString logo = GetDataFolder() + QStringLiteral("Anx\\cdc.gif");
        // An unreadable image gives a size that is not positive, which the test below turns into
        // no logo and which also keeps the division away from zero.
        const QSize size = QImageReader(platform::MapPath(logo)).size();
        const bool shown = QFileInfo::exists(platform::MapPath(logo)) && size.width() > 0 && size.height() > 0;
        // The logo is 80 units wide and its height follows the image's proportions. Without an
        // image, 80 * 95 / 76 gives 100, so the frame keeps a usual height and the title stays in
        // place.
        const qint32 logoHeight = shown ? qint32(80.0 * size.height() / size.width()) : 80 * 95 / 76;
        if (shown)
            PrintJobPicture({15, 15, 95, 15 + logoHeight}, logo, false);
        PrintJobFrame({Left, 10, Right, 15 + logoHeight + 5});
        PrintJobFont(font, 20, true, false, true);
        PrintJobText({110, 10, Right, 15 + logoHeight + 5},
                     (QStringLiteral(" avis d'opéré ") + EdiTitle).toUpper() + QStringLiteral("\u00A0\u00A0"), PrintJobAlign::Right);

        qint32 y = lineY(top, 8);
        // Only the part before the first "|" is shown; a message without one is shown whole.
        const QString message = (text_.Value(QStringLiteral("MSG"), QStringLiteral("LIBMSG")) + u' ' +
                                 text_.Value(QStringLiteral("MSG"), QStringLiteral("CPLMSG")))
                                    .section(u'|', 0, 0);
        valueFont();
        // The width is that of the state cell less its label: the cell starts at 410 and the
        // values 40 further, hence 450, with 2 units of margin.
        const QStringList state = wrapped(message, Right - 450 - 2);
        // At least two lines, because the validators' cell beside it shares this height and may
        // need two.
        const qint32 height = qint32(std::max<qsizetype>(2, state.size())) * Line;
        PrintJobFrame({Left, y, 410, y + height});
        labelFont();
        textLines(Left + 2, y, 410, validatorLines(head_.listeValid));
        labelled({410, y, Right, y + height}, QStringLiteral(" ETAT :"), 40, state);
        y += height;

        // A closing request and a transfer keep their identifier in different sections of the
        // stored text.
        const QString uniqueId =
            text_.Value(closing_ ? QStringLiteral("CLOTURE") : QStringLiteral("VIREMENT"), QStringLiteral("UNIQUEID"));
        // The identifier is padded to seven digits, 123 becoming 0000123. An absent one stays
        // blank, as it would otherwise read 0000000.
        labelled({Left, y, 235, y + Line}, QStringLiteral(" NUMERO ") + EdiTitle + QStringLiteral(" :"), 130,
                 {uniqueId.isEmpty() ? QString() : FormatNum(platform::Variant::Double(platform::Val(uniqueId)), QStringLiteral("0000000"))});
        // The right side of this line depends on the state: 1 shows the reference and the date of
        // acceptance, 4 the effective date, and the others an empty frame that keeps the line
        // closed.
        if (head_.etat == 1) {
            labelled({235, y, 455, y + Line}, QStringLiteral(" REFERENCE CDC :"), 105, {text_.Value(QStringLiteral("AO"), QStringLiteral("REFEDI"))});
            labelled({455, y, Right, y + Line}, QStringLiteral(" DATE PRISE EN CHARGE CDC :"), 170,
                     {text_.Value(QStringLiteral("AO"), QStringLiteral("DTEDI"))});
        } else if (head_.etat == 4) {
            // A text of ten characters or more is cut to its first ten, which drops what follows a
            // date. A shorter one is taken as unusable, and the DTTC value of the AO section is
            // shown instead.
            const QString effect = text_.Value(QStringLiteral("VIREMENT"), QStringLiteral("DTEFFET"));
            labelled({235, y, 470, y + Line}, QStringLiteral(" DATE D'EFFET :"), 130,
                     {effect.size() > 9 ? effect.left(10) : text_.Value(QStringLiteral("AO"), QStringLiteral("DTTC"))});
            PrintJobFrame({470, y, Right, y + Line});
        } else {
            PrintJobFrame({235, y, Right, y + Line});
        }
        y += 2 * Line;
        return drawBankTable(y);
    }

    void bankHeader(qint32 y)
    {
        labelFont();
        PrintJobFrame({Left, y, Right, y + 2 * Line});
        PrintJobText({Left, y, 210, y + 2 * Line}, QStringLiteral(" COMPTE D'ORIGINE"), PrintJobAlign::Left);
        PrintJobText({210, y, 460, y + 2 * Line}, QStringLiteral(" CAUSE DU VERSEMENT"), PrintJobAlign::Left);
        PrintJobText({460, y, 660, y + 2 * Line}, QStringLiteral(" COMPTE DESTINATAIRE"), PrintJobAlign::Left);
        PrintJobText({660, y, Right, y + 2 * Line}, QStringLiteral("MONTANT"), PrintJobAlign::Centre);
        verticals({Left, 210, 460, 660, Right}, y, y + 2 * Line);
    }

    // Draws the bank's table from headerY and answers where the office part may start. Rows are
    // placed by line number on the page grid rather than by y, so that the page limit can be
    // tested on the same count.
    qint32 drawBankTable(qint32 headerY)
    {
        const std::vector<qint32> columns{Left, 210, 460, 660, Right};
        bankHeader(headerY);
        qint32 tableTop = headerY;
        int line = (headerY - 10) / Line + 3;
        // A multi transfer has one entry per row. Any other has a single beneficiary, so its rows,
        // which are debited accounts, add no entry here.
        const bool several = head_.multi == 1;
        const std::size_t entries = several ? rows_.size() : 1;
        valueFont();
        QStringList cause;
        if (several) {
            cause = wrapped(text_.Value(QStringLiteral("VIREMENT"), QStringLiteral("TXTLIB")), 250 - 4);
        } else if (closing_) {
            QStringList parts;
            // A damaged count reads no more than the lines a notice can hold.
            const int count = int(std::clamp(platform::Val(text_.Value(QStringLiteral("CLOTURE"), QStringLiteral("NLIB"))), 0.0, 999.0));
            // The pieces of the cause are numbered from 1 in the stored text; they are joined with
            // spaces and wrapped again to the column's width.
            for (int i = 1; i <= count; ++i)
                parts << text_.Value(QStringLiteral("CLOTURE"), QStringLiteral("TXTLIB_%1").arg(i));
            cause = wrapped(parts.join(u' ').trimmed(), 250 - 4);
        } else {
            cause = wrapped(text_.Value(QStringLiteral("VIREMENT"), QStringLiteral("TXTLIB")), 250 - 4);
        }
        const QString origin = QStringLiteral("ORIGINE");
        for (std::size_t j = 0; j < entries; ++j) {
            // Tested before an entry is drawn, so an entry is not split between pages. The open
            // columns are closed first, then the heading is repeated on the new page.
            if (line > BankRowsLimit) {
                verticals(columns, tableTop, lineY(10, line));
                EndPrintPage();
                NewPrintPage();
                ++pages_;
                tableTop = lineY(10, 1);
                bankHeader(tableTop);
                line = 4;
                // The heading left the label font selected.
                valueFont();
            }
            const qint32 y = lineY(10, line);
            // The sections are DEST1, DEST2 and so on for a multi transfer, in the order of the
            // rows, and plain DEST for a single one.
            const QString dest = several ? QStringLiteral("DEST%1").arg(j + 1) : QStringLiteral("DEST");
            const auto d = [&](const char* key) { return text_.Value(dest, QLatin1String(key)); };
            int used = 2;
            // The origin account and the cause belong to the whole transfer and are drawn beside
            // the first entry only. That entry must then be as tall as the cause, or the next
            // would be drawn over it.
            if (j == 0) {
                textLines(Left + 2, y, 210,
                          {bankAccountText(text_.Value(origin, QStringLiteral("CBQ")), text_.Value(origin, QStringLiteral("CGU")),
                                           text_.Value(origin, QStringLiteral("CPT")), text_.Value(origin, QStringLiteral("CLERIB"))),
                           text_.Value(origin, QStringLiteral("TITULAIRE"))});
                textLines(212, y, 460, cause);
                used = std::max<int>(used, int(cause.size()));
            }
            QStringList account;
            // Without a bank code the account is shown as an IBAN assembled from country, check
            // digits and account part. The BIC and country on the line below come from the
            // transfer's row, not from the stored text.
            if (!d("CBQ").isEmpty()) {
                account << bankAccountText(d("CBQ"), d("CGU"), d("CPT"), d("CLERIB"));
            } else {
                const DocRow& row = rows_[std::min(j, rows_.size() - 1)];
                account << u' ' + FormatIban(d("CPY") + d("CTR") + d("BBAN")) << u' ' + row.bic + QStringLiteral(" (") + row.pays + u')';
            }
            account << u' ' + d("TITULAIRE");
            textLines(460, y, 660, account);
            // The tallest column sets the height: an IBAN account takes 3 lines with its holder,
            // so beside a cause of 5 lines the entry uses 5, and without a cause 3.
            used = std::max<int>(used, int(account.size()));
            const QString mnt = d("MNTDEST");
            PrintJobText({660, y, Right - 2, y + Line}, mnt.isEmpty() ? QString() : amount(ParseMt(mnt)), PrintJobAlign::Right);
            line += used;
        }
        const qint32 bottom = lineY(10, line);
        verticals(columns, tableTop, bottom);
        PrintJobFrame({Left, tableTop, Right, bottom});
        return bottom + 5 * Line;
    }

    QString title() const
    {
        return (closing_ ? QStringLiteral("DEMANDE DE CLOTURE D'AFFAIRE ") : QStringLiteral("VIREMENT ")) + EdiTitle + QStringLiteral(" N°") +
               QString::number(head_.noEdi) + QStringLiteral(" DU ") + head_.dtCrea.toString(QStringLiteral("dd/MM/yyyy"));
    }

    // State -1 goes before the kind, so a deleted transfer says so on either document.
    QString subtitle() const
    {
        if (head_.etat == -1)
            return QStringLiteral("VIREMENT SUPPRIMé").toUpper();
        return kind_ == TransferDocKind::Notice ? QStringLiteral("AVIS D'OPÉRÉ") : QStringLiteral("DOCUMENT PRÉPARATOIRE");
    }

    // The page header and the debited accounts' band and column heads; answers the first row's y.
    qint32 officeHeader(qint32 top)
    {
        // Must be set before the header is drawn, as the header functions get no position in their
        // arguments.
        ReportHeaderValues().HeaderTopOffset = qint16(top);
        // Preparatory documents and deleted transfers get the plain header. The others also show
        // the practice's name, the date and the entry number, with "SAS" in place of the number in
        // state 4.
        if (kind_ == TransferDocKind::Preparatory || head_.etat == -1) {
            PrintReportHeader(title(), subtitle(), pages_, false, 0);
        } else {
            const QString entry = head_.etat == 4 ? QStringLiteral("SAS") : FormatNum(platform::Variant::Long(head_.noEcr), QStringLiteral("000000"));
            DrawReportHeader(title(), subtitle(), pages_, ReadPref(Pref::IntituleEtude), head_.date.toString(QStringLiteral("dd/MM/yyyy")), entry,
                             true, 0);
        }
        const qint32 band = top + 5 * Line;
        labelFont();
        PrintJobFrame({Left, band, Right, band + 2 * Line});
        PrintJobText({Left, band, Right, band + 2 * Line}, QStringLiteral(" COMPTE") + plural_ + QStringLiteral(" DÉBITÉ") + plural_,
                     PrintJobAlign::Left);
        // The urgent mention takes the place of the wished date, and a closing request shows no
        // date.
        QString right;
        if (head_.urgent == 1)
            right = QStringLiteral("V I R E M E N T  U R G E N T  ");
        else if (head_.dtSouhait.isValid() && !closing_)
            right = QStringLiteral("DATE D'EFFET : ") + head_.dtSouhait.toString(QStringLiteral("dd.MM.yyyy")) + u' ';
        PrintJobText({Left, band, Right, band + 2 * Line}, right, PrintJobAlign::Right);
        const qint32 heads = band + 2 * Line;
        PrintJobFrame({Left, heads, Right, heads + 2 * Line});
        const struct {
            qint32 l, r;
            const char* text;
            qint32 align;
        } columns[] = {{10, 80, " NUMÉRO", PrintJobAlign::Centre},   {80, 255, " INTITULÉ / ADRESSE", PrintJobAlign::Left},
                       {255, 330, "DÉBIT", PrintJobAlign::Centre},   {330, 475, " NOM BÉNÉFICIAIRE", PrintJobAlign::Left},
                       {475, 660, " COMPTE BÉNÉFICIAIRE", PrintJobAlign::Left}, {660, 735, "MONTANT", PrintJobAlign::Centre}};
        for (const auto& c : columns)
            PrintJobText({c.l, heads, c.r, heads + 2 * Line}, QString::fromUtf8(c.text), c.align);
        verticals(officeColumns(), heads, heads + 2 * Line);
        // The rows that follow are drawn in this font. The answer lies nine lines below top: five
        // for the page header, two for the band and two for the column heads.
        valueFont();
        return heads + 2 * Line;
    }

    static std::vector<qint32> officeColumns() { return {10, 80, 255, 330, 475, 660, 735}; }

    struct DebitedAccount {
        QString code;
        QStringList lines;
    };

    // The debited account's code and lines, blank when the account is gone.
    const DebitedAccount& debited(qint32 numCpt)
    {
        // The first request loads the accounts of all the rows. As each row's number is then
        // present, later requests add no key, and the returned reference is not displaced while a
        // row is drawn.
        if (accounts_.isEmpty())
            readDebited();
        return accounts_[numCpt];
    }

    // Every row's debited account read at once, a bounded list of numbers a query: a list
    // transfer's rows each have their own, which a read per row would open one by one.
    void readDebited()
    {
        constexpr qsizetype kPerQuery = 500;
        QList<platform::Variant> nums;
        for (const DocRow& row : rows_) {
            // The blank entry inserted here does two things: it stops a repeated account from
            // being asked for twice, and it remains as the answer when CPT has no such account.
            if (!accounts_.contains(row.numCpt)) {
                accounts_.insert(row.numCpt, {});
                nums << platform::Variant(row.numCpt);
            }
        }
        // 1200 distinct accounts make three queries of 500, 500 and 200; mid stops at the end of
        // the list, and one "?" is made for each number in the part.
        for (qsizetype first = 0; first < nums.size(); first += kPerQuery) {
            const QList<platform::Variant> part = nums.mid(first, kPerQuery);
            QStringList marks(part.size(), QStringLiteral("?"));
            Recordset rs = MainDb().OpenRecordset(
                QStringLiteral("SELECT * FROM CPT WHERE NUM IN (") + marks.join(u',') + u')', platform::db::dbOpenSnapshot, part);
            for (; !rs.Eof(); rs.MoveNext())
                accounts_[FieldLong(rs, "NUM")] = debitedOf(rs);
        }
    }

    static DebitedAccount debitedOf(const Recordset& rs)
    {
        DebitedAccount account;
        account.code = GetCptCode(rs);
        // The label is added even when empty, so an account that was found has at least one line;
        // the name and address lines follow only when filled.
        account.lines << FieldText(rs, "LIB");
        for (const char* field : {"JFC_NOM", "JFC_ADRESSE", "JFC_COMPADR1", "JFC_COMPADR2"}) {
            if (!FieldText(rs, field).isEmpty())
                account.lines << FieldText(rs, field);
        }
        // Trimming removes the joining space when the postcode or the town is missing, and leaves
        // nothing when both are.
        const QString town = (FieldText(rs, "JFC_CODPOST") + u' ' + FieldText(rs, "JFC_VILLE")).trimmed();
        if (!town.isEmpty())
            account.lines << town;
        return account;
    }

    // The lines a row takes, and what it draws at y when draw is set.
    int officeRow(const DocRow& row, qint32 y, bool draw)
    {
        // Measuring and drawing share this code so that the height used for paging is the height
        // drawn. drawOffice calls it twice for each row, first with draw unset.
        const DebitedAccount& account = debited(row.numCpt);
        QStringList beneficiary;
        // The beneficiary appears beside the first row when several accounts pay one person, and
        // beside each row of a multi transfer, where each has its own.
        const bool named = row.indice == 1 || head_.multi == 1;
        if (named) {
            if (row.format == 0) {
                beneficiary << u' ' + row.cdbq + u' ' + row.cdgui + u' ' + row.compte + u' ' + row.cle;
            } else {
                beneficiary << u' ' + row.iban << u' ' + row.bic + QStringLiteral(" (") + row.pays + u')';
            }
            for (const QString& more : {row.banque, row.agence})
                if (!more.isEmpty())
                    beneficiary << u' ' + more;
            const QString town = (row.bqCp + u' ' + row.bqLoc).trimmed();
            if (!town.isEmpty())
                beneficiary << u' ' + row.bqCp + u' ' + row.bqLoc;
        }
        // The longer side sets the height, with a floor of 3 lines beside a beneficiary and 1
        // otherwise. An account of 1 line and a beneficiary of 2 give 3; an account of 5 lines
        // gives 5.
        int lines = std::max<int>(int(account.lines.size()), int(beneficiary.size()));
        if (named)
            lines = std::max(lines, 3);
        lines = std::max(lines, 1);
        if (!draw)
            return lines;
        PrintJobText({10, y, 80, y + Line}, account.code, PrintJobAlign::Centre);
        QStringList label;
        for (const QString& l : account.lines)
            label << u' ' + l;
        textLines(80, y, 255, label);
        if (!prepClosing_)
            PrintJobText({255, y, 328, y + Line}, amount(row.mt), PrintJobAlign::Right);
        if (named) {
            PrintJobText({330, y, 475, y + Line}, u' ' + row.benef, PrintJobAlign::Left);
            textLines(475, y, 680, beneficiary);
            // Each beneficiary of a multi transfer gets its row's own MT; a single one gets TOT,
            // since its MT is only the part debited from that row's account.
            if (!prepClosing_)
                PrintJobText({660, y, Right - 2, y + Line}, amount(head_.multi == 1 ? row.mt : row.tot), PrintJobAlign::Right);
        }
        return lines;
    }

    void drawOffice(qint32 top, int limit)
    {
        // tableTop is the top of the column heads, so that the column rules drawn at the end run
        // through them as well.
        qint32 tableTop = officeHeader(top) - 2 * Line;
        qint32 y = tableTop + 2 * Line;
        // Lines are counted from top, not from the page's edge, so this starts at 9; the shorter
        // limit for a page shared with the bank part is counted the same way.
        int line = (y - top) / Line;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const int lines = officeRow(rows_[i], y, false);
            // The first two rows stay under the first header whatever their height. From the third
            // on, a row that would pass the limit moves whole to a new page.
            if (i >= 2 && line + lines > limit) {
                verticals(officeColumns(), tableTop, y);
                EndPrintPage();
                NewPrintPage();
                ++pages_;
                // The new page carries no bank part, so the full limit holds from here on.
                limit = OfficeLimit;
                top = 10;
                tableTop = officeHeader(top) - 2 * Line;
                y = tableTop + 2 * Line;
                line = (y - top) / Line;
            }
            officeRow(rows_[i], y, true);
            y += lines * Line;
            line += lines;
        }
        verticals(officeColumns(), tableTop, y);
        // These three blocks follow the last row without starting a page themselves; the row
        // limits are what leaves them room. Each gets its y from the one before.
        y = drawCase(y);
        y = drawCredited(y + 3 * Line);
        drawPeople(y + 3 * Line);
    }

    qint32 drawCase(qint32 y)
    {
        // Without a case the y comes back unchanged, and the next block moves up instead of
        // leaving a gap.
        if (head_.num4119 <= 0)
            return y;
        y += 3 * Line;
        labelled({Left, y, Right, y + Line}, QStringLiteral(" AFFAIRE :"), 60, {(head_.idAff + u' ' + head_.libAff).trimmed()});
        return y + Line;
    }

    qint32 drawCredited(qint32 y)
    {
        labelFont();
        PrintJobFrame({Left, y, Right, y + Line});
        PrintJobText({Left, y, Right, y + Line}, QStringLiteral(" COMPTE CRÉDITÉ"), PrintJobAlign::Left);
        const qint32 heads = y + Line;
        PrintJobFrame({Left, heads, Right, heads + 2 * Line});
        PrintJobText({10, heads, 80, heads + 2 * Line}, QStringLiteral(" NUMÉRO"), PrintJobAlign::Centre);
        PrintJobText({80, heads, 255, heads + 2 * Line}, QStringLiteral(" INTITULÉ "), PrintJobAlign::Left);
        PrintJobText({255, heads, 330, heads + 2 * Line}, QStringLiteral("CRÉDIT"), PrintJobAlign::Centre);
        PrintJobText({330, heads, 580, heads + 2 * Line}, QStringLiteral(" CAUSE DU VERSEMENT"), PrintJobAlign::Left);
        PrintJobText({580, heads, 735, heads + 2 * Line}, QStringLiteral(" COMPTE D'ORIGINE"), PrintJobAlign::Left);
        const std::vector<qint32> columns{10, 80, 255, 330, 580, 735};
        valueFont();
        // JL holds the journal as text of at least two digits, so 7 is looked up as "07".
        const QString jl = QStringLiteral("%1").arg(head_.numJl, 2, 10, QLatin1Char('0'));
        Recordset journal = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=?"), 0, {jl});
        qint32 row = heads + 3 * Line;
        int lines = 1;
        // When no account is tied to the journal, the frame and heads are still drawn over one
        // blank line, which keeps the blocks below in place.
        if (!journal.Eof()) {
            QString causeText = head_.lib;
            // The stored label is replaced here by the request's wording, the case number and the
            // deposit account's label, the last left empty when that account is gone.
            if (prepClosing_) {
                Recordset deposit = MainDb().OpenRecordset(QStringLiteral("SELECT LIB FROM CPT WHERE NUM=?"), 0, {head_.num4119});
                causeText = QStringLiteral("DEMANDE DE CLOTURE D'AFFAIRE ") + head_.idAff.trimmed() + QStringLiteral(" - ") +
                            (deposit.Eof() ? QString() : FieldText(deposit, "LIB"));
            }
            const QStringList cause = wrapped(causeText, 250 - 4);
            QString origin;
            // A closing notice shows the origin account written in the stored text; the other
            // documents read the journal's current bank details.
            if (kind_ == TransferDocKind::Notice && closing_) {
                const QString o = QStringLiteral("ORIGINE");
                origin = bankAccountText(text_.Value(o, QStringLiteral("CBQ")), text_.Value(o, QStringLiteral("CGU")),
                                         text_.Value(o, QStringLiteral("CPT")), text_.Value(o, QStringLiteral("CLERIB")));
            } else {
                const JlBankDetails bank = GetJlBankDetails(jl);
                origin = bankAccountText(bank.bank, bank.branch, bank.account, bank.key);
            }
            PrintJobText({10, row, 80, row + Line}, GetCptCode(journal), PrintJobAlign::Centre);
            PrintJobText({80, row, 255, row + Line}, u' ' + FieldText(journal, "LIB"), PrintJobAlign::Left);
            if (!prepClosing_)
                PrintJobText({255, row, 328, row + Line}, amount(head_.tot), PrintJobAlign::Right);
            textLines(332, row, 580, cause);
            PrintJobText({580, row, 735, row + Line}, origin, PrintJobAlign::Left);
            lines = std::max<int>(1, int(cause.size()));
        }
        const qint32 bottom = row + lines * Line;
        verticals(columns, heads, bottom);
        return bottom;
    }

    // Gives the full name followed by the reference, or the reference alone when the user list has
    // no name for it.
    static QString person(const QString& reference)
    {
        const QString name = GetUserFullName(reference);
        return name.isEmpty() ? reference : name + QStringLiteral(" - ") + reference;
    }

    void drawPeople(qint32 y)
    {
        labelled({Left, y, 530, y + Line}, QStringLiteral(" PREPARATEUR :"), 100, {person(head_.preparateur)});
        labelled({530, y, Right, y + Line}, QStringLiteral(" DATE - HEURE :"), 90,
                 {head_.dtCrea.isValid() ? head_.dtCrea.toString(QStringLiteral("dd.MM.yyyy - hh:mm:ss")) : QString()});
        y += 3 * Line;
        labelled({Left, y, 510, y + Line}, QStringLiteral(" RESPONSABLE DU DOSSIER :"), 160, {person(head_.responsable)});
        labelled({510, y, Right, y + Line}, QStringLiteral(" VISA :"), 0, {});
        // Only a notice that was deleted (-1) or ended in error (99) goes on. Those states have no
        // bank part, so the validators and the state are told here instead.
        if (kind_ != TransferDocKind::Notice || (head_.etat != -1 && head_.etat != 99))
            return;
        y += 3 * Line;
        valueFont();
        const QString state = head_.etat == -1 ? QStringLiteral("SUPPRIMÉ PAR ") + head_.aotxt : QStringLiteral("ERREUR - ") + head_.aotxt;
        const QStringList stateLines = wrapped(state, Right - 450 - 2);
        const QStringList validators = validatorLines(head_.listeValid);
        // Both cells share the height of the longer list, with at least one line so that empty
        // lists still give a visible frame.
        const qint32 height = qint32(std::max<qsizetype>({qsizetype(1), stateLines.size(), validators.size()})) * Line;
        labelled({Left, y, 410, y + height}, QStringLiteral(" VALIDEUR(S) :"), 80, validators);
        labelled({410, y, Right, y + height}, QStringLiteral(" ETAT :"), 40, stateLines);
    }

    TransferDocKind kind_;
    std::vector<DocRow> rows_;
    // Bound to the first element of rows_, so it must stay declared after it: members are
    // initialised in the order of their declaration, and text_ in turn reads this one.
    const DocRow& head_;
    // The caller's counter, raised in place, so page numbers continue across documents drawn into
    // the same job.
    qint16& pages_;
    StoredNoticeText text_;
    bool closing_ = false;
    bool prepClosing_ = false;
    QString plural_;
    // Empty until the first debited account is asked for, then complete for all the rows.
    QHash<qint32, DebitedAccount> accounts_;
};

} // namespace

// Draws nothing and leaves the counter alone when the transfer is not found. The check must come
// before the drawer is made, which needs a first row.
void PrintAvisOpere(TransferDocKind kind, const QString& table, qint32 num, qint16& pageCounter)
{
    std::vector<DocRow> rows = transferRows(table, num);
    if (rows.empty())
        return;
    NoticeDrawer(kind, std::move(rows), pageCounter).Draw();
}

} // namespace kvb
