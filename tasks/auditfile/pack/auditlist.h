// "liste PJ.txt" of a closing folder: the window's choices kept between two openings of one
// cycle. [PJ] holds the files attached to each attachment row, [PJ_CHECK] the ticks and dates of
// the rows and the period, [PJ_AUTRE] the account rows the user added. What the file holds is
// read defensively: a damaged entry gives the empty default, never a path out of the folder.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// Rows added beyond this count are not read back: a damaged count must not ask for thousands.
inline constexpr int auditMaxAddedRows = 100;
inline constexpr int auditMaxFilesPerRow = 100;
// The account root box takes at most this many characters.
inline constexpr int auditRootLength = 8;

// A row's tick and dates: "1;01/01/2024;31/03/2024". Dates that are not dates read empty.
struct AuditRowChoice {
    bool ticked = false;
    QString start;
    QString end;
};
AuditRowChoice ParseAuditRowChoice(const QString& entry);
QString AuditRowChoiceEntry(const AuditRowChoice& choice);

// An added account row: tick, dates and its tag "CPT" & root. root is "" when the entry is
// missing or names none: the user is then asked for the root, as by "Autre(s) compte(s)...".
struct AuditAddedRow {
    AuditRowChoice choice;
    QString root;
};
AuditAddedRow ParseAuditAddedRow(const QString& entry);
QString AuditAddedRowEntry(const AuditAddedRow& row);
// A typed or stored root as a row takes it: trimmed, cut to the box's length, ";" removed.
QString AuditRoot(const QString& text);

class AuditList {
public:
    explicit AuditList(const QString& closingFolder);

    // [PJ_CHECK]: a row's choice, the period ("PJ_DATE": start;end) and an attachment row's tick.
    AuditRowChoice rowChoice(const QString& tag) const;
    void setRowChoice(const QString& tag, const AuditRowChoice& choice) const;
    bool ticked(const QString& tag) const;
    void setTicked(const QString& tag, bool ticked) const;
    AuditRowChoice period() const;
    void setPeriod(const QString& start, const QString& end) const;

    // [PJ_AUTRE]: the added account rows, in order.
    QList<AuditAddedRow> addedRows() const;
    void setAddedRows(const QList<AuditAddedRow>& rows) const;

    // [PJ]: the files of an attachment row, names of files of the closing folder. A name holding
    // a folder separator or naming no plain name is left out.
    QStringList files(const QString& tag) const;
    // Rewrites the row's list: the count, the names, and the entry after the last one emptied.
    void setFiles(const QString& tag, const QStringList& names) const;
    // Appends one stored file to the row's list (the register's last page is replaced instead).
    void addFile(const QString& tag, const QString& name) const;
    // Empties the row's list: its entries, its count "0".
    void clearFiles(const QString& tag) const;

    QString path() const { return file_; }

private:
    QString file_;
};

// The last register page's tag, one file only.
inline constexpr char auditLastPageTag[] = "DERNPAGEREP";

} // namespace kvb
