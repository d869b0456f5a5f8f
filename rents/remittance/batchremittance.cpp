/*
 * Runs the remittances of the selected owners through callbacks that must be installed beforehand
 * with InstallOwnerRemittanceHooks. One set of hooks, held for the whole process, serves both the
 * single window and the batch. RunBatchRemittance prepares the bank transfers, posts owner by
 * owner, then centralises once if anything was posted; its outcome feeds
 * BatchRemittanceFailureMessage.
 */
#include "rents/remittance/batchremittance.h"

#include "core/workstation/posts/lockfile.h"
#include "entry/centralisation/centraliser.h"

#include <QDir>
#include <QFile>
#include <exception>

namespace kvb {

namespace {

OwnerRemittanceHooks& batchremittanceHooks()
{
    static OwnerRemittanceHooks posting;
    return posting;
}

const QString batchremittanceBankTransfer = QStringLiteral("VIR. BQ");

} // namespace

void InstallOwnerRemittanceHooks(OwnerRemittanceHooks posting)
{
    // The whole set is replaced at once: a callback left empty in the new set is empty afterwards,
    // whatever was installed before.
    batchremittanceHooks() = std::move(posting);
}

bool OwnerRemittancePostingInstalled()
{
    return bool(batchremittanceHooks().post);
}

bool OwnerRemittanceWindowInstalled()
{
    return bool(batchremittanceHooks().open);
}

void OpenOwnerRemittance(qint32 owner, qint32 marker)
{
    if (batchremittanceHooks().open)
        batchremittanceHooks().open(owner, marker);
}

BatchRemittanceOutcome RunBatchRemittance(int kind, const QList<BatchRemittanceRow>& rows, const QString& workFolder,
                                          const BatchRemittanceProgress& progress)
{
    const OwnerRemittanceHooks& posting = batchremittanceHooks();
    BatchRemittanceOutcome outcome;
    // Without a posting hook the run ends before the bank-identifier files are touched, with zero
    // posted and zero failures.
    if (!posting.post)
        return outcome;
    // First pass: the bank transfers' details, the bank-identifier files started afresh.
    qsizetype lastTransfer = -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).selected && rows.at(i).modeText == batchremittanceBankTransfer)
            lastTransfer = i;
    }
    const QDir work(workFolder);
    for (const char* name : {"RIB.TXT", "RIB-IBANBIC.TXT"})
        QFile::remove(work.filePath(QString::fromLatin1(name)));
    // The index found above lets the last transfer be flagged as it is reached: with transfers at
    // rows 0, 2 and 5, only row 5 gets true. With none, lastTransfer stays -1 and the loop does
    // not run.
    if (posting.prepareTransfer) {
        for (qsizetype i = 0; i <= lastTransfer; ++i) {
            if (rows.at(i).selected && rows.at(i).modeText == batchremittanceBankTransfer)
                posting.prepareTransfer(rows.at(i).owner, rows.at(i).marker, i == lastTransfer);
        }
    }
    // Second pass: each owner posted on his own under the posting lock, which other workstations
    // may take between two owners.
    const QString ownerClass = kind == 1 ? QStringLiteral("4112") : QStringLiteral("4114");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The share counts unselected rows too and is given before the row is handled: four rows
        // report 0, 0.25, 0.5 and 0.75, never 1.
        if (progress)
            progress(double(i) / double(rows.size()));
        const BatchRemittanceRow& row = rows.at(i);
        if (!row.selected)
            continue;
        // Starting from zero makes an owner count as failed unless the callback ran and returned a
        // positive number of lines.
        int lines = 0;
        RunUnderLockRec(lockrec::Posting, [&] {
            try {
                lines = posting.post(row.owner, row.marker);
            } catch (const std::exception&) {
                // The posting undid its writes: the owner joins the failures.
                lines = 0;
            }
        });
        if (lines <= 0) {
            ++outcome.failures;
            // The eleventh failure adds the closing sentence in place of a name; later ones only
            // raise the count.
            if (outcome.failures <= 10)
                outcome.failureList += ownerClass + u'-' + row.label + QStringLiteral(", \r");
            else if (outcome.failures == 11)
                outcome.failureList += QStringLiteral("Impossible d'afficher la suite de la liste...");
            continue;
        }
        outcome.posted += lines;
    }
    if (outcome.posted > 0)
        outcome.centralised = RunUnderLockRec(lockrec::Posting, [] { Centraliser(); });
    return outcome;
}

QString BatchRemittanceFailureMessage(const BatchRemittanceOutcome& outcome)
{
    return QStringLiteral("Les reversements suivants n'ont pas été comptabilisés car les coordonnées bancaires de ces "
                          "propriétaires sont incomplètes :\r\r")
           + outcome.failureList + QStringLiteral("\rVous pourrez recommencer l'opération après les avoir complétées.");
}

} // namespace kvb
