#include "Application.h"
#include "ApplicationTitle.h"
#include "ViewerStartup.h"

int main(int argc, char** argv) {
    vq::Application app(argc, argv);
    vq::setApplicationTitle("VEK Quote");
    vq::createViewerWindows();
    const int result = app.exec();
    vq::destroyViewerWindows();
    return result;
}
