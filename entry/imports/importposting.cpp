#include "entry/imports/importposting.h"

#include "core/workstation/posts/lockfile.h"
#include "platform/vb/variant/error.h"

namespace kvb {

namespace {

QString importFailure(const QString& reason)
{
    const QString refused = QStringLiteral("La comptabilisation n'a pas eu lieu : aucune écriture n'a été enregistrée.");
    return reason.isEmpty() ? refused : refused + QStringLiteral("\n\n") + reason;
}

} // namespace

ImportPostingResult PostImportUnderLock(const std::function<SaveEcrResult()>& post)
{
    ImportPostingResult result;
    if (!WaitLockRec(lockrec::Posting)) {
        result.message = importFailure(QStringLiteral("Un autre poste comptabilise en ce moment."));
        return result;
    }
    try {
        const SaveEcrResult saved = post();
        result.posted = !saved.declined;
        result.firstEntry = saved.noStart;
        if (saved.declined)
            result.message = importFailure(QString());
        else if (saved.centralisationFailed)
            result.message = QStringLiteral("Les écritures sont enregistrées, mais leur centralisation n'a pas pu se faire :\n"
                                            "elle se fera à la prochaine comptabilisation.");
    } catch (const PostingError& error) {
        result.message = importFailure(error.message());
    } catch (const platform::Error& error) {
        result.message = importFailure(QStringLiteral("Erreur %1 : %2").arg(error.number()).arg(error.description()));
    } catch (...) {
        UnlockRec(lockrec::Posting);
        throw;
    }
    UnlockRec(lockrec::Posting);
    return result;
}

ImportPostingResult PostImportedGrid(PostingGrid& grid, const std::function<void(PostingGrid&)>& number,
                                     const SaveEcrOptions& options)
{
    return PostImportUnderLock([&] {
        number(grid);
        return SaveEcr(grid, options);
    });
}

} // namespace kvb
