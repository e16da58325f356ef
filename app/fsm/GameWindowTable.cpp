/*
 * Walks a window table front to back, registering through the class-name lookup and unregistering
 * directly on the window manager by root and window name.
 */
#include "app/fsm/GameWindowTable.h"

#include "app/fsm/GameWindowClasses.h"
#include "app/ui/UIManager.h"

void RegisterWindows(const GameWindowTable& table) {
    for (const GameWindowEntry& entry : table)
        GameWindowClasses::Register(entry.className, entry.rootType, entry.uiName);
}

void UnRegisterWindows(const GameWindowTable& table) {
    UIManager* ui = UIManager::Current();
    if (!ui) return;
    for (const GameWindowEntry& entry : table) ui->UnRegister(entry.rootType, entry.uiName);
}
