#include "Application.h"
#include "ApplicationTitle.h"
#include "HugePageHeap.h"
#include "ViewerStartup.h"

int main(int argc, char** argv) {
    vq::useHugePagesForHeap();
    vq::Application app(argc, argv);
    vq::setApplicationTitle("VEK Quote");
    vq::createViewerWindows();
    const int result = app.exec();
    vq::destroyViewerWindows();
    return result;
}
