#include "fees/ui/note/ftaxewindowhook.h"

#include "fees/lists/feenotewindowhook.h"
#include "fees/ui/note/ftaxe.h"
#include "platform/ui/windows/forms.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace kvb {

namespace {

class FTaxeWindowHook final : public FeeNoteWindowHook {
public:
    explicit FTaxeWindowHook(std::function<QMdiArea*()> area) : area_(std::move(area)) {}

    void Open(qint32 num) override { OpenFTaxeOnNote(area_ ? area_() : nullptr, num); }
    qint32 ClientAccount() const override
    {
        const FTaxe* window = platform::ui::FindForm<FTaxe>();
        return window ? window->numKVB : 0;
    }
    QString ClientCode() const override
    {
        const FTaxe* window = platform::ui::FindForm<FTaxe>();
        return window ? window->Text1C[0].text() : QString();
    }
    void ShowTasks() override
    {
        if (FTaxe* window = platform::ui::FindForm<FTaxe>())
            window->Command3_Click(4);
    }
    void FocusEntry() override
    {
        if (FTaxe* window = platform::ui::FindForm<FTaxe>())
            FocusFTaxeEntry(*window);
    }
    void ShowComputationTab() override
    {
        if (FTaxe* window = platform::ui::FindForm<FTaxe>())
            window->SSTab1->setCurrentIndex(1);
    }

private:
    std::function<QMdiArea*()> area_;
};

} // namespace

FTaxe* OpenFTaxeOnNote(QMdiArea* area, qint32 num)
{
    if (!UnloadFTaxe())
        return nullptr;
    FTaxe& window = LoadFTaxe(area);
    window.command(QStringLiteral("OPEN=") + QString::number(num));
    window.Show(platform::ui::ShowMode::Modeless);
    return &window;
}

void FocusFTaxeEntry(FTaxe& window)
{
    if (window.Text2[0].isEnabled()) {
        window.Text2[0].setFocus();
        window.Text2[0].selectAll();
    } else {
        window.Command6->setFocus();
    }
}

void InstallFTaxeWindowHook(std::function<QMdiArea*()> area)
{
    static std::unique_ptr<FTaxeWindowHook> hook;
    hook = std::make_unique<FTaxeWindowHook>(std::move(area));
    InstallFeeNoteWindowHook(hook.get());
}

} // namespace kvb
