#pragma once
// A viewer started the way the program starts it, in a fresh home folder that is also the working
// folder, with failure boxes recorded instead of shown.

#include "TestSupport.h"
#include "VEKQuoteFm.h"

#include <QString>

#include <memory>
#include <string>

// Ten one-line quotes "Quote 0" ... "Quote 9", two empty lines after each.
std::string tenQuotes();

class ViewerTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file into the home folder and returns its path.
    std::string writeFile(const std::string& name, const std::string& bytes) const;
    // Writes vekquote.ini into the settings folder.
    void writeSettings(const std::string& bytes) const;
    std::string settingsText() const;

    // Creates the viewer's windows and waits until the main window is active.
    TQuoteForm& start();
    // Destroys them and starts them again, as a second run of the program would.
    TQuoteForm& restart();

    TQuoteForm& form() const { return *QuoteForm; }
    QString shown() const;

    std::unique_ptr<vqtest::TempHome> home;
    std::unique_ptr<vqtest::FailureRecorder> failures;

  private:
    QString previousFolder_;
};

// Four quotes: one with an inner empty line, one of two lines.
inline const std::string kFourQuotes = "Alpha one\r\nAlpha two\r\n\r\n\r\nBravo\r\n\r\n\r\n"
                                       "Charlie\r\n\r\nstill Charlie\r\n\r\n\r\nDelta\r\n";
