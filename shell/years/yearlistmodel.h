// The accounting-year databases the program offers, and the rows of the exercise menu that draws
// them: the current databases, then after a separator the archives, then after another the
// demonstration database. A row is the index of its menu item; the checked row is the database
// open, or to open. The opener takes a row's path and caption from here.
#pragma once

#include <QList>
#include <QString>

namespace kvb {

struct ExerciceEntry {
    QString Kind;  // "ANT" for an archive this program closed (its parameter 62 is 1), else ""
    QString Path;  // the database's full path
    QString Label; // the caption of its row
};

class YearList {
public:
    YearList();

    // The entries in list order (current databases, archives, demonstration). The checked row
    // keeps its position while there is a row there; else the first row is checked.
    void Replace(QList<ExerciceEntry> entries);
    const QList<ExerciceEntry>& Entries() const { return entries_; }

    // With no entry, the one row is the menu's design-time item, which names no database.
    int RowCount() const;
    // "-" for a separator; "" for a row past the end.
    QString Caption(int row) const;
    // "" for a separator, the design-time item and a row past the end.
    QString Path(int row) const;
    // The first row whose path equals path, capitals ignored; -1 when none (an empty path names
    // none).
    int RowOfPath(const QString& path) const;
    // The first row naming a database (past the separator when there is no current database);
    // 0 when none does.
    int FirstYearRow() const;

    int CheckedRow() const { return checked_; }
    void Check(int row) { checked_ = row; }

    // Every caption in the edition's words: "Comptabilité " becomes editionWord.
    void UseEditionWord(const QString& editionWord);

private:
    const ExerciceEntry* entryAt(int row) const;

    QList<ExerciceEntry> entries_;
    QList<qsizetype> rows_; // the entry of each row; a separator has none
    QString noneCaption_;
    int checked_ = 0;
};

} // namespace kvb
