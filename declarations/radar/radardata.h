// The RADAR statistics the CSN asks of every office: for each closed month since January 2007 a
// small record (operating income and charges, result, fee lines) kept in table RADAR, each month
// marked done by a file "Radar\<CSN>_<YYYYMM>_Données-radar.txt" of the data folder that holds
// only "OK" once its record is stored.
#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace kvb {

// The month record's file name: CSN code (parameter 17) + "_" + YYYYMM + "_Données-radar.txt".
QString RadarFileName(const QDate& monthEnd);

// The record's text, an INI text of one section [RADAR] with CR LF line ends. Amounts are plain
// numbers with a decimal comma and no thousands mark; a fee count of 0 is written empty.
struct RadarRecord {
    QString csnCode;
    QDate generated;
    QDate monthEnd;
    double produits = 0;
    double charges = 0;
    double resultat = 0;
    int feeLines = 0;
};
QString RadarRecordText(const RadarRecord& record);

// CalcRadarData: the records of the closed months before the month of date ("DD/MM/YYYY"),
// walking back to January 2007 or the month before the first daily closing. A month already
// marked done is skipped, except the month just before date's, always computed again; with all,
// the marks and the table are emptied first. Each month is read in the database that covers it
// (the open one or a closed-year copy of ANT\). Does nothing without "Anx\RurUda.exe" in the data
// folder or while the transfer validation window is open. The first run tells what it does.
void CalcRadarData(const QString& date, bool all);

// Installed by the windows: whether the transfer validation window is open.
void SetRadarTransferValidationCheck(std::function<bool()> isOpen);

} // namespace kvb
