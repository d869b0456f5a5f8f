// A year with fee notes whose lines carry 2016 tariff articles, posted fee income, and a
// progress window that can stop the survey, for the fee statistics survey.
#pragma once

#include "core/files/progress/progresswindow.h"
#include "core/ini/inikeys.h"
#include "tests/fees/lists/feelistfixture.h"

namespace kvbtest {

// Stands in for the progress window and records what the survey sends it. The stop request is
// derived from the number of recorded texts, so a run is cut at the same step each time.
class StoppingProgress : public kvb::ProgressWindow {
public:
    void Show(const QString&) override {}
    void SetText(const QString& text) override { texts << text; }
    void Unload() override {}
    void SetStopCaption(const QString& caption) override { stopCaption = caption; }
    bool StopRequested() const override { return texts.size() >= stopAfter; }

    QStringList texts;
    QString stopCaption;
    // High enough that a test which does not lower it is meant to run to its end.
    qsizetype stopAfter = 1000;
};

class FeeSurveyTest : public FeeListTest {
protected:
    void SetUp() override
    {
        FeeListTest::SetUp();
        // The codes are stored in untidy form on purpose: the exchange file is expected to hold
        // "012345", "000077" and "123456789", padded to six digits or stripped of the dot and
        // blank.
        kvb::WritePref(kvb::Pref::Crpcen, "12345");
        kvb::WritePref(kvb::Pref(17), "77");
        kvb::WritePref(kvb::Pref::Siren, "123.456 789");
        // Each pair links an article number, used as SERIE by the fee lines, to its tariff number
        // in TAB5: article 20 has 54 and so falls in the sales row. Number 99 is left out, and a
        // test relies on that.
        for (const auto& [number, tab5] : std::initializer_list<std::pair<int, const char*>>{
                 {20, "54"}, {21, "68"}, {30, "137"}, {31, "138"}, {40, "8"}, {41, "78"}, {42, "71"}, {43, "42"},
                 {44, "101"}, {50, "200"}, {51, "16"}})
            db.Execute("INSERT INTO D2016_ARTICLES (NUMTAXENOT, ORDRE, TAB5) VALUES (?, ?, ?)",
                       {number, QString::number(number), QString::fromLatin1(tab5)});
        sale = note({.ntaxe = "0001"});
    }

    // Tests fill this with designated initialisers, which must follow the order of the members;
    // the defaults describe a line of February 2024 on an account the survey reads.
    struct FeeLine {
        const char* serie;
        double amount;
        const char* base = "";
        const char* account = "70620100";
        QDate date = QDate(2024, 2, 10);
        const char* invoice = "F00001";
        const char* type = nullptr; // nullptr: no value stored
        const char* nego = nullptr;
        const char* neuf = nullptr;
        const char* price = "";
    };

    // NULL and an empty text must stay distinct: an empty TYPE is counted as "Non ventilé", a NULL
    // one in no row of the E tables.
    static platform::Variant orNull(const char* text)
    {
        return text ? platform::Variant(QString::fromLatin1(text)) : platform::Variant::Null();
    }

    // With onNote at 0 the line is attached to the note created in SetUp.
    void feeLine(const FeeLine& l, qint32 onNote = 0)
    {
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, NUMFAC, DATEKVB, CPT, LIB, QTBASE, PRIX, STAT, SERIE, MT, [TYPE], NEGO, NEUF) "
                   "VALUES (?, ?, ?, ?, '', ?, ?, 'TI', ?, ?, ?, ?, ?)",
                   {onNote ? onNote : sale, QString::fromLatin1(l.invoice), l.date, QString::fromLatin1(l.account),
                    QString::fromLatin1(l.base), QString::fromLatin1(l.price), QString::fromLatin1(l.serie), l.amount,
                    orNull(l.type), orNull(l.nego), orNull(l.neuf)});
    }

    // Creates an account for the call and posts one entry on it, so the amount given is that
    // account's whole balance.
    void posted(const char* account, double amount, const QDate& date = QDate(2024, 3, 1))
    {
        const qint32 num = addAccount(QString(), QString::fromLatin1(account), QStringLiteral("Produits"));
        db.Execute("INSERT INTO ECR (NOECR, [DATE], NUMJRL, NUMCPT, MT, LIBELLE) VALUES (2, ?, 1, ?, ?, 'x')",
                   {date, num, amount});
    }

    QString key(const QString& file, const char* section, const char* name)
    {
        // The "?" default tells an absent key from one written as empty or zero.
        return kvb::ReadIniKey(QString::fromLatin1(section), QString::fromLatin1(name), QStringLiteral("?"), file);
    }

    qint32 sale = 0;
};

} // namespace kvbtest
