// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The popup's options, set from the viewer: whether it starts at log-in, how often it shows a quote
// and when not, as what, and which quotes. Every change is written at once to the settings file the
// popup reads before each showing, so the dialog has nothing to confirm and only closes; a number
// is written once typed (Enter, the box left, the dialog closed), an arrow's step at once. Made when
// first asked for; each showing reads the options and the autostart entry anew, as they are on disk.

#include <QDialog>
#include <QList>

#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QSpinBox;
class QTimeEdit;
class QVBoxLayout;

namespace vq {

class AutostartEntry;
class QuoteBook;
class ViewerSettings;
struct PopupSettings;

class PopupSettingsDialog : public QDialog {
    Q_OBJECT
  public:
    // The folder options are for the folder `book` has open, if it has one.
    PopupSettingsDialog(const QuoteBook& book, ViewerSettings& settings, QWidget* parent = nullptr);
    ~PopupSettingsDialog() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The option and its explanation under it; gives the explanation.
    QLabel* addOption(QVBoxLayout* column, QWidget* option, const QString& explanation);
    QLabel* explanation(const QString& text);

    // The controls as the settings file and the autostart entry are now; with Write, ShowAtLogin
    // is set to mirror the entry where it does not.
    enum class Mirror { Write, Leave };
    void showStored(Mirror mirror);
    void showFolder(const std::vector<std::string>& leaveOut);
    // Reads the options, lets `change` change them and writes them; when the write fails, the
    // failure is shown and the controls go back to what the file holds.
    void apply(const std::function<void(PopupSettings&)>& change);
    void switchShowAtLogin(bool on);
    std::vector<std::string> leftOut() const;

    const QuoteBook& book_;
    ViewerSettings& settings_;
    // The names the settings leave out that are no file of the folder on show: another folder's,
    // or a file gone for now. They stay left out.
    std::vector<std::string> otherLeftOut_;

    QCheckBox* showAtLogin_;
    QSpinBox* repeat_;
    QCheckBox* quiet_;
    QTimeEdit* quietFrom_;
    QTimeEdit* quietTo_;
    QButtonGroup* showAs_;
    QCheckBox* quoteOfTheDay_;
    QSpinBox* maxLength_;
    QLabel* folderNote_;
    QButtonGroup* folderDraw_;
    QLabel* filesLabel_;
    QListWidget* files_;
    // What only a folder has, greyed out for a file.
    QList<QWidget*> folderControls_;
};

// The autostart entry of the popup that this viewer belongs to, in the session's autostart folders.
AutostartEntry viewersPopupAutostart();

} // namespace vq
