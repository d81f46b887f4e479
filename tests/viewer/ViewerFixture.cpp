// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/viewer/ViewerFixture.h"

#include "desktop/ApplicationTitle.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

void ViewerTest::SetUp() {
    home = std::make_unique<vqtest::TempHome>();
    failures = std::make_unique<vqtest::FailureRecorder>();
    vq::setApplicationTitle("VEK Quote");
    // Saved before the change below, so that TearDown() can put the working folder of the process
    // back for the next test.
    previousFolder_ = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(home->path()));
}

void ViewerTest::TearDown() {
    // The viewer goes first, while its home and the failure recorder still exist; the working
    // folder is left before the home is released.
    viewer_.reset();
    QDir::setCurrent(previousFolder_);
    failures.reset();
    home.reset();
}

std::string ViewerTest::writeFile(const std::string& name, const std::string& bytes) const {
    const std::string path = home->file(name);
    vqtest::writeBytes(path, bytes);
    return path;
}

void ViewerTest::writeSettings(const std::string& bytes) const {
    QDir().mkpath(QString::fromStdString(home->path() + "/config/vekquote"));
    vqtest::writeBytes(home->settingsFile("vekquote.ini"), bytes);
}

std::string ViewerTest::settingsText() const {
    return vqtest::readBytes(home->settingsFile("vekquote.ini"));
}

vq::ViewerWindows& ViewerTest::start(const std::string& quoteFile) {
    // The new viewer is built before the assignment destroys a previous one, so a second start()
    // alone would have both alive for a moment.
    viewer_ = std::make_unique<vq::ViewerWindows>(quoteFile);
    QApplication::setActiveWindow(&window());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
    return *viewer_;
}

vq::ViewerWindows& ViewerTest::restart() {
    // Ends the old viewer completely before the new one is built, so the two do not overlap.
    stop();
    return start();
}

void ViewerTest::stop() {
    viewer_.reset();
}

QString ViewerTest::shown() const {
    return mainControl<QPlainTextEdit>("Display")->toPlainText();
}
