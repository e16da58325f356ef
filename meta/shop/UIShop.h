#pragma once

#include "framework/ui/Window.h"

/// The shop. Its view is UIShopPanel.
class UIShop : public Window {};
