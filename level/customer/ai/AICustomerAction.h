/*
 * Declares the step functions that the customer trees use as leaves; all of them share one
 * signature, so any can be passed as a BehaviourTreeFunc. They are static and the class holds no
 * fields, so whatever a step must remember between ticks has to live outside it. The tree, not
 * this class, fixes their order: a sequence lists them in turn, while a condition or while node
 * takes one as its test.
 */
#pragma once
// The leaves of the customers' behaviour trees: each takes the agent and the tick's time and answers
// the leaf's state.

#include "framework/bt/BehaviourTree.h"

class AICustomerAction {
public:
    using Input = BehaviourTreeFramework::BehaviourTreeInput;
    using State = BehaviourTreeFramework::BehaviourTreeState;

    static State OnBorn(Input* input, float deltaTime);
    static State OnAppear(Input* input, float deltaTime);
    // Follows OnBorn in one tree and OnAppear in the other, so it has to work after either start.
    static State WaitBorn(Input* input, float deltaTime);
    static State SetWalkToBar(Input* input, float deltaTime);
    static State Walking(Input* input, float deltaTime);
    static State ArrivedBar(Input* input, float deltaTime);
    static State ChangeCustomerStateToBar(Input* input, float deltaTime);
    static State ChangeCustomerStateToBar_Guide(Input* input, float deltaTime);
    static State OnRequestBegin(Input* input, float deltaTime);
    static State OnCustomerRequesting(Input* input, float deltaTime);
    static State OnRequestEnd(Input* input, float deltaTime);
    static State WaitingCanOrder(Input* input, float deltaTime);
    static State OnOrder(Input* input, float deltaTime);
    static State CheckOrder(Input* input, float deltaTime);
    // Serves in both trees as the test of a condition node, so its answer picks a branch as well
    // as ending the step.
    static State DecreasePatience(Input* input, float deltaTime);
    static State LosePatience(Input* input, float deltaTime);
    static State IsTriggeredFailCondition_AllHappy(Input* input, float deltaTime);
    static State UseTryAgain(Input* input, float deltaTime);
    static State TrueNode(Input* input, float deltaTime);
    static State NeedCheckout(Input* input, float deltaTime);
    static State AskToCheckout(Input* input, float deltaTime);
    static State CancelOrder(Input* input, float deltaTime);
    static State CheckCelebrate(Input* input, float deltaTime);
    static State CelebrateEnd(Input* input, float deltaTime);
    static State ChangeCustomerStateToLeave(Input* input, float deltaTime);
    static State LeaveRoomBegin(Input* input, float deltaTime);
    static State SetWalkOutStage(Input* input, float deltaTime);
    static State ChangeCustomerStateToOutRoom(Input* input, float deltaTime);
    static State OutRoom(Input* input, float deltaTime);
};
