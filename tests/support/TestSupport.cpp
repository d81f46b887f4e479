// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestSupport.h"

#include "desktop/FailureDisplay.h"

#include <QDir>
#include <QTextDocument>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vqtest {

TempHome::TempHome()
    : oldConfig_(qgetenv("XDG_CONFIG_HOME")), oldData_(qgetenv("XDG_DATA_HOME")),
      oldDataDirs_(qgetenv("XDG_DATA_DIRS")), oldConfigDirs_(qgetenv("XDG_CONFIG_DIRS")) {
    // Checked before the first qputenv, as a constructor that throws gets no destructor call to
    // restore the environment.
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir_.path() + "/data").toLocal8Bit());
    qputenv("XDG_DATA_DIRS", (dir_.path() + "/system-data").toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", (dir_.path() + "/system-config").toLocal8Bit());
}

TempHome::~TempHome() {
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    qputenv("XDG_DATA_HOME", oldData_);
    // Null means the variable was not set, unlike one set to an empty value.
    if (oldDataDirs_.isNull())
        qunsetenv("XDG_DATA_DIRS");
    else
        qputenv("XDG_DATA_DIRS", oldDataDirs_);
    if (oldConfigDirs_.isNull())
        qunsetenv("XDG_CONFIG_DIRS");
    else
        qputenv("XDG_CONFIG_DIRS", oldConfigDirs_);
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

QString textAsShown(const QString& text) {
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

FailureRecorder::FailureRecorder() {
    vq::setFailureSink([this](const QString& title, const QString& text, const QStringList& buttons) {
        shown_.emplace_back(title, text);
        buttons_.push_back(buttons);
        if (buttons.isEmpty())
            return 0;
        // Runs before the answer is looked up, so also for a box left with Esc; shown_ already
        // holds this box.
        if (whenAsked_)
            whenAsked_();
        if (answers_.empty())
            return -1;
        const QString caption = answers_.front();
        answers_.erase(answers_.begin());
        // With buttons Save and Discard, "Discard" gives 1; an empty or unknown caption gives -1,
        // as Esc does.
        return static_cast<int>(buttons.indexOf(caption));
    });
}

// Replaces answers still waiting, and the earlier callback.
void FailureRecorder::answer(std::vector<QString> captions, std::function<void()> whenAsked) {
    answers_ = std::move(captions);
    whenAsked_ = std::move(whenAsked);
}

// Clears the sink, which holds `this`, instead of restoring an earlier one, so recorders must not
// overlap.
FailureRecorder::~FailureRecorder() {
    vq::setFailureSink(nullptr);
}

} // namespace vqtest
