#pragma once
// The viewer's windows, one instance each for the life of the program. Null until
// vq::createViewerWindows() has made them.

class TQuoteForm;
class TAboutBox;
class TSearchQuotes;
class TAddQuoteFm;

extern TQuoteForm* QuoteForm;
extern TAboutBox* AboutBox;
extern TSearchQuotes* SearchQuotes;
extern TAddQuoteFm* AddQuoteFm;
