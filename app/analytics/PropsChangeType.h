#pragma once

/// Whether a prop was used or received, as analytics reports it.
enum class PropsChangeType : int { Use = 0, Get = 1 };
