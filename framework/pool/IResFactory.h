#pragma once

#include <string>

/// A source of resources by path. Declared for completeness; nothing implements it.
template <class T>
class IResFactory {
public:
    virtual ~IResFactory() = default;
    virtual T GetRes(std::string resPath) = 0;
};
