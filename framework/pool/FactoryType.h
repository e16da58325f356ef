#pragma once

#include <cstdint>
#include <string>

/// The pools of FactoryManager. Prop and Effects have no pool.
enum class FactoryType : int32_t {
    Content = 0,
    Food = 1,
    Character = 2,
    CommonEffect = 3,
    UIItem = 100,
    UIPanel = 150,
    Prop = 200,
    Effects = 500,
    Map = 600,
};

/// The enumeration name ("Prop"), or the decimal number for a value outside it.
std::string FactoryTypeName(FactoryType type);
