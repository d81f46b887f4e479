#include "VEKQuoteFm.h"

void TQuoteForm::AddQuoteClick() {
    // filled in by the search work
    CancelCount();
}
