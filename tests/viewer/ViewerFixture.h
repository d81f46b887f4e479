// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A viewer started the way the program starts it, in a fresh home folder that is also the working
// folder, with failure boxes recorded instead of shown; and ways to reach its controls by name.

#include "tests/support/TestSupport.h"
#include "tests/viewer/QuoteFiles.h"
#include "viewer/MainWindow.h"
#include "viewer/QuoteBook.h"
#include "viewer/ViewerWindows.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The child of `window` that carries the objectName `name`; a failure of the test when none does.
template <typename T = QWidget> T* control(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        ADD_FAILURE() << "no control named " << name;
    return found;
}

class ViewerTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file into the home folder and returns its path.
    std::string writeFile(const std::string& name, const std::string& bytes) const;
    // Writes vekquote.ini into the settings folder.
    void writeSettings(const std::string& bytes) const;
    std::string settingsText() const;

    // Starts the viewer and waits until its main window is active; `quoteFile` is a file named on
    // its command line.
    vq::ViewerWindows& start(const std::string& quoteFile = {});
    // Ends it and starts it again, as a second run of the program would.
    vq::ViewerWindows& restart();
    // Ends it: its windows go, as when the program ends.
    void stop();

    vq::ViewerWindows& viewer() const { return *viewer_; }
    vq::MainWindow& window() const { return viewer_->mainWindow(); }
    vq::QuoteBook& book() const { return viewer_->book(); }
    // A control of the main window, found by its name.
    template <typename T = QWidget> T* mainControl(const char* name) const {
        return control<T>(window(), name);
    }
    // The text of the quote pane.
    QString shown() const;

    std::unique_ptr<vqtest::TempHome> home;
    std::unique_ptr<vqtest::FailureRecorder> failures;

  private:
    std::unique_ptr<vq::ViewerWindows> viewer_;
    QString previousFolder_;
};
