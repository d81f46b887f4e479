/*
 * Declares a fixed-size form whose GO handler takes the path and layout from its child widgets and
 * reports progress on the status bar.
 */
#pragma once
// The converter's only window: pick a file and its layout, press GO.

#include <QWidget>

class QLabel;
class QPushButton;
class QStatusBar;

namespace vq {
class FileNameBox;
class RadioCheckList;
} // namespace vq

class TVEKQuoteCvtForm : public QWidget {
    Q_OBJECT
  public:
    explicit TVEKQuoteCvtForm(QWidget* parent = nullptr);

    vq::FileNameBox* CvtFileName;
    vq::RadioCheckList* FileType;
    QPushButton* CvtFileButton;
    QPushButton* QuitButton;
    QLabel* StaticText1;
    QStatusBar* StatusBar;

    void CvtbuttonClick();
    void QuitButtonClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Runs on show and on every move until the frame margins are known; 4-pixel side borders turn
    // 421 outside into 413 inside.
    void fitOuterSize();
    void showStatus(const QString& text);
    bool outerSizeFitted_ = false;
};
