#pragma once

#include <string>

#include "data/tables/ConfigEnums.h"
#include "engine/Json.h"

/// One guide step.
class GuideStepDataBase {
public:
    int Id = 0;
    std::string Note;
    /// Order of the step inside its guide (ascending).
    int StepId = 0;
    /// Guide window opened for the step.
    std::string GuideUIPanelName;
    /// Localisation key of the step's message; empty: no message.
    std::string Description;
    float MsgAnchorPos_X = 0.0f;
    float MsgAnchorPos_Y = 0.0f;
    std::string UIHighlightObjName;
    GuideActionEnum GuideActionType = GuideActionEnum::None;
    std::string GuideActionValue;
    GuideFinishConditionEnum StepFinishCondition = GuideFinishConditionEnum::Auto;
    std::string StepFinishValue;
    bool ShowButton = false;
    bool ShowFinger = false;
    float UnmaskWidth = 0.0f;
    float UnmaskHeight = 0.0f;
    float MarkPosOffsetX = 0.0f;
    float MarkPosOffsetY = 0.0f;
    /// Seconds the guide window stays after the step; 0 or less closes it at once.
    float DelayHideTime = 0.0f;
    bool IsNeedFadeClose = false;
    bool IsNeedFadeShow = false;
};
KM_JSON(GuideStepDataBase, Id, Note, StepId, GuideUIPanelName, Description, MsgAnchorPos_X, MsgAnchorPos_Y,
        UIHighlightObjName, GuideActionType, GuideActionValue, StepFinishCondition, StepFinishValue, ShowButton,
        ShowFinger, UnmaskWidth, UnmaskHeight, MarkPosOffsetX, MarkPosOffsetY, DelayHideTime, IsNeedFadeClose,
        IsNeedFadeShow)
