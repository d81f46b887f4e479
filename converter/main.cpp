#include "Application.h"
#include "ConverterWindow.h"

int main(int argc, char** argv) {
    vq::Application app(argc, argv);
    ConverterWindow window;
    window.show();
    return app.exec();
}
