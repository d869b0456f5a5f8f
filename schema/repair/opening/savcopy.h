// The automatic safety copies of the accounting-year database, made into the "-SAV" folder beside
// the data folder before technical work: "<file name without extension> #DD-MM-YYYY#hh-mm-ss.mdb".
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The data folder's path without its final "\" followed by "-SAV\".
QString SavCopyFolder();

// "KVB.mdb du 01-02-2024 à 10:11:12" for the copy "KVB #01-02-2024#10-11-12.mdb".
QString SavCopyLine(const QString& copy);

// The copies of the database file of that path in SavCopyFolder(): its entries "KVB*.MDB" whose
// name, up to the first "#" and trimmed, is the database's file name without ".MDB" (capitals
// compared); at most 100, in name order.
QStringList ListSavCopies(const QString& databasePath);

// Copies the database file into SavCopyFolder() (made when missing) under its copy name, a
// non-empty suffix adding " - " + suffix before ".mdb", with the progress window titled caption.
// Answers the copy's path whether or not the copy worked; copied, when given, tells which.
QString SaveDbCopySav(const QString& databasePath, const QString& caption, const QString& suffix,
                      bool* copied = nullptr);

// The copy of the open database before a technical intervention. With ask, the copies already
// made are listed first with the question whether to keep them (No deletes them, Cancel gives
// up at once and answers False). A failed copy is reported; with ask the user may go on.
// Answers True when the copy was made, or failed and the user chose to go on.
bool ReportCopiesAuto(bool ask);

} // namespace kvb
