// Every modal box of the game window is shown with the network dispatch timer stopped, so that no
// network message is applied behind it; afterwards the main window takes the focus back and the timer
// runs again only while a network game is open.
#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>

namespace zarna {

// The main window registers its dispatch timer and the lobby's network-game flag.
void SetModalHost(QWidget* mainWindow, QTimer* netTimer, std::function<bool()> netGameOpen);
void ClearModalHost();

// Stops the dispatch timer (before a modal step that is more than one box).
void StopNetTimer();
// The main window takes the focus back; the timer runs exactly while a network game is open.
void ResumeAfterModal();

// Shows the dialog modally between StopNetTimer and ResumeAfterModal; returns its result.
int RunModal(QDialog& dialog);

}  // namespace zarna
