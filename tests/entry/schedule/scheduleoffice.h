// The office of Base with a supplier-invoice schedule: the office journal "12", two suppliers
// (EDF kept when Base has it) and helpers that add invoice and credit-note rows as the posting leaves them.
#pragma once

#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"

#include <QStringList>

namespace kvbtest {

template <class Base>
class ScheduleOffice : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        kvb::WritePref(kvb::Pref::JlCompteOffice, QStringLiteral("12"));
        edf = qint32(this->number("SELECT NUM FROM CPT WHERE NCPT='40100000'"));
        if (edf == 0)
            edf = this->addAccount("", "40100000", "EDF");
        orange = this->addAccount("", "40200000", "ORANGE O'NEIL");
    }

    // An invoice row: kind, due date, amount, VIR and LC as given.
    qint32 invoice(qint32 numCpt, const QString& kind, const QString& due, double mt, const QString& lib = "RGLT FACTURE",
                   const QString& vir = QString(), const QString& lc = QString())
    {
        this->db.Execute("INSERT INTO FACTECH (NOECR, [DATE], NUMCPT, LIB, MT, PIECE, DTECH, VIR, LC) "
                         "VALUES (7, ?, ?, ?, ?, ?, ?, ?, ?)",
                         {platform::CDate(QStringLiteral("01/03/2026")), numCpt, lib, mt, kind, platform::CDate(due), vir, lc});
        return qint32(this->number("SELECT MAX(NUM) FROM FACTECH"));
    }

    qint32 creditNote(qint32 invoiceNum, qint32 numCpt, double mt, const QString& lib = "RGLT AVOIR")
    {
        this->db.Execute("INSERT INTO FACTECH (NOECR, [DATE], NUMCPT, LIB, MT, NUMECHLIEE) VALUES (8, ?, ?, ?, ?, ?)",
                         {platform::CDate(QStringLiteral("02/03/2026")), numCpt, lib, mt, invoiceNum});
        return qint32(this->number("SELECT MAX(NUM) FROM FACTECH"));
    }

    static QString bankText()
    {
        return QStringList{"30002", "00550", "0000157841Z", "25", "LCL", "PARIS OPERA", "EDF SA", "FR7630002005500000157841Z25",
                           "CRLYFRPP", "FRANCE [FR]"}
            .join('\t');
    }

    static QString chequeText()
    {
        return QStringList{"EDF", "1 RUE DE LA PAIX", "", "", "75002 PARIS", "", "EDF", ""}.join('\r');
    }

    qint32 edf = 0;
    qint32 orange = 0;
};

} // namespace kvbtest
