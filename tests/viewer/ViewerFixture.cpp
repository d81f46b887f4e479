#include <gtest/gtest.h>

#include "ViewerFixture.h"

#include "ApplicationTitle.h"
#include "SettingsFolder.h"
#include "ViewerStartup.h"
#include "WindowInstances.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

void ViewerTest::SetUp() {
    home = std::make_unique<vqtest::TempHome>();
    failures = std::make_unique<vqtest::FailureRecorder>();
    vq::setApplicationTitle("VEK Quote");
    previousFolder_ = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(home->path()));
}

void ViewerTest::TearDown() {
    vq::destroyViewerWindows();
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
    QDir().mkpath(QString::fromStdString(vq::settingsFolder()));
    vqtest::writeBytes(home->settingsFile("vekquote.ini"), bytes);
}

std::string ViewerTest::settingsText() const {
    return vqtest::readBytes(home->settingsFile("vekquote.ini"));
}

TQuoteForm& ViewerTest::start() {
    vq::createViewerWindows();
    QApplication::setActiveWindow(QuoteForm);
    EXPECT_TRUE(QTest::qWaitForWindowActive(QuoteForm));
    return *QuoteForm;
}

TQuoteForm& ViewerTest::restart() {
    vq::destroyViewerWindows();
    return start();
}

QString ViewerTest::shown() const {
    return QuoteForm->Display->toPlainText();
}

std::string tenQuotes() {
    std::string bytes;
    for (int i = 0; i < 10; ++i)
        bytes += "Quote " + std::to_string(i) + "\r\n\r\n\r\n";
    return bytes;
}
