#include "VEKQuoteFm.h"

#include "FailureDisplay.h"
#include "MarqueeText.h"
#include "PaneLines.h"

#include <QPlainTextEdit>

void TQuoteForm::SetMarqueeClick() {
    vq::guarded([&] {
        CancelCount();
        // The lines as the pane shows them, so a wrapped line gives one line a piece.
        const std::vector<std::string> lines = vq::paneLinesAsLaidOut(*Display, FileEncoding);
        vq::setScreenSaverText(lines, FileEncoding, *Settings, vq::screenSaverFiles());
    });
}
