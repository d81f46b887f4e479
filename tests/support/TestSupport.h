// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the tests: temporary folders and files, and a recorder for failure boxes.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vqtest {

// A fresh folder for one test; XDG_CONFIG_HOME and XDG_DATA_HOME point into it while it lives, and
// XDG_DATA_DIRS and XDG_CONFIG_DIRS at empty folders in it, so no installed copy of the suite's
// data, nor an autostart entry of the machine's, takes part.
class TempHome {
  public:
    TempHome();
    ~TempHome();
    std::string path() const { return dir_.path().toStdString(); }
    std::string file(const std::string& name) const { return path() + "/" + name; }
    std::string settingsFile(const std::string& name) const { return path() + "/config/vekquote/" + name; }

  private:
    QTemporaryDir dir_;
    QByteArray oldConfig_, oldData_, oldDataDirs_, oldConfigDirs_;
};

void writeBytes(const std::string& path, const std::string& bytes);
// A text as a widget that reads markup wherever a text looks like markup (a hint) shows it: the
// words the user sees, with each picture as U+FFFC.
QString textAsShown(const QString& text);
std::string readBytes(const std::string& path);

// Records every failure the programs would show in a message box, and answers the boxes that offer
// a choice.
class FailureRecorder {
  public:
    FailureRecorder();
    ~FailureRecorder();
    // Title and text of every box, in order.
    const std::vector<std::pair<QString, QString>>& shown() const { return shown_; }
    QString lastText() const { return shown_.empty() ? QString() : shown_.back().second; }
    // The buttons of every box, none for the plain box with OK.
    const std::vector<QStringList>& buttons() const { return buttons_; }

    // How the boxes with buttons that come next are answered, in turn: by the caption of a button,
    // or by an empty string for Esc. A box with no answer left is left with Esc. `whenAsked` runs
    // as each is answered, while the box would be on screen.
    void answer(std::vector<QString> captions, std::function<void()> whenAsked = {});

  private:
    std::vector<std::pair<QString, QString>> shown_;
    std::vector<QStringList> buttons_;
    std::vector<QString> answers_;
    std::function<void()> whenAsked_;
};

} // namespace vqtest
