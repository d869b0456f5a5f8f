#include "shell/ui/login/userwindowset.h"

#include "core/users/userwindows.h"
#include "platform/ui/windows/forms.h"
#include "shell/ui/dcodtech.h"
#include "shell/ui/dpass.h"
#include "shell/ui/ftech.h"

namespace kvb {

namespace {

template <class T>
void userwindowsetUnload()
{
    if (T* loaded = platform::ui::FindForm<T>())
        loaded->Unload();
}

// Each window is loaded afresh after an unload, as its class is named again.
class UserwindowsetQt : public UserWindows {
public:
    LoginDialog& LoadDPass() override { return platform::ui::DefaultForm<DPass>(); }
    void UnloadDPass() override { userwindowsetUnload<DPass>(); }
    TechCodeDialog& LoadDCodTech() override { return platform::ui::DefaultForm<DCodTech>(); }
    void UnloadDCodTech() override { userwindowsetUnload<DCodTech>(); }
    TechLogWindow& FTech() override { return platform::ui::DefaultForm<kvb::FTech>(); }
};

} // namespace

void InstallUserWindowSet()
{
    static UserwindowsetQt windows;
    InstallUserWindows(&windows);
}

} // namespace kvb
