#pragma once

#include "framework/ui/Window.h"

/// The coming-soon popup. Its view is UIComingSoonPanel.
class UIComingSoon : public Window {};
