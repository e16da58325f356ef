#pragma once
// Window classes by class name. The game states register windows of level play, the meta game and the
// tutorial, which this layer cannot name; each owner adds its classes from its own library:
//
//   KM_REGISTER_WINDOW_CLASS(UIGame)      // in a .cpp of level play that includes UIGame
//
// and a state registers "UIGamePanel" with GameWindowClasses::Register("UIGame", UIRootType::Window, ...).

#include <string>

#include "app/ui/UIManager.h"
#include "engine/Preprocessor.h"

class GameWindowClasses {
public:
    using Registrar = void (*)(UIManager& manager, UIRootType rootType, const std::string& uiName);

    /// Adds (or replaces) the class under its name. Returns true, for use in static initialisers.
    static bool Add(const std::string& className, Registrar registrar);
    template <class T>
    static bool Add(const std::string& className) {
        return Add(className, [](UIManager& manager, UIRootType rootType, const std::string& uiName) {
            manager.Register<T>(rootType, uiName);
        });
    }
    static bool Has(const std::string& className);

    /// Registers the named class as uiName on that root of the window manager. An unknown class is an
    /// error line and registers nothing; false then, or when there is no window manager.
    static bool Register(const std::string& className, UIRootType rootType, const std::string& uiName);
};

#define KM_REGISTER_WINDOW_CLASS(Type) \
    static const bool KM_PP_CAT(kmWindowClass_, Type) = ::GameWindowClasses::Add<Type>(#Type);
