#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/table/TableCell.h"

namespace Vorlex {

/// A list row with a button that logs in through the social network. The list that shows it does the login.
class LoginFacebookCellContoller : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void FacebookLoginClicked()
    {
        Engine::Shielded([&] { onFacebookLoginClicked.Raise(); });
    }

    Engine::Event<> onFacebookLoginClicked;
};

} // namespace Vorlex
