#include "VEKQuoteFm.h"

void TQuoteForm::AboutClick() {
    // filled in by the about work
    CancelCount();
}
