// An office declaring its year 2024 of levies: the layouts of both returns under "ANX\IFU\", the
// office's parameters and bank journal, a postcode database with the communes and countries met,
// and beneficiaries described field by field.
#pragma once

#include "core/places/sidedatabases.h"
#include "core/settings/officefolders.h"
#include "platform/vb/variant/conversions.h"
#include "tests/declarations/ifu/ifuhistoryfixture.h"
#include "tests/declarations/teletd/tdlayoutfixture.h"

#include <QDate>
#include <QMap>

namespace kvbtest {

// Fixed-width zones of an expected line.
inline QString TdNum(int length, const QString& value)
{
    return (QString(length, QLatin1Char('0')) + value).right(length);
}
inline QString TdText(int length, const QString& value)
{
    return (value.trimmed() + QString(length, QLatin1Char(' '))).left(length);
}
inline QString TdBlank(int length)
{
    return QString(length, QLatin1Char(' '));
}

class TdFileTest : public IfuHistoryTest {
protected:
    void SetUp() override
    {
        IfuHistoryTest::SetUp();
        kvb::InitOfficeFolders();
        writeLayouts();
        for (const auto& [pref, value] : std::initializer_list<std::pair<kvb::Pref, const char*>>{
                 {kvb::Pref::IntituleEtude, "ETUDE DE MAITRE TEST"},
                 {kvb::Pref::Adresse1, "12 BIS RUE DES LILAS"},
                 {kvb::Pref::CodePostal, "75001"},
                 {kvb::Pref::Localite, "PARIS"},
                 {kvb::Pref::Telephone, "01.23.45.67.89 poste 12"},
                 {kvb::Pref::NumeroSiret, "123 456 789 00012"},
                 {kvb::Pref::Email, "etude@test.fr"},
                 {kvb::Pref::JlCdcNouveauDo, "12"},
                 {kvb::Pref::PaysDirectiveEpargne, "BE/DE/ES"}})
            kvb::WritePref(pref, QString::fromUtf8(value));
        db.Execute("DELETE FROM MODIFPARAM");
        db.Execute("UPDATE CPT SET BQ_CDBQ='40031', BQ_CDGUI='00001', BQ_CPT='0000012345A', BQ_CLE='77' WHERE NUM=?", {bank});
        kvb::CurrentUser().DisplayName = QStringLiteral("Claire MARTIN");

        cp = platform::db::Database::Create(path(QStringLiteral("data/CP.MDB")));
        cp.Execute("CREATE TABLE INSEE (CP TEXT(5), COMMUNE TEXT(50), INSEE TEXT(5), BUREAUDISTR TEXT(50))");
        cp.Execute("CREATE TABLE PAYS (PAYS TEXT(50), ISO TEXT(2), INSEE TEXT(5))");
        for (const QStringList& row : {QStringList{"75001", "PARIS", "75101", "PARIS"}, QStringList{"75002", "PARIS", "75102", "PARIS*"}})
            cp.Execute("INSERT INTO INSEE (CP, COMMUNE, INSEE, BUREAUDISTR) VALUES (?, ?, ?, ?)", {row[0], row[1], row[2], row[3]});
        for (const QStringList& row : {QStringList{"BELGIQUE", "BE", "99131"}, QStringList{"ALLEMAGNE", "DE", "99109"},
                                       QStringList{"ESPAGNE", "ES", "99134"}, QStringList{"SUISSE", "CH", "99140"}})
            cp.Execute("INSERT INTO PAYS (PAYS, ISO, INSEE) VALUES (?, ?, ?)", {row[0], row[1], row[2]});
        kvb::SetPostcodeDb(cp);
    }

    void TearDown() override
    {
        kvb::SetPostcodeDb({});
        cp.Close();
        IfuHistoryTest::TearDown();
    }

    // The zones of the fixture layouts.
    static std::vector<TdZoneRow> zones(const QString& record)
    {
        static const QMap<QString, std::vector<TdZoneRow>> all{
            {"D0", {{"D001", 4, "n"}, {"D002", 14, "n"}, {"D003", 1, "N"}, {"D004", 30, "S"}, {"D005", 2, "X"}, {"D006", 20, "x"},
                    {"D007", 1, "X"}, {"D010", 4, "X"}, {"D011", 3, "X"}, {"D013", 20, "X"}, {"D014", 5, "X"}, {"D016", 10, "X"},
                    {"D017", 5, "X"}, {"D019", 10, "X"}, {"D020", 8, "X"}, {"D021", 14, "X"}}},
            {"R1", {{"R101", 4, "n"}, {"R102", 14, "n"}, {"R103", 1, "N"}, {"R104", 5, "X"}, {"R105", 5, "X"}, {"R106", 11, "X"},
                    {"R107", 2, "X"}, {"R109", 1, "X"}, {"R110", 1, "X"}, {"R111", 1, "X"}, {"R1F", 4, "S"}, {"R108", 2, "X"},
                    {"R112", 14, "X"}, {"R113", 20, "x"}, {"R114", 20, "x"}, {"R115", 15, "x"}, {"R118", 1, "n"}, {"R119", 4, "n"},
                    {"R120", 2, "n"}, {"R121", 2, "n"}, {"R122", 2, "n"}, {"R123", 3, "n"}, {"R124", 20, "x"}, {"R128", 4, "X"},
                    {"R131", 20, "X"}, {"R132", 5, "X"}, {"R134", 20, "X"}, {"R135", 5, "X"}, {"R137", 20, "X"},
                    {"R1.A", 0, "0", "Adresse", false}}},
            {"R2", {{"R201", 4, "n"}, {"R202", 14, "n"}, {"R203", 1, "N"}, {"R204", 5, "X"}, {"R205", 5, "X"}, {"R206", 11, "X"},
                    {"R207", 2, "X"}, {"R2F", 7, "S"}, {"R208", 2, "X"}, {"R237", 10, "N"}, {"R211", 10, "N"}, {"R234", 1, "N"},
                    {"R226", 10, "N"}, {"R227", 10, "N"}}},
            {"T0", {{"T001", 4, "n"}, {"T002", 14, "n"}, {"T003", 1, "N"}, {"T004", 30, "S"}, {"T005", 2, "X"}, {"T006", 6, "N"},
                    {"T007", 6, "N"}, {"T010", 20, "X"}, {"T011", 10, "X"}, {"T012", 30, "X"}}},
            {"D", {{"D001", 4, "n"}, {"D002", 14, "n"}, {"D003", 1, "N"}, {"D004", 1, "X"}, {"D005", 20, "x"}, {"D006", 1, "X"},
                   {"D008", 4, "X"}, {"D009", 3, "X"}, {"D011", 20, "X"}, {"D012", 5, "X"}, {"D014", 10, "X"}, {"D015", 5, "X"},
                   {"D017", 10, "X"}, {"D018", 8, "X"}, {"D019", 14, "X"}}},
            {"B", {{"B001", 4, "n"}, {"B002", 14, "n"}, {"B003", 1, "N"}, {"B004", 1, "X"}, {"B005", 2, "X"}, {"B006", 2, "X"},
                   {"B007", 5, "X"}, {"B008", 5, "X"}, {"B009", 11, "X"}, {"B010", 2, "X"}, {"B011", 1, "X"}, {"B012", 1, "X"},
                   {"B013", 1, "X"}, {"B014", 1, "X"}, {"B017", 20, "x"}, {"B018", 20, "x"}, {"B019", 15, "X"}, {"B022", 1, "n"},
                   {"B024", 4, "n"}, {"B025", 2, "n"}, {"B026", 2, "n"}, {"B027", 2, "X"}, {"B028", 3, "X"}, {"B029", 20, "X"},
                   {"B030", 2, "X"}, {"B040", 2, "X"}, {"B041", 5, "X"}, {"B043", 20, "X"}, {"B045", 10, "N"}}},
            {"T", {{"T001", 4, "n"}, {"T002", 14, "n"}, {"T003", 1, "N"}, {"T004", 1, "X"}, {"T005", 6, "N"}, {"T007", 20, "X"},
                   {"T008", 10, "X"}, {"T009", 30, "X"}}},
        };
        return all.value(record);
    }

    static int width(const QString& record)
    {
        int total = 0;
        for (const TdZoneRow& zone : zones(record))
            total += zone.placed ? zone.length : 0;
        return total;
    }

    void writeLayouts()
    {
        const auto file = [](std::initializer_list<std::pair<const char*, const char*>> records) {
            QByteArray bytes;
            for (const auto& [code, label] : records)
                bytes += TdLayoutSection({code, QString::fromUtf8(label), zones(code)});
            return bytes;
        };
        makeFile("data/ANX/IFU/TD-RCM.txt",
                 file({{"D0", "Déclarant"}, {"R1", "Identification"}, {"R2", "Montants"}, {"T0", "Total"}}));
        makeFile("data/ANX/IFU/TD-DE.txt", file({{"D", "Déclarant"}, {"B", "Bénéficiaire"}, {"T", "Total"}}));
    }

    // A beneficiary with its IFU fields (names as in INTERV).
    qint32 person(const QString& nom, const QMap<QString, platform::Variant>& fields)
    {
        const qint32 num = benef(nom, fields.value("IFU_PREN").isEmpty() ? QString() : platform::CStr(fields.value("IFU_PREN")),
                                 fields.contains("IFU_STATUT") ? platform::CStr(fields.value("IFU_STATUT")) : QStringLiteral("0"));
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            db.Execute("UPDATE INTERV SET " + it.key() + "=? WHERE NUM=?", {it.value(), num});
        return num;
    }

    void paid(qint32 who, const QDate& date, double base, double prel1, qint32 account = 0)
    {
        levy({.benef = who, .date = date, .interet = base, .assiette = base, .prel1 = prel1, .numCpt = account});
    }

    QString teletd(const QString& name) { return path(QStringLiteral("data/IFU/TELETD/") + name); }

    platform::db::Database cp;
};

} // namespace kvbtest
