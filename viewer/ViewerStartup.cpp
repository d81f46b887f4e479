#include "ViewerStartup.h"

#include "Quote21.h"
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
    // SearchQuotes: created here by the search work
    // AddQuoteFm: created here by the search work
    QuoteForm->show();
}

void destroyViewerWindows() {
    // AddQuoteFm: deleted here by the search work
    // SearchQuotes: deleted here by the search work
    delete AboutBox;
    AboutBox = nullptr;
    delete QuoteForm;
    QuoteForm = nullptr;
}

} // namespace vq
