// What the archive history window shows of an account, worked out without a window.
#pragma once

#include "core/text/addresses/cptaddress.h"
#include "platform/db/files/database.h"

#include <QString>
#include <vector>

namespace kvb {

struct ArchHistoryAccount {
    bool found = false;
    bool inArchive = false; // the account exists only in the archive
    qint32 num = 0;
    QString classe;
    QString ncpt;
    QString lib;
    QString ref;
    QString jl;
    int type = 0;
    int confidentiel = 0;
    CptAddress address;
    double solde = 0;      // the posted balance, in the database where the account was found

    // "4110-000457" for an auxiliary account, NCPT for a general one.
    QString Numero() const;
    // The address block: name and address lines each followed by a line break, then postcode and town.
    QString AddressText() const;
    bool IsJournal() const { return type == 2; }
    // ComboGroup shows for an auxiliary account other than a 4119 one.
    bool GroupsInvoices() const { return !classe.isEmpty() && classe != QLatin1String("4119"); }
};

struct ArchHistoryRow {
    QString noecr;   // "000000"
    QString date;    // "DD/MM/YYYY" or empty
    QString jl;      // "00"
    QString piece;
    QString libelle;
    double mt = 0;
    double solde = 0;
    bool francs = false; // DEV 1 or 2: the whole row in blue
};

// The account of NUM: in current, else in archive.
ArchHistoryAccount LoadArchHistoryAccount(qint32 num, platform::db::Database current, platform::db::Database archive);

// Its lines: through the entry-list text for an auxiliary account (archived years first, fee
// invoices grouped by comboGroup), else from the open year's posted lines.
std::vector<ArchHistoryRow> ArchHistoryRows(const ArchHistoryAccount& account, int comboGroup,
                                            platform::db::Database current);

// The rows of an entry-list text.
std::vector<ArchHistoryRow> ArchHistoryRowsFromText(const QString& text);

// "Copier": per row N°Ecr., date, Pièce, Libellé, debit, credit, balance, tab-separated, each
// line ended by CR LF; amounts as plain numbers.
QString ArchHistoryCopyText(const std::vector<ArchHistoryRow>& rows);

} // namespace kvb
