#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/scene/Behaviour.h"

// The places that the framework keeps for two services. The game brings its own billing and push handling instead.

namespace Framewell {

class IAPManager : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
};

class FirebaseMessaging : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool autoInitialize MEMBER autoInitialize)

public:
    Engine::Callback<> OnInitializationComplete;
    Engine::Callback<const QString&> OnTokenUpdated;
    bool autoInitialize = false;
    bool isInitialized = false;
};

} // namespace Framewell
