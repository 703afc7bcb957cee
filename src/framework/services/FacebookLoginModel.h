#pragma once

#include "framework/services/IdsForBusinessModel.h"

namespace Framewell {

/// The result of a social-network login.
struct FacebookLoginModel {
    bool Success = false;
    QString UserId;
    QString AccessToken;
    QString TokenForBusiness;
    QString Name;
    IdsForBusinessModel IdsForBusiness;
};

} // namespace Framewell
