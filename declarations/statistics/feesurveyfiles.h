// The two files the fee statistics survey may fill: the ini exchange file that the quarterly
// statistics parcel hands on to the profession's statistics body, and the tab-separated survey
// file ("<CRPCEN> - ENQUETE TAXATION.XLS") placed on the user's desktop.
#pragma once

#include "declarations/statistics/feesurveyfigures.h"

#include <QSet>
#include <QString>

namespace kvb {

// A table number as the exchange file holds it: rounded to units, "0" for zero, the sign kept.
QString FeeSurveyExchangeNumber(double value);

// Writes the keys in the order the survey computes them; an empty path writes nothing.
class FeeSurveyExchange {
public:
    explicit FeeSurveyExchange(QString path) : path_(std::move(path)) {}

    // ENTETE: the office's codes from the current database, today's date and the period.
    void header(const FeeSurveyPeriod& period) const;
    // TABLEAUC: one category's capital, emoluments and taxations.
    void tableC(const FeeSurveyCategory& category, const FeeSurveyCell& cell) const;
    // TABLEAUD: a fee row's amount, when the row has a key.
    void tableD(const QString& key, double amount) const;
    // TABLEAUE1ANCIEN, TABLEAUE2NEUF, TABLEAUE3CUMULE: one cell of a sales table.
    void sales(int table, int row, int column, const FeeSurveyCell& cell) const;

private:
    void cell(const QString& section, const QString& prefix, const FeeSurveyCell& cell) const;
    QString path_;
};

// The survey file on the desktop, named by parameter 16 of the survey's database.
QString FeeSurveyFilePath(platform::db::Database db);

// Before the survey computes anything: an existing file is deleted once the user agrees, then
// the file is created empty. False when the user keeps it or it cannot be deleted (told).
bool PrepareFeeSurveyFile(const QString& path);

// The lines of the survey file, written when it is closed.
class FeeSurveyFile {
public:
    FeeSurveyFile(QString path, platform::db::Database db, FeeSurveyPeriod period);

    // One listed fee line of the category; the first line of each invoice carries its fixed fees.
    void add(const FeeSurveyLine& line, const FeeSurveyCategory& category);
    // Writes the file and tells where it was put.
    void close();

private:
    QString path_;
    platform::db::Database db_;
    FeeSurveyPeriod period_;
    QString csnCode_;
    QString text_;
    QSet<QString> invoices_;
};

// One line of the survey file: the 15 fields separated by TAB, ended by CR LF.
QString FeeSurveyFileLine(const QString& csnCode, const FeeSurveyLine& line, double fixed70611, double fixed70612);

} // namespace kvb
