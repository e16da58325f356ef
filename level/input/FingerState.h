/*
 * Names the phases of a finger's touch, with None as idle.
 */
#pragma once

enum class FingerState : int { None = 0, FingerDown = 1, FingerMove = 2, FingerUp = 3 };
