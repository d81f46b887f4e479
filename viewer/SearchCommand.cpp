#include "VEKQuoteFm.h"

void TQuoteForm::FindQuoteClick() {
    // filled in by the search work
    CancelCount();
}
