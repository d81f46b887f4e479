// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The converter's only window: pick a file and its layout, press GO. Its controls are reached from
// outside by their object names only.

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <string>

class QLabel;
class QPushButton;
class QStatusBar;

namespace vq {
class FileNameBox;
class RadioCheckList;
} // namespace vq

class ConverterWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ConverterWindow(QWidget* parent = nullptr);

    // Puts the file into the name box as the browse button does (a file named on the command line).
    void chooseFile(const QString& path);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private slots:
    void convertChosenFile();
    void closeWindow();

  private:
    // Asks before a conversion that would replace an earlier copy or cut up quotes already in the
    // viewer's layout; false when the user keeps the file as it is.
    bool mayConvert(const std::string& path);
    void showStatus(const QString& text);
    void beginConversion();
    void endConversion();
    void setInputsEnabled(bool enabled);
    // Lets the window paint and take input during a long conversion, at most once a frame.
    void takeEventsOncePerFrame();

    vq::FileNameBox* fileNameBox_;
    vq::RadioCheckList* layoutList_;
    QPushButton* goButton_;
    QPushButton* quitButton_;
    QLabel* renameNote_;
    QStatusBar* statusBar_;

    bool converting_ = false;
    bool closeRequested_ = false;
    QPointer<QWidget> focusBeforeConversion_;
    QElapsedTimer frameClock_;
};
