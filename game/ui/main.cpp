// The game program's entry point.
#include <QApplication>

#include "game/ui/game_program.h"
#include "game/ui/uMain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    zarna::GameProgram program;
    program.Start();
    QObject::connect(program.Main(), &zarna::TfMain::HaltRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    int result = app.exec();
    program.Finish();
    return result;
}
