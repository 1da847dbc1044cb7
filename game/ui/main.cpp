// The game program's entry point.
#include <QApplication>
#include <cstdlib>

#include "game/ui/game_program.h"
#include "game/ui/uMain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    zarna::GameProgram program;
    if (!program.Start()) return EXIT_FAILURE;  // what was missing has been reported
    QObject::connect(program.Main(), &zarna::TfMain::HaltRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    int result = app.exec();
    program.Finish();
    return result;
}
