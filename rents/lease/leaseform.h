// A lease as the lease window holds it while it is typed: the texts of its boxes by field name,
// its choices and check boxes, its tenant and owner, its lots in grid order, its due dates, its
// call lines and its charges lines. The window's controls mirror it; loading, the checks and the
// save work on it alone, so that they run and are tested without a screen.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

namespace kvb {

// The text boxes bound to BAIL fields, by field name ("PROP", "LOC" and "TA" are shown, never
// stored as such).
const QStringList& LeaseBoxFields();
// The choices (their code) and the check boxes (0/1).
const QStringList& LeaseChoiceFields();
const QStringList& LeaseCheckFields();

// One line of the call-lines grid.
struct LeaseCallLine {
    QString code;
    QString lib;
    QString mt;     // "Mt DU", blank under 0,01
    QString recu;   // "Mt RECU"
    QString solde;  // "Solde"
    int origine = 2;     // 1 computed, 2 typed here, 999 the tenant's excess (never stored)
    qint32 num = 0;      // APPELS.NUM, 0 for a line not stored yet
    bool receipted = false; // an entry of the tenant pays it
};

// The two ways an office keeps a lease's charges.
enum class ChargesMode {
    PerCode = 1,   // one line per charge code (CH_BAIL)
    FreeLines = 2, // free lines with a debit and a credit (CH_BAIL2)
};

// One line of the charges grid: per code, cells 0–8 (code number, code, label, R/V, accounting
// amount, fraction, distributed, real for the lot, tenant's share); free lines, cells 1–3 (label,
// debit, credit).
struct LeaseChargeLine {
    std::array<QString, 9> cells;
};

struct LeaseForm {
    qint32 num = 0;      // BAIL.NUM; 0 for a lease not saved yet
    bool isNew = true;
    QMap<QString, QString> box;
    QMap<QString, int> choice;
    QMap<QString, int> check;
    QString chAutreDet;
    qint32 numLoc = 0;
    qint32 numProp = 0;
    QList<qint32> lots;  // lots-grid lines, 0 for an empty line
    QString dueDate;     // "Echéance", "" when none
    QString nextDueDate; // "Echéance suivante"
    QList<LeaseCallLine> calls;
    ChargesMode chargesMode = ChargesMode::FreeLines;
    QList<LeaseChargeLine> charges;

    QString text(const QString& field) const { return box.value(field); }
    int code(const QString& field) const { return choice.value(field); }
    // The lot of the last grid line that holds one; 0 when none.
    qint32 LastLot() const;
    // The lot of the first line; 0 when none.
    qint32 FirstLot() const { return lots.isEmpty() ? 0 : lots.first(); }
};

// The form of a new lease: every box empty, the choices at their first item except "Avance",
// deposit not indexable and "Sans taxe", a duration of 3 years, one empty lot line.
LeaseForm NewLeaseForm(ChargesMode mode);

// Account texts of the owner and tenant boxes: CLASSE, "-", NCPT on six digits, " ", LIB; "" when
// the account does not exist.
QString LeaseAccountText(qint32 cptNum);

} // namespace kvb
