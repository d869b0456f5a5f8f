// The books of the posting tests with levy rows written as the levy computation leaves them: each
// beneficiary a party, each row of IFU_IMPOT its date, entry, account copy and amounts.
#pragma once

#include "tests/entry/postingdbfixture.h"

#include <QDate>
#include <array>

namespace kvbtest {

struct LevyRow {
    qint32 benef = 0;
    QDate date;
    qint32 noEcr = 1;
    double interet = 0, assiette = 0, taux1 = 12.8, prel1 = 0, taux2 = 17.2, prel2 = 0;
    std::array<double, 5> components{};
    qint32 contrepasse = 0;
    QString pays;
    QString snapshot;
    qint32 numCpt = 0; // the client account, the fixture's client when 0
};

class IfuHistoryTest : public PostingDbTest {
protected:
    // A beneficiary: natural person (statut "0"), legal entity ("1") or left empty ("").
    qint32 benef(const QString& nom, const QString& prenom = QString(), const QString& statut = QStringLiteral("0"),
                 const QString& raison = QString())
    {
        db.Execute("INSERT INTO INTERV (ADR1, IFU_BENEF, IFU_NOM, IFU_PREN, IFU_RAISON, IFU_STATUT, DELETED) "
                   "VALUES (?, 1, ?, ?, ?, ?, 0)",
                   {nom, nom, prenom, raison, statut.isEmpty() ? platform::Variant::Null() : platform::Variant(statut.toInt())});
        return qint32(number("SELECT MAX(NUM) FROM INTERV"));
    }

    qint32 levy(const LevyRow& row)
    {
        const qint32 account = row.numCpt != 0 ? row.numCpt : client;
        platform::db::Recordset rs = db.OpenRecordset("SELECT CLASSE, NCPT, LIB FROM CPT WHERE NUM=?", 0, {account});
        const QString classe = rs.Value("CLASSE").text(), ncpt = rs.Value("NCPT").text(), lib = rs.Value("LIB").text();
        rs.Close();
        db.Execute("INSERT INTO IFU_IMPOT (DATE, NUMINTERV, NUMCPT41, ECR_DATE, ECR_NOECR, ECR_PIECE, INTERET, PART_TXT, ASSIETTE, "
                   "TAUX1, PREL1, TAUX2, PREL2, PREL2_1, PREL2_2, PREL2_3, PREL2_4, PREL2_5, CONTREPASSE, NONRESIDENT_PAYS, "
                   "INTERV_TXT, CPT_CLASSE, CPT_NCPT, CPT_LIB, SIMULATION) VALUES (?, ?, ?, ?, ?, 'R0000010', ?, '100%', ?, ?, ?, ?, "
                   "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                   {row.date, row.benef, account, row.date, row.noEcr, row.interet, row.assiette, row.taux1, row.prel1, row.taux2,
                    row.prel2, row.components[0], row.components[1], row.components[2], row.components[3], row.components[4], row.contrepasse, row.pays,
                    row.snapshot, classe, ncpt, lib});
        return qint32(number("SELECT MAX(NUM) FROM IFU_IMPOT"));
    }

    // A usual levy of 100,00 of interest: 12,80 compulsory, 17,20 social (9,20 + 0,50 + 7,50).
    qint32 usual(qint32 who, const QDate& date, qint32 noEcr = 1, double scale = 1)
    {
        return levy({.benef = who, .date = date, .noEcr = noEcr, .interet = 100 * scale, .assiette = 100 * scale,
                     .prel1 = 12.8 * scale, .prel2 = 17.2 * scale, .components = {9.2 * scale, 0.5 * scale, 7.5 * scale, 0, 0}});
    }
};

} // namespace kvbtest
