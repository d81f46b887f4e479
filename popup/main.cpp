#include "Application.h"
#include "PopupWindow.h"

int main(int argc, char** argv) {
    vq::Application app(argc, argv);
    PopupWindow window;
    window.show();
    return app.exec();
}
