// La fenêtre « Mise à jour WEX TALVO » de l'installateur : les consignes et le lancement de la mise à jour.
// The installer's dialog: the run's title and instructions, "Mettre à jour" (or "Installer")
// and "Quitter". Its options were read before it loads (installer/startup/installerload.h).
#pragma once

#include "installer/options/installeroptions.h"
#include "platform/ui/windows/window.h"

#include <array>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace kvb {

class Form2;

class Form1 : public platform::ui::Window {
    Q_OBJECT
public:
    // endProgram: called once the dialog has closed for good.
    Form1(InstallerOptions options, std::function<void()> endProgram);
    ~Form1() override;

    QGroupBox* Frame1;
    std::array<QLabel*, 4> Label1;
    std::array<QPushButton*, 2> Command1; // "Mettre à jour", "Quitter"

    // 0 installs, 1 quits.
    void Command1_Click(int index);

    const InstallerOptions& Options() const { return options_; }

protected:
    void OnLoad() override;

private:
    void end();

    InstallerOptions options_;
    std::function<void()> endProgram_;
    std::unique_ptr<Form2> progress_;
};

// The installer's start-up: with an archive beside it, its dialog loaded and shown (nullptr when
// the load refused the run, or ran it at once, and the program is to end).
std::unique_ptr<Form1> StartInstaller(const QString& installerFolder, const std::function<void()>& endProgram);

} // namespace kvb
