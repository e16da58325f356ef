/*
 * Gives the edit data classes one base with a virtual destructor, so the editor can hold whichever
 * is current through a StageEditData pointer and a state can cast it back to its own type. The
 * base carries selection, drag and timing, and the derived classes add what one tool needs.
 */
#pragma once
// The stage editor's tool states and the edit data each state works on.

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

class MouseDragger;
class Prototype;
class PrototypeArea;
class PrototypeContent;

enum class StageEditorState { None = 0, Idle = 1, Area = 2, Customer = 3, InOut = 4, Play = 5, Prepare = 6, Tile = 7 };
enum class EnumInOut { In = 0, Out = 1 };

/// "Idle", "Area", ... (the state's name in lines).
std::string StageEditorStateName(StageEditorState state);

class StageEditData {
public:
    virtual ~StageEditData() = default;
    // Counts updates, not seconds; the area tool sets it back to 0 after a nudge.
    int Timer = 0;
    engine::Ref<PrototypeContent> SelectedContent;
    engine::Ref<MouseDragger> CurDragging;
    bool IsShowAll = true;
};

struct AreaEditItem {
    engine::Ref<PrototypeArea> Marker;
    bool IsLocked = false;
};

class AreaEditorData : public StageEditData {
public:
    int AreaIndex = 0;
    int ServiceIndex = 0;
    std::vector<AreaEditItem> AreaItemList;
};

struct CustomerEditItem {};

class CustomerEditData : public StageEditData {
public:
    int AreaIndex = 0;
    int ServiceIndex = 0;
    std::vector<CustomerEditItem> DinnerList;
};

class PrepareEditData : public StageEditData {
public:
    engine::Ref<Prototype> PrototypeAgent;
};
