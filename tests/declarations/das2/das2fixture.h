// An office declaring its DAS2 of 2026 (the posting tests' accounting date): third parties of the
// directory, their DAS2 rows, entry lines labelled for them, and the TD-DAS2 layout written from
// a table of zones (records 010, 020, 210, 300, 310, the record code in columns 22 to 24).
#pragma once

#include "tests/declarations/ifu/tdfilefixture.h"

#include <QMap>

namespace kvbtest {

struct Das2Party {
    QString ref;
    QString adr1;
    QMap<QString, platform::Variant> fields = {};
};

class Das2Test : public TdFileTest {
protected:
    void SetUp() override
    {
        TdFileTest::SetUp();
        kvb::WritePref(kvb::Pref::Siren, QStringLiteral("123 456 789"));
        db.Execute("DELETE FROM MODIFPARAM");
        expense = addAccount("", "62260000", "HONORAIRES");
        writeDas2Layout();
    }

    static std::vector<TdZoneRow> das2Zones(const QString& record)
    {
        // The zones every record but 010 and 310 opens with, the record code in 22 to 24.
        const std::vector<TdZoneRow> head{{"003", 9, "X"}, {"004", 5, "X"}, {"005", 2, "X"}, {"006", 4, "X"}, {"007", 1, "X"}, {"009", 3, "X"}};
        const std::vector<TdZoneRow> shortHead{{"003", 9, "X"}, {"004", 12, "S"}, {"009", 3, "X"}};
        const auto with = [](std::vector<TdZoneRow> first, std::initializer_list<TdZoneRow> rest) {
            first.insert(first.end(), rest);
            return first;
        };
        if (record == "010")
            return with(shortHead, {{"012", 5, "X"}, {"015", 50, "X"}, {"022", 6, "X"}, {"023", 3, "X"}, {"025", 26, "X"}, {"027", 5, "X"},
                                    {"029", 26, "X"}, {"031", 5, "X"}, {"033", 26, "X"}, {"036", 1, "X"}, {"037", 14, "X"}, {"042", 6, "X"},
                                    {"043", 3, "X"}, {"045", 26, "X"}, {"047", 5, "X"}, {"049", 26, "X"}, {"051", 5, "X"}, {"053", 26, "X"}});
        if (record == "020")
            return with(head, {{"014", 5, "X"}, {"017", 14, "X"}, {"018", 5, "X"}, {"024", 50, "X"}, {"030", 6, "X"}, {"031", 3, "X"},
                               {"033", 26, "X"}, {"035", 5, "X"}, {"037", 26, "X"}, {"039", 5, "X"}, {"041", 26, "X"}, {"047", 1, "X"},
                               {"048", 1, "X"}, {"049", 1, "X"}, {"050", 1, "X"}, {"051", 1, "X"}, {"052", 1, "X"}, {"060", 4, "Z"},
                               {"061", 2, "9"}});
        if (record == "210")
            return with(head, {{"012", 14, "X"}, {"013", 30, "X"}, {"014", 20, "X"}, {"015", 50, "X"}, {"016", 30, "X"}, {"019", 32, "X"},
                               {"022", 6, "X"}, {"025", 26, "X"}, {"027", 5, "X"}, {"029", 26, "X"}, {"032", 5, "X"}, {"034", 26, "X"},
                               {"038", 10, "N", "Honoraires @ANNEEC"}, {"039", 10, "N", "Commissions @ANNEEC-1 / @ANNEEC"},
                               {"R.A", 0, "0", "Adresse", false}});
        if (record == "300")
            return with(head, {{"031", 12, "N"}, {"032", 12, "N"}, {"065", 50, "X"}, {"066", 10, "X"}, {"067", 60, "X"}});
        if (record == "310")
            return with(shortHead, {{"011", 8, "N"}, {"013", 8, "N"}, {"033", 12, "N"}, {"034", 12, "N"}});
        return {};
    }

    static int das2Width(const QString& record)
    {
        int total = 0;
        for (const TdZoneRow& zone : das2Zones(record))
            total += zone.placed ? zone.length : 0;
        return total;
    }

    static TdLayoutNames das2Names()
    {
        return {QStringLiteral("ENREG-"), QStringLiteral("ENREG-LIB"), {QStringLiteral("ENREG-RUB"), QStringLiteral("ENREG-RUB-SUITE")}};
    }

    void writeDas2Layout()
    {
        QByteArray bytes;
        for (const auto& [code, label] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"010", "Emetteur"}, {"020", "Déclarant"}, {"210", "Bénéficiaire"}, {"300", "Total déclarant"}, {"310", "Total entreprise"}})
            bytes += TdLayoutSection({code, QString::fromUtf8(label), das2Zones(code)}, das2Names());
        makeFile("data/ANX/DAS2/TD-DAS2.txt", bytes);
    }

    // A third party of the directory subject to the DAS2 unless fields say otherwise.
    qint32 party(const Das2Party& p)
    {
        db.Execute("INSERT INTO TIERS (REF, ADR1, D2, NUMCAT, IVENTIL, ISTATJUR, TRI) VALUES (?, ?, 1, 0, 0, 1, ?)", {p.ref, p.adr1, p.ref});
        const qint32 num = qint32(number("SELECT MAX(NUM) FROM TIERS"));
        for (auto it = p.fields.cbegin(); it != p.fields.cend(); ++it)
            db.Execute("UPDATE TIERS SET " + it.key() + "=? WHERE NUM=?", {it.value(), num});
        return num;
    }

    void das2Row(qint32 num, double d2, double com, double hon, double comForced = 0, double honForced = 0)
    {
        db.Execute("INSERT INTO DAS2 (NUMTIERS, MTD2, MTCOM, MTHON, MTCOMAJUST, MTHONAJUST) VALUES (?, ?, ?, ?, ?, ?)",
                   {num, d2, com, hon, comForced, honForced});
    }

    // An entry line on the expense account, MT as stored: a fee paid is a debit, negative.
    void labelled(qint32 noEcr, const QString& label, double mt, const QDate& date = QDate(2026, 2, 10), int avance = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, LIBELLE) VALUES (?, ?, ?, ?, ?, ?)", {noEcr, date, avance, expense, mt, label});
    }

    double das2Field(qint32 num, const QString& field)
    {
        return number("SELECT " + field + " FROM DAS2 WHERE NUMTIERS=?", {num});
    }

    qint32 expense = 0;
};

} // namespace kvbtest
