// SPDX-License-Identifier: GPL-3.0-or-later
// converter_bench generate LAYOUT LINES FILE   writes a file of LINES lines in that input layout
// converter_bench logic LAYOUT FILE            converts FILE: read, convert, write .bak and result
// converter_bench window LAYOUT FILE [SECONDS] the same through the real window: GO pressed, then quit
//                                              (after SECONDS, to look at the window)
// converter_bench click LAYOUT FILE            the window on screen, GO clicked; prints the seconds from
//                                              the click to the converted file in place, to the final
//                                              status text on screen, and the status bar's paints

#include "converter/ConverterWindow.h"
#include "converter/QuoteFileConversion.h"
#include "desktop/Application.h"
#include "desktop/FailureDisplay.h"
#include "widgets/FileNameBox.h"
#include "widgets/RadioCheckList.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// The window's controls, reached by their object names as any outside automation would.
struct Controls {
    explicit Controls(const ConverterWindow& window)
        : fileName(window.findChild<vq::FileNameBox*>("CvtFileName")),
          fileType(window.findChild<vq::RadioCheckList*>("FileType")),
          goButton(window.findChild<QPushButton*>("CvtFileButton")),
          quitButton(window.findChild<QPushButton*>("QuitButton")),
          statusBar(window.findChild<QStatusBar*>("StatusBar")) {}
    vq::FileNameBox* fileName;
    vq::RadioCheckList* fileType;
    QPushButton* goButton;
    QPushButton* quitButton;
    QStatusBar* statusBar;
};

int usage() {
    std::cerr << "usage: converter_bench generate LAYOUT LINES FILE | logic LAYOUT FILE | window LAYOUT FILE "
                 "[SECONDS] | click LAYOUT FILE\n";
    return 2;
}

// Quotes of one to three lines of about 50 characters, laid out as the chosen layout wants them.
void generate(int layout, long lines, const std::string& path) {
    std::string out;
    out.reserve(static_cast<std::size_t>(lines) * 56);
    unsigned seed = 12345;
    const auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    long written = 0;
    long quote = 0;
    const auto line = [&](const std::string& text) {
        out += text;
        out += '\n';
        ++written;
    };
    while (written < lines) {
        const std::string text =
            "Quote " + std::to_string(quote++) + ": the quick brown fox jumps over the lazy dog";
        if (layout == 0) {
            line(text);
            continue;
        }
        const unsigned extra = next() % 3;
        line(text);
        for (unsigned i = 0; i < extra && written < lines; ++i)
            line("  and a further line of the same quote, number " + std::to_string(i));
        if (written >= lines)
            break;
        if (layout == 1) {
            line("");
            if (next() % 4 == 0 && written < lines)
                line("");
        } else {
            line("%%");
            if (next() % 8 == 0 && written < lines)
                line("");
        }
    }
    std::ofstream(path, std::ios::binary) << out;
}

int logic(int layout, const std::string& path) {
    long reports = 0;
    const auto counter =
        vq::convertQuoteFile(path, static_cast<vq::InputLayout>(layout), [&](std::int64_t) { ++reports; });
    std::cout << "Quotes " << counter << ", File Converted: " << path << " (" << reports
              << " progress texts)\n";
    return 0;
}

// A failure box would wait for a click that never comes: report the failure and stop instead.
void exitOnFailure() {
    vq::setFailureSink([](const QString&, const QString& text, const QStringList&) -> int {
        std::cerr << text.toStdString() << '\n';
        std::exit(1);
    });
}

int window(int argc, char** argv, int layout, const std::string& path, int holdSeconds) {
    vq::Application app(argc, argv);
    exitOnFailure();
    ConverterWindow window;
    const Controls controls(window);
    window.show();
    controls.fileName->setText(QFile::decodeName(QByteArray::fromStdString(path)));
    controls.fileType->setChosenIndex(layout);
    QTimer::singleShot(0, &window, [&] {
        controls.goButton->click();
        std::cout << controls.statusBar->currentMessage().toStdString() << '\n';
        QTimer::singleShot(holdSeconds * 1000, controls.quitButton, &QPushButton::click);
    });
    return app.exec();
}

// Counts the status bar's paints and notes when the final text was first painted.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(const QElapsedTimer& clock) : clock_(clock) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (finalPaintedAt < 0 &&
                static_cast<QStatusBar*>(watched)->currentMessage().contains("Converted"))
                finalPaintedAt = clock_.nsecsElapsed() / 1e9;
        }
        return false;
    }
    int paints = 0;
    double finalPaintedAt = -1;

  private:
    const QElapsedTimer& clock_;
};

// What a user waits for: the window is on screen, framed by the window manager, and GO is clicked.
int click(int argc, char** argv, int layout, const std::string& path) {
    vq::Application app(argc, argv);
    exitOnFailure();
    ConverterWindow window;
    const Controls controls(window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // Let the window manager's frame and the first paints settle before the clock starts.
    QTest::qWait(100);
    controls.fileName->setText(QFile::decodeName(QByteArray::fromStdString(path)));
    controls.fileType->setChosenIndex(layout);
    QTest::qWait(20);

    QElapsedTimer clock;
    PaintWatch watch(clock);
    controls.statusBar->installEventFilter(&watch);
    clock.start();
    QTest::mouseClick(controls.goButton, Qt::LeftButton);
    const double toFile = clock.nsecsElapsed() / 1e9;
    const bool painted = QTest::qWaitFor([&] { return watch.finalPaintedAt >= 0; }, 10000);
    std::printf("%.4f %.4f %d\n", toFile, watch.finalPaintedAt, watch.paints);
    return painted ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4)
        return usage();
    const std::string mode = argv[1];
    const int layout = std::atoi(argv[2]);
    if (layout < 0 || layout > 2)
        return usage();
    if (mode == "generate" && argc == 5) {
        generate(layout, std::atol(argv[3]), argv[4]);
        return 0;
    }
    if (mode == "logic" && argc == 4)
        return logic(layout, argv[3]);
    if (mode == "window" && (argc == 4 || argc == 5))
        return window(argc, argv, layout, argv[3], argc == 5 ? std::atoi(argv[4]) : 0);
    if (mode == "click" && argc == 4)
        return click(argc, argv, layout, argv[3]);
    return usage();
}
