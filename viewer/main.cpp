#include "Application.h"
#include "ApplicationTitle.h"
#include "ViewerWindows.h"

int main(int argc, char** argv) {
    vq::Application app(argc, argv);
    vq::setApplicationTitle("VEK Quote");
    ViewerWindows viewer;
    return app.exec();
}
