#include "Application.h"
#include "VekQuoteD1.h"

int main(int argc, char** argv) {
    vq::Application app(argc, argv);
    TVEKQuoteDSFM form;
    form.show();
    return app.exec();
}
