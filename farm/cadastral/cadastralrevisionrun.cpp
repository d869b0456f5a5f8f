#include "farm/cadastral/cadastralrevisionrun.h"

#include "core/amounts/amounts.h"
#include "core/dialogs/questiondialog.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "farm/cadastral/cadastralrevision.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/format.h"

namespace kvb::farm {

namespace {

constexpr int cadastralrunPasses = 3;

// The progress window for the time of the run, its label telling the share of the passes done.
class CadastralProgress {
public:
    CadastralProgress(const QString& caption, const QString& label) : window_(InstalledProgressWindow()), label_(label)
    {
        if (window_ != nullptr)
            window_->Show(caption);
    }
    ~CadastralProgress()
    {
        if (window_ != nullptr)
            window_->Unload();
    }
    CadastralProgress(const CadastralProgress&) = delete;
    CadastralProgress& operator=(const CadastralProgress&) = delete;

    RevisionPass Pass() const
    {
        return [this](int pass) {
            if (window_ != nullptr)
                window_->SetText(label_ + platform::Format(double(pass - 1) / cadastralrunPasses, QStringLiteral("##0.00 %")));
        };
    }

private:
    ProgressWindow* window_;
    QString label_;
};

// The failure said, nothing having been written.
void cadastralrunFailed(const QString& caption, const QString& what, const platform::Error& error)
{
    platform::ui::MsgBox(what + QStringLiteral(" n'a pas pu aboutir : ") + QString::fromUtf8(error.what())
                             + QStringLiteral("\r\rAucun revenu cadastral n'a été modifié."),
                         platform::ui::vbCritical, caption);
}

bool cadastralrunAsk(const QString& question, const QString& caption)
{
    return platform::ui::MsgBox(question, platform::ui::vbYesNo + platform::ui::vbQuestion + platform::ui::vbDefaultButton2, caption)
        == platform::ui::vbYes;
}

void cadastralrunRevise(const QString& caption, const QString& year)
{
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(28, false);
    dialog.SetCaption(caption);
    dialog.ShowModal();
    if (dialog.retVal == 1) {
        const QString built = dialog.Text(QStringLiteral("Text1(46)"));
        const QString nonBuilt = dialog.Text(QStringLiteral("Text1(47)"));
        if (cadastralrunAsk(QStringLiteral("Indexation des revenus cadastraux :\r\r     - pour le 'Bâti' : ") + built
                                + QStringLiteral(" % d'augmentation,\r     - pour le 'Non-bâti' : ") + nonBuilt
                                + QStringLiteral(" % d'augmentation.\r\rVoulez-vous vraiment indexer les revenus cadastraux ?"),
                            caption)) {
            bool done = false;
            try {
                const CadastralProgress progress(caption, QStringLiteral("Indexation des revenus cadastraux - "));
                ReviseCadastralIncomes(MainDb(), year, built, nonBuilt, progress.Pass());
                done = true;
            } catch (const platform::Error& error) {
                cadastralrunFailed(caption, QStringLiteral("L'indexation des revenus cadastraux"), error);
            }
            if (done)
                platform::ui::MsgBox(QStringLiteral("L'indexation des revenus cadastraux est terminée."), platform::ui::vbInformation, caption);
        }
    }
    UnloadDQuestDiv();
}

void cadastralrunOfferUndo(const QString& caption, const QString& year)
{
    const QString done = QStringLiteral("L'indexation des revenus cadastraux a déjà été faite pour l'année ") + year;
    const QString built = ReadPref(Pref::PourcentageBati);
    const QString nonBuilt = ReadPref(Pref::PourcentageNonBati);
    if (ParseMt(built) <= 0 || ParseMt(nonBuilt) <= 0) {
        platform::ui::MsgBox(done + QStringLiteral("."), platform::ui::vbInformation, caption);
        return;
    }
    if (!cadastralrunAsk(done + QStringLiteral(", avec comme pourcentage d'augmentation : \r\r     - pour le 'Bâti' : ") + built
                             + QStringLiteral(" %,\r     - pour le 'Non-bâti' : ") + nonBuilt
                             + QStringLiteral(" %.\r\rVoulez-vous annuler cette augmentation, pour en refaire ensuite une autre, avec "
                                              "d'autres pourcentages ?"),
                         caption))
        return;
    try {
        const CadastralProgress progress(caption, QStringLiteral("Annulation de la dernière indexation des revenus cadastraux - "));
        UndoCadastralRevision(MainDb(), progress.Pass());
    } catch (const platform::Error& error) {
        cadastralrunFailed(caption, QStringLiteral("L'annulation de la dernière indexation des revenus cadastraux"), error);
    }
}

} // namespace

void RunCadastralRevision(const QString& caption)
{
    const QString year = ReadPref(Pref::DateComptable).right(4);
    const QString last = ReadPref(Pref::AnneeDerniereRevisionRevenusCadastraux);
    if (year != last)
        cadastralrunRevise(caption, year);
    else
        cadastralrunOfferUndo(caption, last);
}

} // namespace kvb::farm
