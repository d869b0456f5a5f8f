// Another workstation running the main program, as a forked copy of the test program on the
// office's folder.
#pragma once

#include "core/settings/programidentity.h"
#include "core/workstation/posts/loggedusers.h"
#include "core/workstation/quit/runningholds.h"
#include "platform/os/paths/paths.h"
#include "tests/core/workstationfixture.h"
#include "tests/support/childprocess.h"

#include <QFileInfo>
#include <QThread>

namespace kvbtest {

// How a forked workstation answers the quit request.
enum class Answer { Quits, Stays };

// A main program running on another workstation: it holds its file, lists itself once it sees the
// request, and quits (or not: it runs until the test ends it).
class OtherWorkstation {
public:
    OtherWorkstation(const QString& exeName, Answer answer)
        : child_([exeName, answer](const kvbtest::ChildChannel& channel) {
              kvb::SetProgramExeName(exeName);
              FakeWorkstationServices services;
              services.userRef = exeName.toUpper();
              kvb::InstallWorkstationServices(&services);
              kvb::HoldRunningProgram();
              channel.send('h');
              for (;;) {
                  if (QFileInfo::exists(platform::MapPath(QStringLiteral("FINKVBC")))) {
                      kvb::UpdateLoggedUsers(true);
                      if (answer == Answer::Quits) {
                          kvb::UpdateLoggedUsers(false);
                          kvb::ReleaseRunningHold();
                          return 0;
                      }
                  }
                  QThread::msleep(10);
              }
          })
    {
        held_ = child_.channel().receive() == 'h';
    }
    bool held() const { return held_; }

private:
    kvbtest::ChildProcess child_;
    bool held_ = false;
};

} // namespace kvbtest
