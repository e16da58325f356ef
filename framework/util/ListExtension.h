#pragma once
// Queue and stack operations on a plain list, so one list can be read by position and still be used
// as a queue (add at the back, take from the front) or a stack (add and take at the back).
//
// Taking from an absent or empty list is a programming error and throws InvalidOperationError
// ("The Queue is empty." / "The Stack is empty."); adding to an absent list does nothing.

#include <stdexcept>
#include <utility>
#include <vector>

/// Raised by the list operations on an empty list.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ListExtension {
public:
    ListExtension() = delete;

    template <class T, class U>
    static void Enqueue(std::vector<T>* _this, U&& item) {
        if (_this) _this->push_back(std::forward<U>(item));
    }
    template <class T>
    static T Dequeue(std::vector<T>* _this) {
        if (!_this || _this->empty()) throw InvalidOperationError("The Queue is empty.");
        T front = std::move(_this->front());
        _this->erase(_this->begin());
        return front;
    }
    template <class T>
    static T& QueuePeek(std::vector<T>* _this) {
        if (!_this || _this->empty()) throw InvalidOperationError("The Queue is empty.");
        return _this->front();
    }

    template <class T, class U>
    static void Push(std::vector<T>* _this, U&& item) {
        if (_this) _this->push_back(std::forward<U>(item));
    }
    template <class T>
    static T Pop(std::vector<T>* _this) {
        if (!_this || _this->empty()) throw InvalidOperationError("The Stack is empty.");
        T back = std::move(_this->back());
        _this->pop_back();
        return back;
    }
    template <class T>
    static T& StackPeek(std::vector<T>* _this) {
        if (!_this || _this->empty()) throw InvalidOperationError("The Stack is empty.");
        return _this->back();
    }

    // The same on a list held by reference.
    template <class T, class U>
    static void Enqueue(std::vector<T>& _this, U&& item) {
        Enqueue(&_this, std::forward<U>(item));
    }
    template <class T>
    static T Dequeue(std::vector<T>& _this) {
        return Dequeue(&_this);
    }
    template <class T>
    static T& QueuePeek(std::vector<T>& _this) {
        return QueuePeek(&_this);
    }
    template <class T, class U>
    static void Push(std::vector<T>& _this, U&& item) {
        Push(&_this, std::forward<U>(item));
    }
    template <class T>
    static T Pop(std::vector<T>& _this) {
        return Pop(&_this);
    }
    template <class T>
    static T& StackPeek(std::vector<T>& _this) {
        return StackPeek(&_this);
    }
};
