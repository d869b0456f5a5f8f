// The maker's annual-declaration component: the declaration form itself (its pages, checks,
// signature and sending), drawn inside the declaration window, fed with the office's figures when
// the window loads and raising the events the window answers. It lies outside this program: a
// platform that carries it installs a maker here; without one no component is ever created.
#pragma once

#include "declarations/dap/renumpcn.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kvb {

// One incoherence of the declaration (event 1).
struct DapIncoherence {
    QString sNo;  // its number
    QString sLib; // the anomaly, line breaks included
    QString sRG;  // the rule
};

// What the component asks of its window.
struct DapEvent {
    int eventType = -1; // 0 save, 1 print the incoherences, 2 validate the 706 renumbering,
                        // 3 and 4 print its provisional and definitive state, 5 close unsaved
    QList<DapIncoherence> incoherences; // event 1
    QList<RenumAccount> accounts;       // events 2 to 4
};

class DapComponent {
public:
    virtual ~DapComponent() = default;

    // The declaration's state.
    virtual int Status() = 0;       // 2 once sent
    virtual int numDAP() = 0;       // 0 while it has no number
    virtual QString versionDLL() = 0; // "2012" for the 2012 component
    virtual int AnomalieCount() = 0;
    virtual bool PCN_Validated() = 0;
    virtual QString GetOfficeType() = 0;
    virtual QString GetFieldValue(const QString& field) = 0;
    virtual void SetFieldValue(const QString& field, const QString& value) = 0;
    virtual void SetVarValue(const QString& name, const QString& value) = 0;

    // Its API-REST service.
    virtual void setUseServiceRealExe(bool use) = 0;
    virtual bool bUseServiceRealExe() = 0;
    virtual void serviceRealSetPram(const QString& generationFolder, const QString& program, bool show) = 0;

    // Opens the component for the office: "" once ready, else the error's description.
    virtual QString init(const QString& dapFolder, int testMode, int reserved, int archive, int year) = 0;
    virtual void FormLoadXmlAnt(const QString& path) = 0;
    virtual void FormLoadXml(const QString& path) = 0;
    virtual void FormSaveToXml(const QString& path) = 0;
    virtual void SaveToXmlCSN(const QString& path) = 0;
    virtual void BalanceAddCpt(const QString& ncpt, const QString& lib, double debit, double credit, bool closed) = 0;
    virtual void Show(qintptr window) = 0;

    // Printing.
    virtual void PrintLastSent() = 0;
    virtual int printPageCount() = 0;
    virtual void PrintPageImage(int page, const QString& path) = 0;

    // The pending event; none when there is none or it cannot be had.
    virtual std::optional<DapEvent> GetEvent() = 0;
    virtual void MouseWheel(int message, qintptr wParam, qintptr lParam) = 0;
    virtual void Dispose() = 0;
};

enum class DapComponentKind { Current, Version2012 };

using DapComponentMaker = std::function<std::unique_ptr<DapComponent>(DapComponentKind)>;

// No component ships with this program: tests alone install a stand-in (an empty maker removes it).
void InstallDapComponentMaker(DapComponentMaker maker);
bool DapComponentInstalled();

// A new component of that kind, or none when no maker is installed.
std::unique_ptr<DapComponent> CreateDapComponent(DapComponentKind kind);

} // namespace kvb
