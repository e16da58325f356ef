#pragma once

#include "framework/ui/Window.h"

/// The debug panel's window ("UIDebugPanel", TopWindow root of the main scene), registered only in
/// debug builds. Its view is UIDebugPanel; what the panel does comes with the developer tools.
class UIDebug : public Window {};
