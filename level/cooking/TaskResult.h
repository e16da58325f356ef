/*
 * Lists the outcomes that a task's Start can report.
 */
#pragma once

enum class TaskResult : int { SUCCESS = 0, FAILED = 1, BREAK = 2 };
