#pragma once

#include "framework/ui/Window.h"

/// The currency store. Its view is UICurrencyStorePanel.
class UICurrencyStore : public Window {};
