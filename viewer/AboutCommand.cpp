#include "VEKQuoteFm.h"

#include "FailureDisplay.h"
#include "Quote21.h"
#include "WindowInstances.h"

void TQuoteForm::AboutClick() {
    vq::guarded([&] {
        CancelCount();
        // Not modal: the viewer stays usable while the box is open.
        AboutBox->show();
        AboutBox->raise();
        AboutBox->activateWindow();
    });
}
