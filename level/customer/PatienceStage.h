#pragma once

/// How a waiting customer feels, by its patience fraction. `Smile` is shown only after paying.
enum class PatienceStage : int { Normal = 0, Smile = 1, Happy = 2, Upset = 3, Angry = 4 };
