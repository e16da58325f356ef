/*
 * Turns a state into its enumerator's name, or into a number when no name fits.
 */
#include "level/cooking/CookingMethodStateType.h"

std::string CookingMethodStateTypeName(CookingMethodStateType type) {
    // There is no default case, so a compiler can warn about an enumerator without a name.
    switch (type) {
        case CookingMethodStateType::Invalid:
            return "Invalid";
        case CookingMethodStateType::Lock:
            return "Lock";
        case CookingMethodStateType::Idle:
            return "Idle";
        case CookingMethodStateType::Prepare:
            return "Prepare";
        case CookingMethodStateType::Cooking:
            return "Cooking";
        case CookingMethodStateType::Done:
            return "Done";
        case CookingMethodStateType::Burn:
            return "Burn";
    }
    // A value outside the enumeration, such as 7, comes out as "7".
    return std::to_string(static_cast<int>(type));
}
