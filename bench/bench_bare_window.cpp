// The least a Qt program does to show a window: the start-up benchmark's
// baseline. It reports like the program does once its main window is shown.
#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    std::fprintf(stderr, "bare window: ready\n");
    std::fflush(stderr);
    return 0;
}
