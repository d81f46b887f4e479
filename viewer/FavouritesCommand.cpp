#include "VEKQuoteFm.h"

#include "AddQuote.h"
#include "FailureDisplay.h"
#include "WindowInstances.h"

void TQuoteForm::AddQuoteClick() {
    vq::guarded([&] {
        CancelCount();
        // Modal: no other window of the viewer takes input until the dialog is closed.
        if (AddQuoteFm)
            AddQuoteFm->exec();
    });
}
