#include "engine/AsyncOperation.h"

namespace engine {

void AsyncOperation::AddCompleted(Callback fn) {
    if (!fn) return;
    if (done_)
        fn(*this);
    else
        completed_.push_back(std::move(fn));
}

void AsyncOperation::Complete() {
    if (done_) return;
    progress_ = 1;
    Finish();
}

void AsyncOperation::Fail() {
    if (done_) return;
    failed_ = true;
    Finish();
}

void AsyncOperation::Finish() {
    done_ = true;
    // A callback may add callbacks; whoever completes the operation holds a reference to it meanwhile.
    std::vector<Callback> callbacks;
    callbacks.swap(completed_);
    for (Callback& fn : callbacks) fn(*this);
}

}  // namespace engine
