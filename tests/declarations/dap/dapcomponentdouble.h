// A scripted stand-in for the maker's annual-declaration component: its answers come from a
// script the test fills, every call is logged there ("FormLoadXml <path>", "SetFieldValue
// office_type=SCP"…), and the files it is asked to write are written with the script's text.
#pragma once

#include "core/files/operations/filetext.h"
#include "declarations/dap/dapcomponent.h"
#include "platform/os/paths/paths.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QStringList>

#include <memory>

namespace kvbtest {

struct DapScript {
    int status = 0;
    int numDap = 0;
    QString version = QStringLiteral("2017");
    int anomalies = 0;
    bool pcnValidated = true;
    QString officeType = QStringLiteral("SCP");
    QString initError;                  // init fails with it when not empty
    QString xml = QStringLiteral("<dap><numDAP>1</numDAP></dap>"); // what FormSaveToXml writes
    QMap<QString, QString> fields;      // GetFieldValue answers, SetFieldValue writes
    QMap<QString, QString> vars;        // SetVarValue writes
    QList<kvb::DapEvent> events;        // GetEvent answers them in turn, then none
    int pages = 0;
    QList<int> pagesWithoutImage;       // PrintPageImage writes no file for them
    bool serviceOn = false;             // what bUseServiceRealExe reads
    QList<kvb::DapComponentKind> made;
    int balanceRows = 0;
    QStringList log;
};

class DapComponentDouble : public kvb::DapComponent {
public:
    explicit DapComponentDouble(std::shared_ptr<DapScript> script) : s_(std::move(script)) {}

    int Status() override { return s_->status; }
    int numDAP() override { return s_->numDap; }
    QString versionDLL() override { return s_->version; }
    int AnomalieCount() override { return s_->anomalies; }
    bool PCN_Validated() override { return s_->pcnValidated; }
    QString GetOfficeType() override { return s_->officeType; }
    QString GetFieldValue(const QString& field) override { return s_->fields.value(field); }
    void SetFieldValue(const QString& field, const QString& value) override
    {
        s_->fields[field] = value;
        s_->log << QStringLiteral("SetFieldValue ") + field + u'=' + value;
    }
    void SetVarValue(const QString& name, const QString& value) override
    {
        s_->vars[name] = value;
        if (!name.startsWith(QLatin1String("BIL")))
            s_->log << QStringLiteral("SetVarValue ") + name + u'=' + value;
    }
    void setUseServiceRealExe(bool use) override
    {
        s_->serviceOn = use;
        s_->log << QStringLiteral("bUseServiceRealExe=") + (use ? u'1' : u'0');
    }
    bool bUseServiceRealExe() override { return s_->serviceOn; }
    void serviceRealSetPram(const QString& folder, const QString& program, bool show) override
    {
        s_->log << QStringLiteral("serviceRealSetPram ") + folder + u' ' + program + u' ' + (show ? u'1' : u'0');
    }
    QString init(const QString& folder, int testMode, int reserved, int archive, int year) override
    {
        s_->log << QStringLiteral("init %1 %2 %3 %4 %5").arg(folder).arg(testMode).arg(reserved).arg(archive).arg(year);
        return s_->initError;
    }
    void FormLoadXmlAnt(const QString& path) override { s_->log << QStringLiteral("FormLoadXmlAnt ") + path; }
    void FormLoadXml(const QString& path) override
    {
        s_->log << QStringLiteral("FormLoadXml ") + path + u' ' + kvb::ReadFileText(path);
    }
    void FormSaveToXml(const QString& path) override
    {
        kvb::WriteFileText(s_->xml, path);
        s_->log << QStringLiteral("FormSaveToXml ") + path;
    }
    void SaveToXmlCSN(const QString& path) override
    {
        kvb::WriteFileText(s_->xml, path);
        s_->log << QStringLiteral("SaveToXmlCSN ") + path;
    }
    void BalanceAddCpt(const QString& ncpt, const QString&, double, double, bool closed) override
    {
        ++s_->balanceRows;
        if (closed)
            s_->log << QStringLiteral("BalanceAddCpt closed ") + ncpt;
    }
    void Show(qintptr) override { s_->log << QStringLiteral("Show"); }
    void PrintLastSent() override { s_->log << QStringLiteral("PrintLastSent"); }
    int printPageCount() override { return s_->pages; }
    void PrintPageImage(int page, const QString& path) override
    {
        s_->log << QStringLiteral("PrintPageImage %1").arg(page);
        if (s_->pagesWithoutImage.contains(page))
            return;
        QImage image(200, 283, QImage::Format_RGB32);
        image.fill(QColor(Qt::white));
        image.save(platform::MapPath(path), "JPG");
    }
    std::optional<kvb::DapEvent> GetEvent() override
    {
        if (s_->events.isEmpty())
            return std::nullopt;
        return s_->events.takeFirst();
    }
    void MouseWheel(int message, qintptr wParam, qintptr lParam) override
    {
        s_->log << QStringLiteral("MouseWheel %1 %2 %3").arg(message).arg(wParam).arg(lParam);
    }
    void Dispose() override { s_->log << QStringLiteral("Dispose"); }

private:
    std::shared_ptr<DapScript> s_;
};

// Installs the double's maker for a test's time: each component made shares the script.
class ScopedDapComponent {
public:
    ScopedDapComponent() : script(std::make_shared<DapScript>())
    {
        kvb::InstallDapComponentMaker([s = script](kvb::DapComponentKind kind) {
            s->made << kind;
            return std::make_unique<DapComponentDouble>(s);
        });
    }
    ~ScopedDapComponent() { kvb::InstallDapComponentMaker({}); }
    ScopedDapComponent(const ScopedDapComponent&) = delete;
    ScopedDapComponent& operator=(const ScopedDapComponent&) = delete;

    std::shared_ptr<DapScript> script;
};

} // namespace kvbtest
