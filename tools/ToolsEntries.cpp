// The developer tools as the app shell reaches them: the debug panel's window class, which the main
// scene registers by name in debug mode only.
#include "app/fsm/GameWindowClasses.h"
#include "tools/debug/UIDebug.h"

KM_REGISTER_WINDOW_CLASS(UIDebug)
