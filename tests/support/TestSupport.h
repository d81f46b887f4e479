// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the tests: temporary folders and files, and a recorder for failure boxes.

#include <QString>
#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

namespace vqtest {

// A fresh folder for one test; XDG_CONFIG_HOME and XDG_DATA_HOME point into it while it lives, and
// XDG_DATA_DIRS at an empty folder in it, so no installed copy of the suite's data takes part.
class TempHome {
  public:
    TempHome();
    ~TempHome();
    std::string path() const { return dir_.path().toStdString(); }
    std::string file(const std::string& name) const { return path() + "/" + name; }
    std::string settingsFile(const std::string& name) const { return path() + "/config/vekquote/" + name; }

  private:
    QTemporaryDir dir_;
    QByteArray oldConfig_, oldData_, oldDataDirs_;
};

void writeBytes(const std::string& path, const std::string& bytes);
std::string readBytes(const std::string& path);

// Records every failure the programs would show in a message box.
class FailureRecorder {
  public:
    FailureRecorder();
    ~FailureRecorder();
    const std::vector<std::pair<QString, QString>>& shown() const { return shown_; }
    QString lastText() const { return shown_.empty() ? QString() : shown_.back().second; }

  private:
    std::vector<std::pair<QString, QString>> shown_;
};

} // namespace vqtest
