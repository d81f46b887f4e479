#include "VEKQuoteFm.h"

void TQuoteForm::SetMarqueeClick() {
    // filled in by the about work
    CancelCount();
}
