/*
 * Stops the countdown that would close the window, then opens the search dialog.
 */
#include "VEKQuoteFm.h"

#include "FailureDisplay.h"
#include "QuoteSR.h"
#include "WindowInstances.h"

void TQuoteForm::FindQuoteClick() {
    vq::guarded([&] {
        CancelCount();
        if (SearchQuotes)
            SearchQuotes->FindQuote();
    });
}
