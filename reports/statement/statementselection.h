// What one account statement run reads: the account (or journal) row, its lines from the account
// archive and from the accounting year (or from a closed year's database), the amounts dated before
// the period, and the title, subtitle and header values of its pages.
#pragma once

#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace kvb {

class AccountCounterparts;

// The database of a closed year that the account windows and the inspection pack show; Nothing
// while none is chosen. Statements of an earlier year read everything from it.
platform::db::Database EarlierYearDb();
void SetEarlierYearDb(const platform::db::Database& db);

// The account archive opened (made or brought up to date when needed), or Nothing after its
// message; installed at start-up by the archives, which sit above the reports.
using StatementArchiveOpener = std::function<platform::db::Database()>;
void InstallStatementArchiveOpener(StatementArchiveOpener opener);
// The account archive through that opener, for the other reports that print earlier exercises;
// Nothing while none is installed or after the opener's message.
platform::db::Database OpenAccountArchive();

// What the caller asks for (PrintCptStatement's arguments).
struct StatementRequest {
    qint32 cptNum = 0;
    qint16 jobMode = -1;
    QString selection; // "/key/" for each chosen line; empty: all lines
    bool earlierYear = false;
    QString dateFrom;
    QString dateTo;
    bool withArchive = false;
    bool statementMode = false;
    int feeGrouping = 0;
    bool showProgress = false;
};

// One ECR line with the code of its own account.
struct StatementLine {
    qint32 key = 0;
    qint32 noecr = 0;
    QDate date;
    QString piece;
    QString label;
    QString codelf;
    qint32 numlf = 0;
    qint32 numjrl = 0;
    qint32 numcpt = 0;
    int dev = 0;
    double mt = 0;
    QString cptCode;
};

} // namespace kvb

// A statement reads thousands of lines: the list moves them as it grows instead of copying each.
Q_DECLARE_TYPEINFO(kvb::StatementLine, Q_RELOCATABLE_TYPE);

namespace kvb {

// The lines of one database, in their print order, with the keys printed from it and the keys of
// the printed cancelling lines; the two key lists live for the whole run.
struct StatementSource {
    platform::db::Database db;
    bool archive = false;
    QList<StatementLine> lines;
    QSet<qint32> printed;
    QSet<qint32> cancellations;
};

struct StatementAccount {
    platform::db::Recordset row; // the CPT row, for the address block; Nothing when not found
    bool found = false;
    int type = 0;
    QString classe;
    QString code;
    QString lib;
    QString ref;
    QString aff;
    QStringList address; // JFC_NOM, JFC_ADRESSE, JFC_COMPADR1, JFC_COMPADR2
    QString postcode;
    QString town;
    qint32 jl = 0;       // a journal's JL
    double debit = 0;
    double credit = 0;
};

// Everything a pass renders from.
struct StatementData {
    StatementRequest request;
    StatementAccount account;
    QList<StatementSource> sources; // archive first
    platform::db::Database archive;  // the archive opened by the last read; Nothing when none
    double beforeDebit = 0;
    double beforeCredit = 0;
    QString title;
    QString subtitle;
    QString accountingDate; // parameter 2 of the database read
    // The header of the pages beside the accounting date: office and six-digit last closed entry,
    // of the earlier year in its runs.
    QString officeLine;
    QString entryNoText;
    QSet<qint32> chosen; // the selection's keys
    QHash<qint32, QString> journals; // NCPT of each journal by its JL, for the edition's account column
    // The lot (rent accounts) or the lease (farm accounts) named by each NUMLF met, read once for
    // both passes.
    QHash<qint32, QString> references;
    // The labels wrapped to their column (line count and text), made once for both passes.
    QHash<QString, QPair<int, QString>> wrappedLabels;
    // The counterparts of a general account's lines in its edition, read once for both passes.
    std::shared_ptr<const AccountCounterparts> counterparts;
};

// The title: "Relevé de compte" or "Edition de compte", with " au " and the accounting date when
// no bound is given; the subtitle from the bounds that read as dates.
void StatementTitles(const StatementRequest& request, const QString& accountingDate, QString& title,
                     QString& subtitle);

// Reads the account, its lines and the amounts before the period, once per run: both passes render
// from what it read.
void ReadStatementData(StatementData& data);

// A date bound of the request ("DD/MM/YYYY"); invalid when empty or not a date.
QDate StatementBound(const QString& text);

// The keys of a "/k1/k2/" list.
QSet<qint32> StatementSelectionKeys(const QString& selection);

} // namespace kvb
