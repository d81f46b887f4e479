#include "Application.h"
#include "VEKQuoteCvt1.h"

int main(int argc, char** argv) {
    vq::Application app(argc, argv);
    TVEKQuoteCvtForm VEKQuoteCvtForm;
    VEKQuoteCvtForm.show();
    return app.exec();
}
