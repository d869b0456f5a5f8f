// An office with CDCNet-EDI transfers for the validation tests: the posting office, the EDI
// component's stand-in in the run's exchange folder, a CDC bank journal with its bank details,
// the deposit-account journals, and writers of VIREMENTS rows and of the stand-in's answers.
#pragma once

#include "core/edi/component/ediexchangefolder.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "tests/core/fakeedifixture.h"
#include "tests/entry/postingdbfixture.h"
#include "transfers/validation/validationclock.h"

#include <QDir>
#include <QFile>

namespace kvbtest {

// One VIREMENTS row as a test needs it, its effective date the fixture's now as a request is
// recorded; the other fields stay empty.
struct TransferRow {
    qint32 noEcr = 800001;
    qint32 noEdi = 1;
    qint32 numCpt = 0;
    qint32 numJl = 12;
    double mt = 100;
    int etat = 0;
    int avance = 2;
    QString piece = QStringLiteral("E");
    int typeKvb = 0;
    qint32 num4119 = 0;
    qint32 clotNum4119 = 0;
    QString nomao;
    QString benef = QStringLiteral("DUPONT");
    QString iban;
    int indice = 1;
    QString responsable = QStringLiteral("XYZ");
};

class TransfersDbTest : public PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        InstallFakeEdi(path(QString()));
        kvb::Settings().EdiAppId = QStringLiteral("DEMO");
        kvb::Settings().EdiVersion = QStringLiteral("9.2");
        kvb::Settings().InteropVersion = QStringLiteral("2008");
        kvb::ForgetEdiExchangeFolder();
        exchange = platform::MapPath(kvb::MakeEdiExchangeFolder(QDateTime(QDate(2026, 3, 16), QTime(10, 0))));
        kvb::SetValidationClock([this] { return now; });
        kvb::WritePref(kvb::Pref::Crpcen, QStringLiteral("12345"));
        kvb::WritePref(kvb::Pref::IntituleEtude, QStringLiteral("OFFICE NOTARIAL <DUPONT> & ASSOCIES DE LA VILLE"));
        db.Execute("UPDATE CPT SET BQ_CDBQ='40031', BQ_CDGUI='00001', BQ_CPT='0000123456A', BQ_CLE='12', "
                   "BQ_IBAN='FR7640031000010000123456A12', BQ_AGENCE='PARIS / SIEGE', BQ_FORMAT=1 WHERE NUM=?",
                   {bank});
    }

    void TearDown() override
    {
        kvb::SetValidationClock({});
        kvb::ForgetEdiExchangeFolder();
        PostingDbTest::TearDown();
    }

    qint32 addTransfer(const TransferRow& t)
    {
        db.Execute("INSERT INTO VIREMENTS (NOECR, NOEDI, NUMCPT, NUMJL, MT, TOT, ETAT, AVANCE, PIECE, TYPEKVB, NUM4119, "
                   "CLOTNUM4119, NOMAO, BENEF, IBAN, INDICE, RESPONSABLE, CDBQ, CDGUI, COMPTE, CLE, DTEFFET) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '30002', '00550', '0000157841Z', '25', ?)",
                   {t.noEcr, t.noEdi, t.numCpt == 0 ? client : t.numCpt, t.numJl, t.mt, t.mt, t.etat, t.avance, t.piece,
                    t.typeKvb, t.num4119, t.clotNum4119, t.nomao, t.benef, t.iban, t.indice, t.responsable, now});
        return qint32(number("SELECT MAX(NUM) FROM VIREMENTS"));
    }

    // The rows of a table, those of a condition.
    int rows(const QString& table, const QString& where = QStringLiteral("1=1"))
    {
        return count(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + where, {});
    }

    QString inExchange(const QString& name) const { return QDir(exchange).filePath(name); }

    // The stand-in's answer to the next run of verb: [section] key=value lines.
    void scriptAnswer(const QString& verb, const QString& section, const QList<QPair<QString, QString>>& keys) const
    {
        for (const auto& [key, value] : keys)
            platform::WritePrivateProfileString(section, key, value, inExchange(QStringLiteral("FAKE-%1.INI").arg(verb)));
    }

    static QByteArray bytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
    }

    static QByteArray golden(const char* name)
    {
        return bytes(QStringLiteral(KVBTEST_TRANSFERS_GOLDEN "/") + QLatin1String(name));
    }

    QString exchange;
    QDateTime now{QDate(2026, 3, 16), QTime(10, 0)};
};

} // namespace kvbtest
