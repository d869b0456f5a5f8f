// The journal cell: its check (the journal's row, the command words, the entry it opens or
// continues, the renumbering) and its keys.
#include "entry/grid/entrygrid.h"

#include "entry/deposit/followup/voreliday.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "entry/deposit/transfers/allow4119saisie.h"
#include "entry/grid/gridrows.h"
#include "entry/grid/linerules.h"
#include "entry/numbering/entrygridnumbers.h"
#include "entry/posting/saveecr.h"

#include <cmath>

namespace kvb {

bool EntryGrid::FSaisieValidJl(size_t& i, qint32& numJl, QString& message)
{
    PostingLine& line = Line(i);
    message.clear();
    numJl = 0;

    // An always-balanced journal whose typed lines do not balance yet continues its entry when
    // the journal was balanced before them.
    bool balancedCarry = false;
    if (i >= 1) {
        const QString above = Line(i - 1).colJl.trimmed();
        if (!above.isEmpty() && GetJlSoldesList().contains(QLatin1Char('/') + above + QLatin1Char('/'))
            && std::fabs(GetJlMvt(above)) >= 0.01) {
            balancedCarry = true;
            const BalanceTexts stored = FSaisieCalculSoldeJl2(Line(i - 1).numJl, -1, true);
            if (stored.found && ParseSoldeText(stored.value) == 0)
                line.colJl = QStringLiteral("*");
        }
    }

    // A receipt entry whose total is not that of the cheques or transfers received.
    if (i >= 1 && !balancedCarry && NumberShown(i) && Line(i - 1).colPiece.trimmed().startsWith(QLatin1Char('R'))
        && line.colJl.trimmed() != QLatin1String("*")) {
        size_t first = i - 1;
        while (first > 0 && Line(first - 1).noEcr == Line(i - 1).noEcr)
            --first;
        double total = 0;
        bool lastHead = false;
        for (size_t k = first; k < i; ++k) {
            double head = 0;
            lastHead = AmountHeadLength(Line(k).colLib, &head) > 0;
            total += lastHead ? head : myValMt(k);
        }
        const PostingLine& opening = Line(first);
        if (opening.sMode == QLatin1String("CHEQUE") || opening.sMode == QLatin1String("VIREMENT")) {
            double received = 0;
            for (int slot = 1; slot <= 3; ++slot)
                received += ParseMt(opening.sChqMt[size_t(slot)]);
            if (std::fabs(received - total) >= 0.01) {
                const QString currency = lastHead ? Settings().OtherCurrency : Settings().BookCurrency;
                message = QStringLiteral("Le total de l'écriture n°") + QString::number(opening.noEcr)
                    + QStringLiteral(" est de ") + GridAmount(total) + QLatin1Char(' ') + currency
                    + QStringLiteral(" alors que le montant des ")
                    + (opening.sMode == QLatin1String("CHEQUE") ? QStringLiteral("chèques") : QStringLiteral("virements"))
                    + QStringLiteral(" reçus est ") + GridAmount(received) + QLatin1Char(' ') + currency
                    + QStringLiteral(" !");
                if (lastHead)
                    line.colLib = line.colLib.mid(AmountHeadLength(Line(i - 1).colLib));
                i = i - 1;
                return false;
            }
        }
    }

    // Command words.
    const QString typed = line.colJl.trimmed();
    const QString word = typed.toUpper();
    if (word == QLatin1String("OK")) {
        line.colJl.clear();
        if (hooks_.post)
            hooks_.post();
        i = LastLine();
        return false;
    }
    if (word == QLatin1String("V")) {
        line.colJl.clear();
        if (hooks_.consultMenu)
            hooks_.consultMenu(7, 0, QString());
        return false;
    }
    if (word == QLatin1String("T")) {
        line.colJl.clear();
        if (i >= 1) {
            fonctionT(1, i, message);
            return false;
        }
    }
    if (typed == QLatin1String("*") && i >= 1) {
        const PostingLine& above = Line(i - 1);
        line.colJl = above.colJl;
        if (above.colPiece.trimmed() == QLatin1String("M")) {
            line.colPiece = above.colPiece;
            line.colCpt = above.colCpt;
            line.numCpt = above.numCpt;
            line.colLib = above.colLib;
        }
        const qint32 k = above.noEcr;
        line.noEcr = k;
        qint32 next = k;
        qint32 previous = k;
        for (size_t e = i + 1; e < LineCount(); ++e) {
            const qint32 original = Line(e).noEcr;
            if (original > k) {
                if (original != previous)
                    ++next;
                Line(e).noEcr = next;
            }
            previous = original;
        }
    } else if (i >= 1 && line.noEcr == Line(i - 1).noEcr && typed != Line(i - 1).colJl.trimmed() && i != LastLine()
               && Line(i + 1).noEcr == line.noEcr) {
        line.colJl = Line(i - 1).colJl;
        message = QStringLiteral("Le journal de l'écriture ne peut pas varier au cours d'une même écriture !\r\n\r\n"
                                 "Pour modifier le journal de l'ensemble de l'écriture, modifiez en commençant par la "
                                 "première ligne de l'écriture.");
        return false;
    }

    // The journal's row, its code matching exactly.
    message = QStringLiteral("Ce journal n'existe pas !");
    line.sCptJl.clear();
    line.validated[0] = false;
    const QString code = line.colJl.trimmed();
    if (code.isEmpty())
        return false;
    platform::db::Recordset rs = GridCptByJournal(code, "NUM, JL, NCPT");
    const bool found = !rs.Eof() && GridText(rs, QStringLiteral("JL")) == code;
    if (!found) {
        rs.Close();
        return false;
    }
    line.sCptJl = GridText(rs, QStringLiteral("NCPT")).left(6);
    numJl = qint32(GridNumber(rs, QStringLiteral("NUM")));
    rs.Close();

    // The second line of an internal transfer that does not balance yet.
    if (i >= 1 && Line(i - 1).colCpt.trimmed() == TransitAccount() && Repete58(i - 1)) {
        line.colCpt = TransitAccount();
        qint32 num = 0;
        QString dropped;
        const qint32 keptJl = line.numJl;
        line.numJl = numJl;
        if (FSaisieValidCpt(i, num, dropped))
            line.numCpt = num;
        line.numJl = keptJl;
    }
    message.clear();

    if (i >= 1) {
        renumberBands();
        if (line.colJl.trimmed() != Line(i - 1).colJl.trimmed() && line.noEcr == Line(i - 1).noEcr) {
            for (size_t e = i; e < LineCount(); ++e) {
                Line(e).noEcr += 1;
                if (Line(e).noEcr == Line(e - 1).noEcr && Line(e).colJl.trimmed() != Line(e - 1).colJl.trimmed())
                    Line(e).noEcr = Line(e - 1).noEcr + 1;
            }
        }
    }
    line.validated[0] = true;
    return true;
}

bool EntryGrid::journalBlocked(PostingLine& line)
{
    if (!VoreliEntryBlock() || line.colJl.trimmed().isEmpty())
        return false;
    line.colJl.clear();
    if (hooks_.resumeDormantRun)
        hooks_.resumeDormantRun();
    return true;
}

void EntryGrid::journalKey(size_t i, bool backward)
{
    PostingLine& line = Line(i);
    if (!backward && line.colJl.trimmed().isEmpty() && i >= 1)
        line.colJl = Line(i - 1).colJl;
    if (journalBlocked(line))
        return;
    size_t at = i;
    qint32 num = 0;
    QString message;
    const bool passed = FSaisieValidJl(at, num, message);
    if (at != i) {
        // "OK" posted, or a receipt entry sends the focus back to the line above.
        showIncorrect(message);
        SetFocus(at, EntryCell::Journal);
        return;
    }
    if (!passed && !backward) {
        showIncorrect(message);
        return;
    }
    if (passed) {
        if (!AllowJlDOSaisie(line.colJl)) {
            line.colJl.clear();
            return;
        }
        line.numJl = num;
    }
    if (backward) {
        if (i >= 1)
            SetFocus(i - 1, EntryCell::Label);
        return;
    }
    if (i >= LineLimit) {
        line.colJl.clear();
        line.colCpt.clear();
        showIncorrect(lineLimitMessage());
        return;
    }
    if (i >= 1 && line.colCpt.trimmed() == TransitAccount() && Line(i - 1).colCpt.trimmed() == TransitAccount()) {
        FSaisieColGotFocus(i);
        if (std::fabs(ParseSoldeText(panel_.accountBalance)) >= 0.01) {
            SetFocus(i, EntryCell::Amount);
            return;
        }
    }
    SetFocus(i, EntryCell::Account);
}

} // namespace kvb
