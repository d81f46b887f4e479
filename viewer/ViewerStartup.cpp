#include "ViewerStartup.h"

#include "AddQuote.h"
#include "Quote21.h"
#include "QuoteSR.h"
#include "VEKQuoteFm.h"
#include "WindowInstances.h"

TQuoteForm* QuoteForm = nullptr;
TAboutBox* AboutBox = nullptr;
TSearchQuotes* SearchQuotes = nullptr;
TAddQuoteFm* AddQuoteFm = nullptr;

namespace vq {

void createViewerWindows() {
    // A failure while the main window reads its settings and quote file is shown from inside its
    // constructor, and the window is made all the same.
    QuoteForm = new TQuoteForm;
    AboutBox = new TAboutBox;
    SearchQuotes = new TSearchQuotes;
    AddQuoteFm = new TAddQuoteFm;
    QuoteForm->show();
}

void destroyViewerWindows() {
    delete AddQuoteFm;
    AddQuoteFm = nullptr;
    delete SearchQuotes;
    SearchQuotes = nullptr;
    delete AboutBox;
    AboutBox = nullptr;
    delete QuoteForm;
    QuoteForm = nullptr;
}

} // namespace vq
